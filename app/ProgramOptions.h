#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "content/boot/BootChoices.h"
#include "engine/platform/Log.h"

namespace app {

// What the command line sets.
struct ProgramOptions {
    // Exit codes of the program.
    static constexpr int kExitOk = 0;
    static constexpr int kExitUnusableFiles = 1;  // the data folder or the input script
    static constexpr int kExitBadCommandLine = 2;

    double seconds = 10.0;
    bool realtime = false;
    float dt = 1.0f / 60.0f;
    uint32_t seed = 0;
    std::filesystem::path dataDir;
    std::filesystem::path inputScript;
    // Folder of the settings files (ads.json, analytics.json); empty: the
    // engine's default, "config" in the current folder.
    std::filesystem::path configDir;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    // The input source that steers from the start, and whether the ads fill.
    content::BootChoices boot;

    // Reads the command line into `options`. Returns the code to exit with
    // when the program should not run: 0 after the help, kExitBadCommandLine
    // (with the reason on `errors`) for an option it cannot use.
    static std::optional<int> Parse(int argc, const char* const argv[], ProgramOptions& options, std::ostream& output,
                                    std::ostream& errors);

    // The per-user folder: $XDG_DATA_HOME/veltrane when that is an absolute
    // path (a relative one is ignored, as the XDG rules say), else
    // ~/.local/share/veltrane, else a folder in the current one.
    static std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home);
    // The settings shipped with the program, wherever it is run from: the
    // folder "config" beside the program's own folder (build/config for
    // build/app/veltrane). Empty when the program's path is not known.
    static std::filesystem::path DefaultConfigFolder(const std::filesystem::path& executable);
};

}  // namespace app
