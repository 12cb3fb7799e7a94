#pragma once

namespace Veltrane {

// Removes dropped items that lay too long on the ground of the loaded world.
// For now it only runs from a world's load to its unload; the items join it
// later.
class WorldItemCollector {
public:
    WorldItemCollector() = delete;

    static void Initialise();
    static void Unload();

    static bool IsRunning() { return isRunning; }

private:
    static bool isRunning;
};

}  // namespace Veltrane
