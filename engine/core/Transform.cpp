/*
 * Maintains the parent-child tree and derives world-space values from the local ones. World
 * position, rotation, scale and matrices are worked out by walking up the parents on each read, so
 * moving a parent leaves no stale copy in its children. World setters convert into the parent's
 * space and pass the result to the local setters. SetParent ties the tree to the rest of the
 * engine: it keeps the scene's root list and object ownership in step and reports a changed active
 * state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

Transform::Transform() { receivesCallbacks_ = false; }

// Descendants are touched as well, because their world pose depends on this one. The listener
// hears of a parent before its children, and the cost grows with the size of the subtree.
void Transform::Touch() {
    hasChanged = true;
    if (poseListener_ != nullptr) poseListener_->OnPoseChanged(*this);
    for (Transform* child : children_) child->Touch();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again changes nothing, not even the sibling order.
    if (parent == parent_) return;
    // A cycle would make every upward walk, such as root() or position(), run without end.
    if (parent == this || (parent != nullptr && parent->IsChildOf(this))) {
        Log::Error("[Engine]: cannot parent '" + gameObject()->name() + "' under itself or its own child");
        return;
    }
    // Read before parent_ changes, since these values are computed through the old parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    GameObject* object = gameObject();
    Engine& engine = object->engine();

    if (parent_ != nullptr)
        parent_->RemoveChild(this);
    else if (object->scene() != nullptr)
        object->scene()->RemoveRoot(object);

    parent_ = parent;
    // An object that loses its parent stays in its present scene and becomes a root there.
    Scene* targetScene = parent != nullptr ? parent->gameObject()->scene() : object->scene();
    if (parent != nullptr) {
        parent->children_.push_back(this);
        if (targetScene != object->scene()) {
            // Scenes own objects one by one, so the whole subtree has to move. It is collected
            // first, so that the walk is over before any object changes scene.
            std::vector<GameObject*> subtree;
            object->Walk(true, [&](const GameObject& o) {
                subtree.push_back(const_cast<GameObject*>(&o));
                return true;
            });
            for (GameObject* o : subtree) targetScene->Add(o->scene()->Take(o));
        }
    } else if (object->scene() != nullptr) {
        object->scene()->AddRoot(object);
    }

    // Otherwise the local values are kept and the object shifts along with its new parent's space.
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // Undoes the per-axis product of lossyScale: world scale 6 under a parent scale of 3 gives
        // local 2. A parent axis of 0 gives 0 instead of an infinity or NaN.
        auto safeDivide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        setLocalScale(Vector3(safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                              safeDivide(worldScale.z, parentScale.z)));
    }
    // Needed even when the local values were kept, because a new parent alone changes the world
    // pose.
    Touch();

    // Comes last, so whatever reacts to the active change finds the parent, scene and pose already
    // settled.
    bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy();
    bool inHierarchy = object->activeSelf() && parentActive;
    if (inHierarchy != object->activeInHierarchy()) engine.OnHierarchyActiveChanged(*object, inHierarchy);
}

void Transform::RemoveChild(Transform* child) { std::erase(children_, child); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("[Engine]: child index " + std::to_string(index) + " is out of range");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    Scene* scene = gameObject()->scene();
    if (scene == nullptr) return 0;
    const auto& roots = scene->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        // Taken out first, so the index counts places among the other siblings: moving A to 2 in
        // [A, B, C] gives [B, C, A], and any larger index is clamped to the same result.
        std::erase(siblings, this);
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, this);
        return;
    }
    Scene* scene = gameObject()->scene();
    if (scene == nullptr) return;
    scene->RemoveRoot(gameObject());
    // AddRoot reads a negative index as "append", so it is raised to 0 here to mean "first". The
    // removal above is needed because AddRoot ignores an object already listed.
    scene->AddRoot(gameObject(), std::max(0, index));
}

// Follows the path one segment at a time through direct children, taking the first with a matching
// name: "Arm/Hand" finds Arm among the children, then Hand among Arm's. A missing segment gives
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this transform, and that too is reported as null.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy, because each SetParent erases the child from children_.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    Touch();
}

Vector3 Transform::position() const {
    // Goes through the parent's full matrix, so its scale counts: local x 1 under an unrotated
    // parent at x 10 with scale 2 lies at x 12.
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& p) {
    setLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    // The inverse cancels the parent's factor when rotation() multiplies it back in.
    setLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) return localScale_;
    // A per-axis product that ignores rotation, so it is only approximate when a rotated child
    // sits under a non-uniformly scaled parent.
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // Self space applies rotation but no scale: a delta of length 1 moves an object scaled by 5
    // one world unit.
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // The side of the multiplication picks the axes: on the right the turn is about the object's
    // own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        setRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point and adds it back: position (3, 0, 0) turned 180 degrees
    // about the y axis through (1, 0, 0) has offset (2, 0, 0), which becomes (-2, 0, 0) and lands
    // at (-1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // Closer than about 0.00001 units there is no usable direction, so the rotation stays as it
    // was.
    if (direction.sqrMagnitude() < 1e-10f) return;
    setRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
// Directions use rotation alone and keep their length, while points and vectors go through the
// full matrix.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix stands on the left, so local values apply first.
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

// Rebuilt and inverted on each call; code converting many points should fetch the matrix once.
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

}  // namespace engine
