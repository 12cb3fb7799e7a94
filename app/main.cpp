// The `veltrane` program: boots build index 0 and runs the frame loop.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "app/InputScript.h"
#include "app/ProgramOptions.h"
#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "veltrane";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "veltrane";
    return std::filesystem::current_path() / "veltrane-data";
}

int Run(const app::ProgramOptions& options, const std::filesystem::path& inputScriptPath) {
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        engine::Log::Error("[veltrane]: cannot create the data folder " + options.dataDir.string() + ": " +
                           error.message());
        return 1;
    }
    engine::Application::SetDataPath(options.dataDir);
    engine::Random::InitState(options.seed);

    std::optional<app::InputScript> inputScript;
    if (!inputScriptPath.empty()) {
        inputScript = app::InputScript::Load(inputScriptPath);
        if (!inputScript) return 1;
        engine::Log::Info("[veltrane]: input script " + inputScriptPath.string() + " with " +
                          std::to_string(inputScript->actionCount()) + " actions");
    }

    engine::Engine engine;
    content::ContentRegistry::RegisterScenes(engine);
    if (engine.sceneCountInBuildSettings() == 0) {
        engine::Log::Error("[veltrane]: no scenes are registered");
        return 1;
    }
    engine::Log::Info("[veltrane]: data folder " + options.dataDir.string());
    engine.LoadScene(0);

    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(options.dt);
    auto next = Clock::now();
    while (engine.clocks().unscaledTime + 1e-9 < options.seconds && !engine::Application::QuitRequested()) {
        // Lines due by the start of the coming frame are what that frame sees.
        if (inputScript) inputScript->ApplyDue(engine.clocks().unscaledTime);
        engine.Step(options.dt);
        if (options.realtime) {
            next += std::chrono::duration_cast<Clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
    }
    engine::Log::Info(engine::Application::QuitRequested() ? "[veltrane]: quit" : "[veltrane]: finished");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"veltrane: runs the game headless, frame by frame, and prints its log."};
    app::ProgramOptions options;
    options.dataDir = DefaultDataFolder();
    std::string logLevel = "info";
    std::string dataDir;
    std::string inputScript;
    cli.add_option("--seconds", options.seconds, "How long to run, in seconds of unscaled time")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    cli.add_flag("--realtime", options.realtime, "Pace frames by the wall clock (default: as fast as possible)");
    cli.add_option("--dt", options.dt, "Length of one frame in seconds")
        ->check(CLI::Range(0.0001, 1.0))
        ->capture_default_str();
    cli.add_option("--seed", options.seed, "Seed of the shared random generator")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Folder for the save and stored preferences (default: a per-user folder)");
    cli.add_option("--input", inputScript, "Text file of timed input lines (keys, sticks, taps, focus)");
    cli.add_option("--log-level", logLevel, "info, warning, error or none")
        ->check(CLI::IsMember({"info", "warning", "error", "none"}))
        ->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    if (!dataDir.empty()) options.dataDir = dataDir;
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Log::ParseLevel(logLevel, level);
    engine::Log::SetMinimumLevel(level);
    return Run(options, inputScript);
}
