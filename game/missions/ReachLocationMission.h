#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/save/SaveRecord.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSave.h"

namespace Veltrane {

// Waits for the player to come within a radius of a place. The distance is
// checked every half second, so passing through the circle between two
// checks is missed.
class ReachLocationMission final : public Mission {
public:
    class Save : public MissionSave {
    public:
        bool Reached = false;

        void Fields(RecordFields& fields) override;
    };

    static constexpr const char* kCheckOperation = "CheckPlayerPosition";
    static constexpr float kFirstCheckDelay = 0.2f;
    static constexpr float kCheckInterval = 0.5f;

    ReachLocationMission();

    // Set on the component.
    engine::Ref<engine::Transform> targetLocation;
    float radius = 3.0f;

    Save* Record() const { return save.get(); }

    const char* SaveClassName() const override { return "Veltrane.ReachLocationMission"; }
    void Initialise() override;
    void Activate() override;
    void Deactivate() override;
    float GetProgress() const override;
    std::string GetFormattedProgress() const override;

protected:
    MissionSave* LinkedSave() const override { return save.get(); }

private:
    void CheckPlayerPosition();
    bool Reached() const;

    SaveRecord<Save> save;
    engine::Ref<engine::Transform> player;
};

}  // namespace Veltrane
