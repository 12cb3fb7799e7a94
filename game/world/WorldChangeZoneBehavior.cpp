/*
 * Asks the player whether to travel to another world and starts the journey. The world's data is
 * looked up once at wake; the trigger shows the pop-up, whose answer leads through OnContinue(),
 * and through the special behaviour when there is one, to LoadNextWorld(). Opening and hiding the
 * ground tile only log a bad index, whereas loading stops on one.
 */
#include "game/world/WorldChangeZoneBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "game/controller/GameController.h"
#include "game/core/ui/UIController.h"
#include "game/core/utils/PhysicsHelper.h"
#include "game/pages/UIGame.h"
#include "game/world/GroundAppearance.h"
#include "game/world/WorldController.h"

namespace Veltrane {

void WorldChangeZoneBehavior::OnWake() {
    defaultScale = transform()->localScale();
    // WorldController::Initialise() must have run before this zone wakes, or worldData stays empty
    // and LoadNextWorld() refuses to load.
    WorldController* worlds = WorldController::worldController.get();
    if (worlds != nullptr && worlds->IsWorldExists(worldIndex)) {
        if (const Veltrane::WorldData* data = worlds->GetWorldData(worldIndex)) worldData = *data;
    }
}

bool WorldChangeZoneBehavior::CheckWorldIndex() const {
    WorldController* worlds = WorldController::worldController.get();
    if (worlds != nullptr && worlds->IsWorldExists(worldIndex)) return true;
    engine::Log::Error(std::string(kIncorrectWorldIndexMessage) + " (" + gameObject()->name() + ")");
    return false;
}

void WorldChangeZoneBehavior::OnGroundOpen(bool immediately) {
    GroundAppearance::Open(*this, defaultScale, immediately, scaleCase);
    CheckWorldIndex();
    if (changeSpecialBehavior) changeSpecialBehavior->OnGroundTileOpened(immediately);
}

void WorldChangeZoneBehavior::OnGroundHidden(bool immediately) {
    CheckWorldIndex();
    GroundAppearance::Hide(*this, immediately, scaleCase);
}

void WorldChangeZoneBehavior::OnTriggerBegin(engine::Collider& other) {
    if (!other.CompareTag(PhysicsHelper::TAG_PLAYER)) return;
    UIGame* page = UIController::GetPage<UIGame>();
    if (page == nullptr) return;
    // The pop-up may be answered after the zone is destroyed, so its callback holds a Ref and does
    // nothing then.
    engine::Ref<WorldChangeZoneBehavior> self = this;
    page->WorldTransitionPopUp().Show([self] {
        if (self) self->OnContinue();
    });
}

void WorldChangeZoneBehavior::OnContinue() {
    engine::Ref<WorldChangeZoneBehavior> self = this;
    if (changeSpecialBehavior)
        changeSpecialBehavior->OnWorldChanged([self] {
            if (self) self->LoadNextWorld();
        });
    else
        LoadNextWorld();
    setEnabled(false);
}

void WorldChangeZoneBehavior::LoadNextWorld() {
    if (!worldData) {
        engine::Log::Error(std::string(kIncorrectWorldIndexMessage) + " (" + gameObject()->name() + ")");
        return;
    }
    // Listeners hear of the change before the load is requested, while this zone still exists.
    OnWorldChangeZoneEntered.Invoke();
    GameController::LoadWorld(worldData->id);
}

void WorldChangeZoneBehavior::OnDestroy() {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

}  // namespace Veltrane
