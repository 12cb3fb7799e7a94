#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Veltrane {

// One step of a world's chain of missions, on a direct child of the world's
// missions holder. The kinds, rewards and records join it later.
class Mission : public engine::Component {
public:
    enum class Stage { Uninitialised = 0, Active = 1, Finished = 2, Collected = 3 };
    // (previous stage, current stage)
    using OnStageChangedCallback = engine::Event<Stage, Stage>;

    // Set on the component.
    std::string id;

    // Raised on every stage change, also when the stage stays the same.
    OnStageChangedCallback OnStageChanged;

    const std::string& ID() const { return id; }
    Stage MissionStage() const { return missionStage; }
    virtual void Initialise() {}

    void SetStage(Stage stage);

protected:
    // Run by SetStage before the event is raised.
    virtual void StageChanged(Stage /*stage*/) {}

    Stage missionStage = Stage::Uninitialised;
};

}  // namespace Veltrane
