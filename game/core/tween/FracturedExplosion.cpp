/*
 * Swaps a solid object for its pieces, pushes them outwards and shrinks them, then can put them
 * back. Initialise records each piece's body, parent and local pose, and must run while the pieces
 * are still children of the fractured object. Explode detaches the recorded pieces and starts
 * their tweens; Restore stops those tweens and uses the records to rebuild the object. isExploded
 * blocks a second Explode until Restore has run.
 */
#include "game/core/tween/FracturedExplosion.h"

#include "engine/physics/ForceMode.h"
#include "engine/platform/Log.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {
namespace {

constexpr float kNearlyZero = 0.00001f;

}  // namespace

void FracturedExplosion::Initialise() {
    fractures.clear();
    if (!fracturedObject) {
        engine::Log::Error("[FracturedExplosion]: no fractured object to record.");
        return;
    }
    engine::Transform* pieces = fracturedObject->transform();
    for (int i = 0; i < pieces->childCount(); ++i) {
        engine::Transform* piece = pieces->GetChild(i);
        auto* body = piece->gameObject()->GetComponent<engine::Rigidbody>();
        if (body == nullptr) {
            engine::Log::Warning("[FracturedExplosion]: piece " + piece->gameObject()->name() +
                                 " has no rigid body and is left out.");
            continue;
        }
        fractures.push_back(FractureData{pieces, body, piece->localPosition(), piece->localEulerAngles()});
    }
    Show(false);
}

// A call while already exploded returns at once and drops its onExploded.
void FracturedExplosion::Explode(std::optional<engine::Vector3> epicentre, SimpleCallback onExploded) {
    if (isExploded || !fracturedObject) return;
    isExploded = true;
    Show(true);
    const engine::Vector3 centre = epicentre.value_or(fracturedObject->transform()->position());
    pieceScaleCases.clear();
    for (const FractureData& data : fractures) {
        if (!data.rb) continue;
        engine::Transform* piece = data.rb->transform();
        piece->SetParent(nullptr);
        const engine::Vector3 away = piece->position() - centre;
        // A piece almost at the centre has no usable direction, so it gets no push but still
        // shrinks. The others get the same strength at any distance: with force 10, a piece 2
        // units along x gets 10 along x.
        if (away.magnitude() >= kNearlyZero) data.rb->AddForce(away.normalized() * force);
        pieceScaleCases.push_back(
            TransformTweenCases::DOScale(piece, 0.0f, scaleDuration, scaleDelay)->SetEasing(scaleEasing));
    }
    // Timed to the end of the shrinks, 2 seconds with the defaults, and started even when there
    // are no pieces.
    explodeTweenCase = Tween::DelayedCall(scaleDuration + scaleDelay, std::move(onExploded));
}

void FracturedExplosion::Restore() {
    // A shrink still running would keep working on the restored pieces.
    for (const auto& scaleCase : pieceScaleCases) TweenExtensions::KillActive(scaleCase);
    pieceScaleCases.clear();
    for (const FractureData& data : fractures) {
        if (!data.rb) continue;
        data.rb->setVelocity(engine::Vector3::zero());
        data.rb->setAngularVelocity(engine::Vector3::zero());
        engine::Transform* piece = data.rb->transform();
        // The parent comes first, because the recorded position and angles are relative to it.
        piece->SetParent(data.parent.get(), false);
        piece->setLocalPosition(data.localPos);
        piece->setLocalEulerAngles(data.localRot);
        // Undoes the shrink to 0. Scale is not recorded, so pieces come back at one.
        piece->setLocalScale(engine::Vector3::one());
    }
    Show(false);
    // Stops a delayed call still waiting, so onExploded does not arrive after the restore.
    TweenExtensions::KillActive(explodeTweenCase);
    isExploded = false;
}

void FracturedExplosion::Show(bool exploded) {
    if (solidObject) solidObject->SetActive(!exploded);
    if (fracturedObject) fracturedObject->SetActive(exploded);
}

}  // namespace Veltrane
