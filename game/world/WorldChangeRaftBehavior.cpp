/*
 * Shows the raft when its ground tile opens and plays the departure when the player goes on.
 * OnWorldChanged() seats the player, starts the animation and splash, and passes the callback to a
 * delayed call, so the next world's loading waits for the raft to get moving.
 */
#include "game/world/WorldChangeRaftBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/world/WorldController.h"

namespace Veltrane {

void WorldChangeRaftBehavior::OnWake() { raftAnimator = GetComponent<engine::Animator>(); }

void WorldChangeRaftBehavior::OnGroundTileOpened(bool immediately) {
    // A scale tween still running from an earlier opening would fight the scale set below.
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
    gameObject()->SetActive(true);
    if (immediately) {
        transform()->setLocalScale(engine::Vector3::one());
        return;
    }
    // Grows from zero to one, whatever scale the scene gave the raft; the immediate path ends at
    // the same size.
    transform()->setLocalScale(engine::Vector3::zero());
    scaleCase = TransformTweenCases::DOScale(transform(), 1.0f, kScaleDuration);
}

void WorldChangeRaftBehavior::OnWorldChanged(SimpleCallback worldChangeCallback) {
    SeatPlayer();
    if (raftAnimator) raftAnimator->Play(kMoveState, -1, 0.0f);
    if (splashParticleSystem) splashParticleSystem->Play();
    engine::Log::Info("[WorldChangeRaftBehavior]: the raft pushes off");
    Tween::DelayedCall(worldChangeEventDelay, std::move(worldChangeCallback));
}

void WorldChangeRaftBehavior::SeatPlayer() {
    PlayerBehavior* player = WorldController::playerBehavior.get();
    if (player == nullptr) return;
    player->Disable();
    engine::Transform* body = player->transform();
    // The local pose is reset after parenting, because these values are relative to the holder:
    // zero and identity put the player exactly on the seat.
    body->SetParent(playerHolderTransform.get(), false);
    body->setLocalPosition(engine::Vector3::zero());
    body->setLocalRotation(engine::Quaternion::identity());
    body->setLocalScale(engine::Vector3::one());
    Veltrane::PlayerGraphics* graphics = player->PlayerGraphics();
    if (graphics != nullptr && graphics->Animator() != nullptr) graphics->Animator()->Play(kSittingState, -1, 0.0f);
}

void WorldChangeRaftBehavior::OnDestroy() {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

}  // namespace Veltrane
