/*
 * Ties a mission's start, finish and progress to one helper's opened state, with a subscription
 * that lasts from activation to deactivation or the next activation.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/save/SaveRecord.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSave.h"
#include "game/workers/HelperBehavior.h"

namespace Veltrane {

// Waits for a worker character to be unlocked.
class HelperMission final : public Mission {
public:
    // Adds no fields, as progress is read from the helper itself.
    class Save : public MissionSave {};

    // Set on the component.
    engine::Ref<Veltrane::HelperBehavior> helperBehavior;

    // The method hides the type of the same name inside the class, hence the Veltrane:: qualifier.
    Veltrane::HelperBehavior* HelperBehavior() const { return helperBehavior.get(); }

    MissionUICase::Type MissionUIType() const override { return MissionUICase::Type::Task; }
    const char* SaveClassName() const override { return "Veltrane.HelperMission"; }
    void Initialise() override;
    void Activate() override;
    void Deactivate() override;
    float GetProgress() const override;
    // Gives the zero vector when no helper is set.
    engine::Vector3 GetDefaultPreviewPosition() const override;

protected:
    MissionSave* LinkedSave() const override { return save.get(); }

private:
    void Unsubscribe();

    SaveRecord<Save> save;
    engine::Subscription unlockedSubscription;
};

}  // namespace Veltrane
