/*
 * Breaks one visual stage of a source and puts it back together. Init records where each renderer
 * sits and, when stage data is set, gives it a dormant collider and body; Explode detaches these
 * pieces, launches them and starts their shrinking. A delayed ResetStage then hides the stage and
 * returns the pieces to their recorded places, ready for Show. Without data, Explode just hides
 * the object.
 */
#include "game/sources/ResourceVisualStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/sources/HitDirection.h"
#include "game/sources/ResourceHarvestStageData.h"

namespace Veltrane {

void ResourceVisualStage::OnWake() { defaultScale = transform()->localScale(); }

// Takes the stage's own renderer and those of its direct children, not deeper ones. With data set,
// each call adds colliders and bodies, so it has to run once per stage.
void ResourceVisualStage::Init(float threshold) {
    healthThreshold = threshold;
    chunks.clear();
    if (auto* own = gameObject()->GetComponent<engine::Renderer>()) AddChunk(own);
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i)
        if (auto* renderer = self->GetChild(i)->gameObject()->GetComponent<engine::Renderer>()) AddChunk(renderer);
    isShown = true;
}

void ResourceVisualStage::AddChunk(engine::Renderer* renderer) {
    ResourceChunk chunk;
    chunk.renderer = renderer;
    engine::Transform* at = renderer->transform();
    chunk.parent = at->parent();
    chunk.localPosition = at->localPosition();
    chunk.localRotation = at->localRotation();
    chunk.localScale = at->localScale();
    if (data != nullptr) {
        chunk.usePhysics = true;
        const engine::Bounds bounds = renderer->localBounds();
        auto* collider = renderer->gameObject()->AddComponent<engine::BoxCollider>();
        collider->setCenter(bounds.center);
        collider->setSize(bounds.size());
        collider->setEnabled(false);
        auto* body = renderer->gameObject()->AddComponent<engine::Rigidbody>();
        const engine::Vector3 size = bounds.size();
        // A piece with bounds of 1 x 2 x 0.5 and a multiplier of 1 has mass 1; local bounds leave
        // the transform's scale out.
        body->setMass(size.x * size.y * size.z * data->weightMultiplier);
        body->setDrag(data->drag);
        body->setAngularDrag(data->angularDrag);
        body->setUseGravity(false);
        // Kinematic and asleep, the piece stays put as part of the stage until ActivateChunk frees
        // it.
        body->setIsKinematic(true);
        body->Sleep();
        chunk.collider = collider;
        chunk.body = body;
    }
    chunks.push_back(std::move(chunk));
}

void ResourceVisualStage::Explode() {
    isShown = false;
    if (data == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 away = HitDirection::FlatFromPlayer(transform()->position());
    // The blast starts 0.2 units back against the away direction, so it drives the pieces along
    // it. A random offset of up to 0.1 on each axis varies their paths.
    const engine::Vector3 origin = transform()->position() - away * kDirectionPull;
    for (ResourceChunk& chunk : chunks) {
        const float x = engine::Random::Range(-kOffsetRange, kOffsetRange);
        const float y = engine::Random::Range(-kOffsetRange, kOffsetRange);
        const float z = engine::Random::Range(-kOffsetRange, kOffsetRange);
        ActivateChunk(chunk, origin + engine::Vector3(x, y, z));
    }
    gravityRunning = true;
    if (resetCase) resetCase->Kill();
    // With the default data this waits 0.3 + 0.7 + 0.1 = 1.1 seconds, just past the end of the
    // shrinking.
    resetCase = Tween::DelayedCall(data->scaleDelay + data->scaleDuration + kResetMargin, [this] {
        resetCase.reset();
        ResetStage();
    });
}

void ResourceVisualStage::ActivateChunk(ResourceChunk& chunk, engine::Vector3 point) {
    engine::Renderer* renderer = chunk.renderer.get();
    if (renderer == nullptr) return;
    // Detached, the piece no longer follows the source's tilt or scale; ResetChunk gives it its
    // parent back.
    renderer->transform()->SetParent(nullptr, true);
    if (engine::BoxCollider* collider = chunk.collider.get()) collider->setEnabled(true);
    if (engine::Rigidbody* body = chunk.body.get()) {
        body->setUseGravity(data->useBildInGravity);
        body->setIsKinematic(false);
        body->WakeUp();
        body->setAngularVelocity(data->angularForce.Random());
        const float force = data->explosionForce.Random();
        // Multiplying by mass cancels it out of the impulse, so large and small pieces gain the
        // same speed from the same force.
        body->AddExplosionForce(force * body->mass(), point, data->explosionRadius, data->upwardForceModifier,
                                engine::ForceMode::Impulse);
    }
    auto shrink = TransformTweenCases::DOScale(renderer->transform(), 0.0f, data->scaleDuration, data->scaleDelay);
    if (shrink) chunkCases.push_back(shrink->SetEasing(Ease::Type::SineIn));
}

// Force is acceleration times mass: at -40, a piece of mass 0.5 gets -20.
void ResourceVisualStage::OnPhysicsStep() {
    if (!gravityRunning || data == nullptr) return;
    for (ResourceChunk& chunk : chunks) {
        engine::Rigidbody* body = chunk.body.get();
        if (chunk.usePhysics && body != nullptr)
            body->AddForce(engine::Vector3(0.0f, data->customGravity * body->mass(), 0.0f));
    }
}

// The stage is hidden before it is reassembled, and the shrink tweens stop before the scales are
// restored, or they would overwrite them.
void ResourceVisualStage::ResetStage() {
    gameObject()->SetActive(false);
    gravityRunning = false;
    for (auto& c : chunkCases)
        if (c) c->Kill();
    chunkCases.clear();
    for (ResourceChunk& chunk : chunks) ResetChunk(chunk);
}

void ResourceVisualStage::ResetChunk(ResourceChunk& chunk) {
    if (engine::BoxCollider* collider = chunk.collider.get()) collider->setEnabled(false);
    if (engine::Rigidbody* body = chunk.body.get()) {
        body->setUseGravity(false);
        body->setIsKinematic(true);
        body->Sleep();
    }
    engine::Renderer* renderer = chunk.renderer.get();
    if (renderer == nullptr) return;
    engine::Transform* at = renderer->transform();
    at->SetParent(chunk.parent.get(), false);
    at->setLocalPosition(chunk.localPosition);
    at->setLocalRotation(chunk.localRotation);
    at->setLocalScale(chunk.localScale);
}

void ResourceVisualStage::Show() {
    // Happens when the source regrows before the reset is due, say after 0.5 seconds. Left
    // pending, the reset would hide the stage just brought back.
    if (resetCase) {
        resetCase->Kill();
        resetCase.reset();
        ResetStage();
    }
    isShown = true;
    gameObject()->SetActive(true);
    transform()->setLocalScale(engine::Vector3::zero());
    if (scaleCase) scaleCase->Kill();
    scaleCase = TransformTweenCases::DOScale(transform(), defaultScale, kShowDuration);
    if (scaleCase) scaleCase->SetEasing(Ease::Type::SineOut);
}

void ResourceVisualStage::Clear() {
    gravityRunning = false;
    KillTweens();
}

void ResourceVisualStage::KillTweens() {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
    if (resetCase) resetCase->Kill();
    resetCase.reset();
    for (auto& c : chunkCases)
        if (c) c->Kill();
    chunkCases.clear();
}

// The delayed reset captures this, so it must not outlive the stage.
void ResourceVisualStage::OnDestroy() { KillTweens(); }

}  // namespace Veltrane
