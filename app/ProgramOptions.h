#pragma once

#include <cstdint>
#include <filesystem>

namespace app {

// What the command line sets.
struct ProgramOptions {
    double seconds = 10.0;
    bool realtime = false;
    float dt = 1.0f / 60.0f;
    uint32_t seed = 0;
    std::filesystem::path dataDir;
};

}  // namespace app
