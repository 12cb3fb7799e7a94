#pragma once

#include "engine/core/Event.h"
#include "game/core/save/SaveRecord.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSave.h"

namespace Veltrane {

// Waits for the player to go in through the base's sub-world entrance and
// claims its reward at once.
class SubworldEnterMission final : public Mission {
public:
    class Save : public MissionSave {};

    MissionUICase::Type MissionUIType() const override { return MissionUICase::Type::Task; }
    const char* SaveClassName() const override { return "Veltrane.SubworldEnterMission"; }
    void Initialise() override;
    void Activate() override;
    void Deactivate() override;
    float GetProgress() const override;
    engine::Vector3 GetDefaultPreviewPosition() const override;

protected:
    MissionSave* LinkedSave() const override { return save.get(); }

private:
    void OnSubworldEntered();
    void Unsubscribe();

    SaveRecord<Save> save;
    engine::Subscription enteredSubscription;
};

}  // namespace Veltrane
