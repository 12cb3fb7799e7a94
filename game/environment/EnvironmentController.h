#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/environment/EnvironmentPresetType.h"

namespace Veltrane {

// The environment of the loaded world: its preset, and later the day and night
// cycle and the weather. For now it keeps the preset a world asks for.
class EnvironmentController : public engine::Component {
public:
    static engine::Ref<EnvironmentController> instance;

    virtual void Initialise();

    static void SetPreset(EnvironmentPresetType preset);
    static EnvironmentPresetType CurrentPreset() { return currentPreset; }
    static void OnWorldUnloaded();
    static int WorldUnloadCount() { return worldUnloadCount; }

    static void Reset();

private:
    static EnvironmentPresetType currentPreset;
    static int worldUnloadCount;
};

}  // namespace Veltrane
