// libFuzzer target over the whole load path of a save: the bytes as the
// "save" file, read by the save store at start-up, then, when the reader
// accepts it, every record the start-up and the game scene ask for read from
// it and the demo world loaded from it and played for a few seconds. Whatever
// the reader accepts must also survive a write and a second read unchanged in
// shape.
//
// Built without libFuzzer (the replay program), main() runs each file named
// on its command line through the same path, once.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/game/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfReader.h"
#include "game/core/save/NrbfWriter.h"
#include "game/core/save/SaveController.h"
#include "game/core/startup/Initialiser.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// Seconds of play once the world is up.
constexpr float kPlaySeconds = 3.0f;

// Made at the first input, removed with the process's statics.
const fs::path& DataFolder() {
    static const testing_support::TemporaryFolder folder("veltrane-save-fuzz");
    return folder.path();
}

// The slowest frame of the run, in milliseconds, reported at exit; over
// VELTRANE_FUZZ_FRAME_LIMIT_MS (when set) a frame is a finding.
double g_slowestFrameMs = 0.0;
double FrameLimitMs() {
    static const double limit = [] {
        const char* text = std::getenv("VELTRANE_FUZZ_FRAME_LIMIT_MS");
        return text ? std::atof(text) : 0.0;
    }();
    return limit;
}

void Step(engine::Engine& engine) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(kFrame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > g_slowestFrameMs) g_slowestFrameMs = ms;
    if (FrameLimitMs() > 0.0 && ms > FrameLimitMs()) {
        std::fprintf(stderr, "a frame took %.1f ms, more than %.1f ms\n", ms, FrameLimitMs());
        std::abort();
    }
}

// False when the reader rejects the bytes.
bool CheckRoundTrip(std::span<const std::uint8_t> bytes) {
    Veltrane::GlobalSave save;
    std::string error;
    if (!Veltrane::NrbfReader::Read(bytes, save, error)) return false;
    const std::vector<std::uint8_t> again = Veltrane::NrbfWriter::Write(save);
    Veltrane::GlobalSave back;
    if (!Veltrane::NrbfReader::Read(again, back, error)) std::abort();
    if (back.saveObjectsList.size() != save.saveObjectsList.size()) std::abort();
    if (back.saveObjects.has_value() != save.saveObjects.has_value()) std::abort();
    return true;
}

// The game scene loads the saved world, as the menu's play button would lead
// to it, and the world is played for a while; then what was loaded is saved.
void PlayTheSavedWorld(engine::Engine& engine) {
    engine.LoadScene(content::GameScene::kName);
    for (int frame = 0; frame < 600 && !Veltrane::WorldController::CurrentPlayer; ++frame) Step(engine);
    for (int frame = 0; frame < static_cast<int>(kPlaySeconds / kFrame); ++frame) Step(engine);
    if (Veltrane::GlobalSave* loaded = Veltrane::SaveController::globalSave()) {
        size_t read = 0;
        for (const Veltrane::GlobalSave::Entry& entry : loaded->saveObjectsList) read += entry->Restored();
        engine::Log::Info("[fuzz]: " + std::to_string(read) + " of " + std::to_string(loaded->saveObjectsList.size()) +
                          " records read");
    }
    Veltrane::SaveController::Save(true);
}

// A file the reader rejects only sets the save aside and starts afresh; the
// world such a fresh start plays is the same for every one of them, so it is
// played for readable files only.
void PlayFromSave(std::span<const std::uint8_t> bytes, bool readable) {
    const fs::path& folder = DataFolder();
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
    {
        std::ofstream out(folder / "save", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    engine::ResetRegistry::ResetAll();
    // Quiet unless asked (VELTRANE_FUZZ_LOG=1, to follow one input).
    engine::Log::SetMinimumLevel(std::getenv("VELTRANE_FUZZ_LOG") ? engine::LogLevel::Info : engine::LogLevel::None);
    engine::Application::SetDataPath(folder);
    engine::Random::InitState(0);
    engine::NavigationSystem::SetCompleteBuildsNextFrameByDefault(true);
    {
        engine::Engine engine;
        content::ContentRegistry::RegisterScenes(engine);
        // The start-up scene brings the save store up from the file.
        engine.LoadScene(0);
        for (int frame = 0; frame < 600 && !Veltrane::Initialiser::IsInititalized; ++frame) Step(engine);
        for (int frame = 0; frame < 15; ++frame) Step(engine);
        if (readable) PlayTheSavedWorld(engine);
    }
    engine::ResetRegistry::ResetAll();
}

void AtExit() { std::fprintf(stderr, "slowest frame: %.1f ms\n", g_slowestFrameMs); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(AtExit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    PlayFromSave(bytes, CheckRoundTrip(bytes));
    return 0;
}

#ifndef VELTRANE_LIBFUZZER
int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return 0;
}
#endif
