#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/save/SaveRecord.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSave.h"

namespace Veltrane {

class WorldChangeZoneBehavior;

// Waits for the player to set off to another world through a world-change
// zone and claims its reward at once.
class WorldChangeMission final : public Mission {
public:
    class Save : public MissionSave {};

    // Set on the component.
    engine::Ref<WorldChangeZoneBehavior> worldChangeZone;

    MissionUICase::Type MissionUIType() const override { return MissionUICase::Type::Task; }
    const char* SaveClassName() const override { return "Veltrane.WorldChangeMission"; }
    void Initialise() override;
    void Activate() override;
    void Deactivate() override;
    float GetProgress() const override;
    engine::Vector3 GetDefaultPreviewPosition() const override;

protected:
    MissionSave* LinkedSave() const override { return save.get(); }

private:
    void OnZoneEntered();
    void Unsubscribe();

    SaveRecord<Save> save;
    engine::Subscription enteredSubscription;
};

}  // namespace Veltrane
