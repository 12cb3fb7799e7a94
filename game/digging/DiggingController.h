#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/digging/DiggingSpawnSettings.h"

namespace Veltrane {

// Spawns digging spots in the loaded world. Active from a world's load to its
// unload; the spots and the spawn routine join it later.
class DiggingController : public engine::Component {
public:
    static engine::Ref<DiggingController> instance;

    void Activate(const DiggingSpawnSettings& settings);
    void Disable();
    bool IsActive() const { return isActive; }
    const DiggingSpawnSettings& Settings() const { return settings; }

    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

private:
    bool isActive = false;
    DiggingSpawnSettings settings;
    static int unloadCount;
};

}  // namespace Veltrane
