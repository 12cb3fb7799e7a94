#include "app/Program.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/text/QuotedText.h"
#include "game/flow/Mainmenu.h"
#include "services/core/Services.h"
#include "services/mediation/FilledMediationAdNetwork.h"

namespace app {

using engine::QuotedText;

namespace {

// Where this program lies, to find what was shipped with it.
std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return path;
    if (argv0 == nullptr || std::string_view(argv0).find('/') == std::string_view::npos) return {};
    return std::filesystem::absolute(argv0, error);
}

}  // namespace

Program::Program(ProgramOptions options) : options_(std::move(options)) {}

Program::~Program() = default;

int Program::Main(int argc, const char* const argv[], std::ostream& output, std::ostream& errors) {
    ProgramOptions options;
    options.dataDir = ProgramOptions::DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    options.configDir = ProgramOptions::DefaultConfigFolder(ExecutablePath(argc > 0 ? argv[0] : nullptr));
    if (std::optional<int> exitCode = ProgramOptions::Parse(argc, argv, options, output, errors)) return *exitCode;
    engine::Log::SetMinimumLevel(options.logLevel);
    Program program(std::move(options));
    return program.Run();
}

int Program::Run() {
    if (std::optional<int> failed = Start()) return *failed;
    while (StepFrame()) {
    }
    return Finish();
}

std::optional<int> Program::Start() {
    std::error_code error;
    std::filesystem::create_directories(options_.dataDir, error);
    if (!error && !std::filesystem::is_directory(options_.dataDir, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) {
        engine::Log::Error("[veltrane]: cannot use the data folder " + QuotedText::Escaped(options_.dataDir.string()) +
                           ": " + error.message());
        return ProgramOptions::kExitUnusableFiles;
    }
    engine::Application::SetDataPath(options_.dataDir);
    if (!options_.configDir.empty()) engine::Application::SetSettingsPath(options_.configDir);
    engine::Random::InitState(options_.seed);

    if (!options_.inputScript.empty()) {
        inputScript_ = InputScript::Load(options_.inputScript);
        if (!inputScript_) return ProgramOptions::kExitUnusableFiles;
        engine::Log::Info("[veltrane]: input script " + QuotedText::Escaped(options_.inputScript.string()) + " with " +
                          std::to_string(inputScript_->actionCount()) + " actions");
    }

    // Unpaced frames are no player's frames: a mesh rebuild completes on the
    // next one, so a run is the same on every machine. Paced by the clock,
    // rebuilds run in the background while the frames go on.
    engine::NavigationSystem::SetCompleteBuildsNextFrameByDefault(!options_.realtime);
    engine_ = std::make_unique<engine::Engine>();
    content::ContentRegistry::RegisterScenes(*engine_, options_.boot);
    if (engine_->sceneCountInBuildSettings() == 0) {
        engine::Log::Error("[veltrane]: no scenes are registered");
        return ProgramOptions::kExitUnusableFiles;
    }
    engine::Log::Info("[veltrane]: data folder " + QuotedText::Escaped(options_.dataDir.string()));
    engine::Log::Info("[veltrane]: settings folder " +
                      QuotedText::Escaped(engine::Application::SettingsPath().string()));
    if (inputScript_) FollowScenesWithTheScript();
    // A player who chose the gamepad has one paired; without it the gamepad
    // source would hand over to the keyboard at once.
    if (options_.boot.input == Veltrane::InputType::Gamepad)
        engine::InputSystem::Current().gamepad().setConnected(true);
    if (options_.boot.adsFill) {
        services::Services::InstallMediation(std::make_shared<services::FilledMediationAdNetwork>());
        engine::Log::Info("[veltrane]: the ads fill: the primary ad network is a stand-in that fills every request");
    }
    engine_->LoadScene(0);
    nextFrame_ = std::chrono::steady_clock::now();
    return std::nullopt;
}

// The script's later time bases begin as their scenes become active, and
// its play lines press the play button of the menu that is up.
void Program::FollowScenesWithTheScript() {
    inputScript_->playHandler = [] {
        Mainmenu* menu = Mainmenu::MM.get();
        if (menu == nullptr || !menu->gameObject()->activeInHierarchy()) return false;
        menu->nextToPlay();
        return true;
    };
    engine_->activeSceneChanged.Add([this](engine::Scene*, engine::Scene* active) {
        if (active != nullptr && inputScript_)
            inputScript_->SceneActivated(active->name(), engine_->clocks().unscaledTime);
    });
}

bool Program::TimeIsUp() const { return engine_->clocks().unscaledTime + 1e-9 >= options_.seconds; }

bool Program::QuitAsked() const { return QuitSignals::Received() != 0 || engine::Application::QuitRequested(); }

bool Program::StepFrame() {
    if (ended_ || !engine_) return false;
    if (QuitAsked() || TimeIsUp()) {
        EndRun();
        return false;
    }
    // Lines due by the start of the coming frame are what that frame sees.
    if (inputScript_) inputScript_->ApplyDue(engine_->clocks().unscaledTime);
    engine_->Step(options_.dt);
    if (options_.realtime) {
        nextFrame_ +=
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(options_.dt));
        std::this_thread::sleep_until(nextFrame_);
    }
    return true;
}

void Program::EndRun() {
    ended_ = true;
    if (QuitAsked()) {
        if (const int signal = QuitSignals::Received())
            engine::Log::Info(std::string("[veltrane]: ") + QuitSignals::Name(signal) + " received; quitting");
        LoseFocusBeforeQuitting();
        engine::Log::Info("[veltrane]: quit");
    } else {
        engine::Log::Info("[veltrane]: finished");
    }
    if (inputScript_) inputScript_->ReportNeverApplied(engine_->clocks().unscaledTime);
}

// As a phone does when the app goes to the background before it ends: the
// focus change arrives through the main-thread queue, so one more frame
// delivers it, and what the game keeps on losing focus is written.
void Program::LoseFocusBeforeQuitting() {
    engine::Application::Quit();
    if (!engine::Application::HasFocus()) return;
    engine::Application::SimulateFocusChange(false);
    engine_->Step(options_.dt);
}

int Program::Finish() {
    if (!engine_) return ProgramOptions::kExitOk;
    if (!ended_) EndRun();
    // Destroying the scenes waits for the save writes they started.
    engine_.reset();
    return ProgramOptions::kExitOk;
}

}  // namespace app
