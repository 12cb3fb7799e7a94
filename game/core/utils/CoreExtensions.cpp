/*
 * Static helpers over the engine's vectors, transforms, graphics, texts, random numbers and scroll
 * views. They keep no state of their own between calls, and the position setters return the object
 * they changed so that calls can be chained. Pointers to transforms, graphics and scroll views are
 * used without a null test, so the caller must pass live objects. The random helpers draw from the
 * shared engine::Random, so both the number and the order of their draws affect what later callers
 * get.
 */
#include "game/core/utils/CoreExtensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

#include "engine/math/Maths.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"

namespace Veltrane {

using engine::Maths;
using engine::Vector2;
using engine::Vector3;

// ---------------------------------------------------------------- vectors

Vector3 CoreExtensions::ToWorldPosition(Vector3 vector, float z) {
    engine::Camera* camera = engine::Camera::main();
    // Without a camera the input comes back unchanged, still in screen units; only the warning
    // tells the two results apart.
    if (camera == nullptr) {
        engine::Log::Warning("[CoreExtensions]: ToWorldPosition needs a main camera.");
        return vector;
    }
    // The vector's own z is ignored in favour of the argument.
    return camera->ScreenToWorldPoint(Vector3(vector.x, vector.y, z));
}

// ---------------------------------------------------------------- transforms

engine::Transform* CoreExtensions::ResetLocal(engine::Transform* transform) {
    transform->SetLocalPositionAndRotation(Vector3::zero(), engine::Quaternion::identity());
    transform->setLocalScale(Vector3::one());
    return transform;
}

engine::Transform* CoreExtensions::ResetGlobal(engine::Transform* transform) {
    transform->SetPositionAndRotation(Vector3::zero(), engine::Quaternion::identity());
    // The scale is still the local one: under a parent scaled by 2 the object keeps a world scale
    // of 2, although its position and rotation are global.
    transform->setLocalScale(Vector3::one());
    return transform;
}

engine::Transform* CoreExtensions::SetPositionX(engine::Transform* transform, float value) {
    transform->setPosition(SetX(transform->position(), value));
    return transform;
}

engine::Transform* CoreExtensions::SetPositionY(engine::Transform* transform, float value) {
    transform->setPosition(SetY(transform->position(), value));
    return transform;
}

engine::Transform* CoreExtensions::SetPositionZ(engine::Transform* transform, float value) {
    transform->setPosition(SetZ(transform->position(), value));
    return transform;
}

void CoreExtensions::FlipX(engine::Transform* transform, bool flip) {
    // The sign is dropped first, so the result depends only on the flag and not on earlier flips:
    // a scale of -2 stays -2 with flip set and becomes 2 without it.
    const float size = std::fabs(transform->localScale().x);
    transform->setLocalScale(SetX(transform->localScale(), flip ? -size : size));
}

void CoreExtensions::FlipY(engine::Transform* transform, bool flip) {
    const float size = std::fabs(transform->localScale().y);
    transform->setLocalScale(SetY(transform->localScale(), flip ? -size : size));
}

engine::Transform* CoreExtensions::TryGetChild(engine::Transform* transform, int index) {
    // Any index on a childless transform fails this test too, so GetChild is called only with a
    // valid one.
    if (index < 0 || index >= transform->childCount()) return nullptr;
    return transform->GetChild(index);
}

// ---------------------------------------------------------------- rectangles and graphics

void CoreExtensions::SetWidth(engine::Graphic* graphic, float width) {
    engine::RectTransform* rect = graphic->rectTransform();
    // Writes the size delta rather than the laid-out rectangle, and keeps the height. GetWidth
    // reads the same value back.
    rect->setSizeDelta(Vector2(width, rect->sizeDelta().y));
}

float CoreExtensions::GetWidth(engine::Graphic* graphic) { return GetWidth(graphic->rectTransform()); }

float CoreExtensions::GetWidth(engine::RectTransform* rectTransform) { return rectTransform->sizeDelta().x; }

engine::RectTransform* CoreExtensions::SetAnchoredPositionX(engine::Graphic* graphic, float value) {
    return SetAnchoredPositionX(graphic->rectTransform(), value);
}

engine::RectTransform* CoreExtensions::SetAnchoredPositionY(engine::Graphic* graphic, float value) {
    return SetAnchoredPositionY(graphic->rectTransform(), value);
}

engine::RectTransform* CoreExtensions::SetAnchoredPositionX(engine::RectTransform* rectTransform, float value) {
    rectTransform->setAnchoredPosition(SetX(rectTransform->anchoredPosition(), value));
    return rectTransform;
}

engine::RectTransform* CoreExtensions::SetAnchoredPositionY(engine::RectTransform* rectTransform, float value) {
    rectTransform->setAnchoredPosition(SetY(rectTransform->anchoredPosition(), value));
    return rectTransform;
}

float CoreExtensions::GetAnchoredPositionX(engine::Graphic* graphic) {
    return graphic->rectTransform()->anchoredPosition().x;
}

engine::Graphic* CoreExtensions::SetAlpha(engine::Graphic* graphic, float a) {
    graphic->setColor(SetAlpha(graphic->color(), a));
    return graphic;
}

// ---------------------------------------------------------------- colours

std::string CoreExtensions::ToHex(Color color) {
    // Clamping comes first so that a channel outside 0..1 still fits two digits: 1.5 gives 255, or
    // FF, and 0.2 gives 51, or 33. Alpha is left out of the text.
    auto channel = [](float value) { return Maths::SafeToInt(Maths::Clamp01(value) * 255.0f); };
    return engine::Format("#{0:X2}{1:X2}{2:X2}", channel(color.r), channel(color.g), channel(color.b));
}

// ---------------------------------------------------------------- texts

std::string CoreExtensions::AddSpaces(std::string_view value) {
    // The optional space in the pattern is replaced along with the rest, so text already spaced
    // does not gain a second space. "maxHealth Bar" becomes "max Health Bar", while a run of
    // capitals stays whole: "myHTTPServer" gives "my HTTPServer". The pattern is static because
    // building a regex on each call is costly.
    static const std::regex pattern("([a-z]) ?([A-Z])");
    return std::regex_replace(std::string(value), pattern, "$1 $2");
}

// The leftmost, greedy match of \[([^)]*)\], found by a plain scan: a regular
// expression engine recurses once per character of the run and runs out of
// stack on long texts. From an opening bracket the match runs to the last
// closing bracket before the next ')'. When there is none, no opening bracket
// before that ')' can match either, so the scan goes on after it.
std::string CoreExtensions::FindStringInsideBrackets(std::string_view value) {
    for (std::size_t open = value.find('['); open != std::string_view::npos;) {
        // When no ')' follows, find gives npos, and the minimum turns that into the end of the
        // text.
        const std::size_t limit = std::min(value.find(')', open + 1), value.size());
        const std::size_t close = value.substr(0, limit).rfind(']');
        // The backward search covers the text from its start, so it can land on a bracket before
        // the opening one, which is no match. In "[a] b] c)" the last closing bracket before the
        // ')' wins and the result is "a] b".
        if (close != std::string_view::npos && close > open)
            return std::string(value.substr(open + 1, close - open - 1));
        if (limit == value.size()) break;
        // In "[1) [ab]" the first bracket has no partner before the ')', so the scan resumes after
        // it and returns "ab".
        open = value.find('[', limit + 1);
    }
    engine::Log::Warning("[CoreExtensions]: no text inside brackets in \"" + std::string(value) + "\".");
    // "[]" gives an empty string as well, but without the warning.
    return {};
}

// ---------------------------------------------------------------- enumerations

std::string_view CoreExtensions::Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // Still a view into the caller's characters, so it must not outlive them. Text made only of
    // white space gives an empty view.
    return text;
}

bool CoreExtensions::NamesMatch(std::string_view name, std::string_view text, bool ignoreCase) {
    if (!ignoreCase) return name == text;
    // The form with both end iterators also compares lengths, so "Re" does not match "Red".
    return std::equal(name.begin(), name.end(), text.begin(), text.end(), [](char a, char b) {
        // The casts are needed because tolower is undefined for a negative char. It works byte by
        // byte, so letters of several bytes are not folded.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// ---------------------------------------------------------------- random picks

Vector3 CoreExtensions::GetRandomPosition(const engine::Bounds& box) {
    // Drawn one statement at a time: the order x, y, z is part of the replay.
    const float x = engine::Random::Range(-box.extents.x, box.extents.x);
    const float y = engine::Random::Range(-box.extents.y, box.extents.y);
    const float z = engine::Random::Range(-box.extents.z, box.extents.z);
    // Extents are half sizes: a centre x of 10 with an extent of 2 gives values from 8 to 12.
    return box.center + Vector3(x, y, z);
}

Vector3 CoreExtensions::GetRandomPosition(const engine::Bounds& box, engine::Quaternion rotation, float offset) {
    const Vector3 reach = AddFloat(box.extents, offset);
    // Separate statements again, because the order in which function arguments are evaluated is
    // not fixed in C++.
    const float x = engine::Random::Range(-reach.x, reach.x);
    const float y = engine::Random::Range(-reach.y, reach.y);
    const float z = engine::Random::Range(-reach.z, reach.z);
    // The point is drawn along the box's own axes and only then rotated, so the box turns about
    // its centre and the centre itself stays put.
    return box.center + rotation * Vector3(x, y, z);
}

Vector3 CoreExtensions::GetRandomPositionAroundObject(Vector3 position, float radius) {
    // The angle comes in whole degrees, and the point lies on the circle, not inside it. With a
    // radius of 2, 90 degrees moves it by 2 along z; y is kept.
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * Maths::Deg2Rad;
    return Vector3(position.x + std::cos(angle) * radius, position.y, position.z + std::sin(angle) * radius);
}

Vector3 CoreExtensions::GetRandomPositionAroundObject(Vector3 position, float minRadius, float maxRadius) {
    // The radius is drawn before the angle; swapping them would change the results for a given
    // random sequence.
    const float radius = engine::Random::Range(minRadius, maxRadius);
    return GetRandomPositionAroundObject(position, radius);
}

// ---------------------------------------------------------------- scroll views

Vector2 CoreExtensions::SnapPosition(engine::ScrollRect* scrollView, Vector3 target, float offsetX, float offsetY) {
    engine::Transform* viewport = scrollView->viewport()->transform();
    // Both points are taken into the viewport's local space, so that their difference does not
    // depend on where the viewport sits or how it is scaled.
    const Vector3 a = viewport->InverseTransformPoint(scrollView->content()->transform()->position());
    const Vector3 b = viewport->InverseTransformPoint(target) + Vector3(offsetX, offsetY, 0.0f);
    // With the content at y = 0 and the target at y = -300 the result is 300, which lifts the
    // content by that much. An axis that cannot scroll gives 0, and SnapToTarget writes that 0 to
    // the content instead of keeping its old position.
    return Vector2(scrollView->horizontal() ? a.x - b.x : 0.0f, scrollView->vertical() ? a.y - b.y : 0.0f);
}

void CoreExtensions::SnapToTarget(engine::ScrollRect* scrollView, Vector3 target, float offsetX, float offsetY) {
    // Tested before SnapPosition, which uses the content without a check.
    if (scrollView->content() == nullptr) {
        engine::Log::Warning("[CoreExtensions]: the scroll view has no content to snap.");
        return;
    }
    scrollView->content()->setAnchoredPosition(SnapPosition(scrollView, target, offsetX, offsetY));
}

void CoreExtensions::SnapTargetTop(engine::ScrollRect* scrollView, engine::RectTransform* target, float offsetX,
                                   float offsetY) {
    SnapToTarget(scrollView, target->transform()->position(), offsetX, offsetY);
}

void CoreExtensions::SnapTargetBottom(engine::ScrollRect* scrollView, engine::RectTransform* target, float offsetX,
                                      float offsetY) {
    // At a scale of 1, a viewport 600 high and a target 100 high give a rise of 500. Aiming 500
    // above the target leaves the content 500 lower than SnapTargetTop would, so the target comes
    // to rest at the bottom edge.
    const float rise = scrollView->viewport()->rect().height - target->rect().height;
    SnapToTarget(scrollView, target->transform()->position() + Vector3(0.0f, rise, 0.0f), offsetX, offsetY);
}

bool CoreExtensions::IsTargetHigherThanViewport(engine::ScrollRect* scrollView, engine::RectTransform* target) {
    engine::RectTransform* viewport = scrollView->viewport();
    const Vector3 local = viewport->transform()->InverseTransformPoint(target->transform()->position());
    // Takes the viewport's origin as its middle: with a height of 600, a target at 350 is higher
    // and one at 250 is not. A target exactly on the edge does not count.
    return local.y - viewport->rect().height / 2.0f > 0.0f;
}

bool CoreExtensions::IsTargetLowerThanViewport(engine::ScrollRect* scrollView, engine::RectTransform* target) {
    return target->sizeDelta().y - target->transform()->localPosition().y > scrollView->viewport()->rect().height;
}

// ---------------------------------------------------------------- debugging

std::string CoreExtensions::ObjectToString(const std::string& typeName, const std::vector<DebugField>* fields,
                                           int maxDepth) {
    // Null stands for no object at all; an empty list still prints the type name and the heading.
    if (fields == nullptr) return "NULL";
    // A depth of 0 or less still prints the top fields, and the upper limit bounds the recursion
    // in GetFields.
    const int depth = Maths::Clamp(maxDepth, 1, 10);
    return "<b>" + typeName + "</b>\nVariables:\n" + GetFields(0, depth, "", *fields);
}

std::string CoreExtensions::GetFields(int depth, int maxDepth, const std::string& space,
                                      const std::vector<DebugField>& fields) {
    std::string text;
    for (const DebugField& field : fields) {
        text += space + field.name + ": " + (field.value.empty() ? std::string("NULL") : field.value) + "\n";
        // Stops before the elements at the last level. A maximum of 1 prints only the fields; 2
        // adds their elements and those elements' own fields, but nothing deeper.
        if (depth + 1 >= maxDepth) continue;
        for (std::size_t i = 0; i < field.children.size(); ++i) {
            const DebugField& element = field.children[i];
            text += space + " - Element " + engine::NumberText::ToString(static_cast<int32_t>(i)) + ": " +
                (element.value.empty() ? std::string("NULL") : element.value) + "\n";
            // The level and the indentation grow together, so nested fields stand four spaces
            // further in than the list they belong to.
            text += GetFields(depth + 1, maxDepth, space + "    ", element.children);
        }
    }
    return text;
}

}  // namespace Veltrane
