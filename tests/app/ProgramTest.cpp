// The program as a user runs it: its command line, the files it is given,
// and quitting on a signal.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "app/QuitSignals.h"
#include "content/worlds/elements/TreeBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleIntSave.h"
#include "game/flow/BackgroundMusic.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/ProgramFixture.h"
#include "tests/fixtures/SceneFlow.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kGameStartSeconds;
using testing_support::kIntoTheGame;
using Veltrane::SaveController;
using Veltrane::SimpleIntSave;

// Seconds of a run that reach `seconds` into the game scene.
std::string GameSeconds(double seconds) { return std::to_string(kGameStartSeconds + seconds); }

class ProgramTest : public testing_support::ProgramFixture {
protected:
    enum class Channel { Output, Errors, Log };
    struct Outcome {
        int exitCode;
        std::string output;
        std::string errors;
    };

    void SetUp() override {
        ProgramFixture::SetUp();
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        dataDir = root / "data";
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }

    // What a new process starts from.
    static void ResetProcess() {
        engine::ResetRegistry::ResetAll();
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }

    // The program's main with these arguments; "$ROOT" stands for the test's folder.
    Outcome RunMain(std::vector<std::string> args) {
        args.insert(args.begin(), "veltrane");
        for (std::string& arg : args)
            if (arg.starts_with("$ROOT")) arg = (root / arg.substr(6)).string();
        std::vector<const char*> argv;
        for (const std::string& arg : args) argv.push_back(arg.c_str());
        std::ostringstream output, errors;
        const int exitCode = app::Program::Main(static_cast<int>(argv.size()), argv.data(), output, errors);
        ResetProcess();
        return {exitCode, output.str(), errors.str()};
    }

    fs::path WriteFile(const std::string& name, const std::string& text) const {
        const fs::path path = root / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    app::ProgramOptions Options(double seconds) const {
        app::ProgramOptions options;
        options.dataDir = dataDir;
        options.seconds = seconds;
        return options;
    }

    fs::path dataDir;
};

TEST_F(ProgramTest, CommandLinesAndFilesItCannotUseEndWithACodeAndAReason) {
    WriteFile("plain-file", "not a folder");
    WriteFile("late.txt", "0 press W\n0.2 release W\n5 press Space\n7 hold D 1\n");
    WriteFile("huge.txt", std::string(app::InputScript::kMaxFileBytes + 1, '#'));
    fs::create_directory(root / "folder");
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);

    struct Case {
        std::vector<std::string> args;
        int exitCode;
        Channel channel;
        std::string message;
    };
    const Case cases[] = {
        {{"--seconds", "nan"}, 2, Channel::Errors, "--seconds: 'nan' is not a positive number of seconds"},
        {{"--seconds", "inf"}, 2, Channel::Errors, "--seconds: 'inf' is not a positive number of seconds"},
        {{"--seconds", "0"}, 2, Channel::Errors, "--seconds: '0' is not a positive number of seconds"},
        {{"--seconds", "1e999"}, 2, Channel::Errors, "--seconds: '1e999' is not a positive number"},
        {{"--dt", "nan"}, 2, Channel::Errors, "--dt: 'nan' is not a frame length from 0.0001 to 1 second"},
        {{"--dt", "-inf"}, 2, Channel::Errors, "--dt: '-inf' is not a frame length from 0.0001 to 1 second"},
        {{"--dt", "2"}, 2, Channel::Errors, "--dt: '2' is not a frame length from 0.0001 to 1 second"},
        {{"--seed", "-1"}, 2, Channel::Errors, "--seed"},
        {{"--log-level", "loud"}, 2, Channel::Errors, "--log-level: loud not in {info,warning,error,none}"},
        {{"--data-dir", ""}, 2, Channel::Errors, "--data-dir: expected a folder, not ''"},
        {{"--input", ""}, 2, Channel::Errors, "--input: expected a file, not ''"},
        {{"--control", "mouse"}, 2, Channel::Errors, "--control: mouse not in {auto,keyboard,joystick,gamepad}"},
        {{"--ads", "always"}, 2, Channel::Errors, "--ads: always not in {offline,fill}"},
        {{"--config-dir", ""}, 2, Channel::Errors, "--config-dir: expected a folder, not ''"},
        {{"--frobnicate"}, 2, Channel::Errors, "--frobnicate"},
        {{"--help"}, 0, Channel::Output, "Exit codes: 0 when the time is up"},
        {{"--data-dir", "$ROOT/plain-file"}, 1, Channel::Log, "cannot use the data folder"},
        {{"--input", "$ROOT/missing.txt"}, 1, Channel::Log, "missing.txt: No such file or directory"},
        {{"--input", "$ROOT/folder"}, 1, Channel::Log, "folder: it is a folder"},
        {{"--input", "/dev/zero"}, 1, Channel::Log, "cannot read /dev/zero: it is not a regular file"},
        {{"--input", "$ROOT/pipe"}, 1, Channel::Log, "pipe: it is not a regular file"},
        {{"--input", "$ROOT/huge.txt"}, 1, Channel::Log, "huge.txt: it is larger than 4 MiB"},
        {{"--seconds", "0.5", "--input", "$ROOT/late.txt"},
         0,
         Channel::Log,
         "late.txt: 2 lines were never applied (line 3 at 5 s, line 4 at 7 s); the run ended at 0.5 s"},
        {{"--seconds", "0.25", "--dt", "0.05", "--seed", "7", "--log-level", "none"},
         0,
         Channel::Log,
         "[veltrane]: finished"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += " " + arg;
        SCOPED_TRACE("veltrane" + shown);
        std::vector<std::string> args = c.args;
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
            args.push_back("--data-dir");
            args.push_back(dataDir.string());
        }
        log->Clear();
        const Outcome outcome = RunMain(args);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        const std::string& seen = c.channel == Channel::Output ? outcome.output
            : c.channel == Channel::Errors                     ? outcome.errors
                                                               : LogText();
        EXPECT_NE(seen.find(c.message), std::string::npos) << "saw: " << seen;
        if (c.exitCode == 2) {
            EXPECT_EQ(outcome.output, "") << "a fault goes to the error stream only";
        }
    }
}

// What steers and whether the ads fill reach the boot scene as chosen; the
// automatic choice is left to the game (which picks the on-screen joystick).
TEST_F(ProgramTest, TheControlAndAdsOptionsAreTheBootScenesChoices) {
    using Veltrane::InputType;
    struct Case {
        std::vector<const char*> args;
        std::optional<InputType> input;
        bool adsFill;
    };
    const Case cases[] = {
        {{}, InputType::Keyboard, false},
        {{"--control", "keyboard"}, InputType::Keyboard, false},
        {{"--control", "joystick"}, InputType::UIJoystick, false},
        {{"--control", "gamepad", "--ads", "fill"}, InputType::Gamepad, true},
        {{"--control", "auto", "--ads", "offline"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"veltrane"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::PrintToString(c.args));
        app::ProgramOptions options;
        std::ostringstream output, errors;
        ASSERT_EQ(app::ProgramOptions::Parse(static_cast<int>(argv.size()), argv.data(), options, output, errors),
                  std::nullopt)
            << errors.str();
        EXPECT_EQ(options.boot.input, c.input);
        EXPECT_EQ(options.boot.adsFill, c.adsFill);
    }

    // Started with the game's own choice, the on-screen joystick steers.
    WriteFile("into-the-game.txt", kIntoTheGame);
    ASSERT_EQ(RunMain({"--control", "auto", "--seconds", GameSeconds(1), "--data-dir", "$ROOT/data", "--input",
                       "$ROOT/into-the-game.txt"})
                  .exitCode,
              0);
    const std::string text = LogText();
    EXPECT_NE(text.find("[Control]: input type UIJoystick"), std::string::npos) << text;
}

TEST_F(ProgramTest, TheDefaultDataFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/xdg", "/home/ann", "/xdg/veltrane"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/veltrane"},
        {"", "/home/ann", "/home/ann/.local/share/veltrane"},
        {nullptr, "/home/ann", "/home/ann/.local/share/veltrane"},
        {nullptr, nullptr, fs::current_path() / "veltrane-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
        EXPECT_EQ(app::ProgramOptions::DefaultDataFolder(c.xdgDataHome, c.home), c.expected);
    }
}

TEST_F(ProgramTest, TheShippedSettingsLieInTheConfigFolderBesideTheProgramsOwn) {
    struct Case {
        fs::path executable;
        fs::path expected;
    };
    const Case cases[] = {
        {"/work/build/app/veltrane", "/work/build/config"},
        {"/opt/veltrane/bin/veltrane", "/opt/veltrane/config"},
        {"veltrane", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(app::ProgramOptions::DefaultConfigFolder(c.executable), c.expected);
    }
}

// Run from any folder, the program reads the settings shipped beside it (for
// this test program, the build tree's config/ too), not whatever a "config"
// folder under the working folder holds; --config-dir names another folder.
TEST_F(ProgramTest, TheSettingsFilesAreFoundBesideTheProgramWhereverItIsRunFromOrWhereTheOptionSays) {
    const auto settingsFolder = [this] {
        const std::string text = LogText();
        const std::string marker = "[veltrane]: settings folder ";
        const size_t at = text.find(marker);
        if (at == std::string::npos) return fs::path();
        const size_t start = at + marker.size();
        return fs::path(text.substr(start, text.find('\n', start) - start));
    };
    fs::create_directories(root / "elsewhere" / "config");
    std::ofstream(root / "elsewhere" / "config" / "ads.json") << R"({"fromTheWorkingFolder": true})";
    const fs::path before = fs::current_path();
    fs::current_path(root / "elsewhere");
    const Outcome outcome = RunMain({"--seconds", "0.5", "--data-dir", "$ROOT/data"});
    fs::current_path(before);
    EXPECT_EQ(outcome.exitCode, 0);
    const fs::path shipped = settingsFolder();
    ASSERT_FALSE(shipped.empty()) << LogText();
    EXPECT_TRUE(shipped.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(shipped / "ads.json"));
    EXPECT_TRUE(fs::is_regular_file(shipped / "analytics.json"));
    EXPECT_FALSE(log->Contains("no file at")) << LogText();
    EXPECT_FALSE(log->Contains("fromTheWorkingFolder"));
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0) << "the shipped files load cleanly";

    fs::create_directory(root / "settings");
    std::ofstream(root / "settings" / "ads.json") << R"({"isShowBaner": true})";
    std::ofstream(root / "settings" / "analytics.json") << R"({"AppKay": ""})";
    log->Clear();
    EXPECT_EQ(RunMain({"--seconds", "0.5", "--data-dir", "$ROOT/data", "--config-dir", "$ROOT/settings"}).exitCode, 0);
    EXPECT_EQ(settingsFolder(), root / "settings");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Ads settings: unknown setting 'isShowBaner' is ignored"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Analytics settings: unknown setting 'AppKay' is ignored"));
}

// Folder and file names are outside text too: a line break or an escape
// sequence in one reaches the log escaped, never as a line of its own.
TEST_F(ProgramTest, NamesFromTheCommandLineReachTheLogEscaped) {
    WriteFile("script\x1b[2J.txt", "0 press W\n0.1 bogus\n");
    const Outcome outcome = RunMain({"--seconds", "0.5", "--data-dir", "$ROOT/da\nta", "--config-dir",
                                     "$ROOT/[error] forged", "--input", "$ROOT/script\x1b[2J.txt"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(log->Contains("[veltrane]: data folder " + (root / "da\\x0ata").string()));
    EXPECT_TRUE(log->Contains("[veltrane]: input script " + (root / "script\\x1b[2J.txt").string()));
    EXPECT_TRUE(log->Contains("script\\x1b[2J.txt line 2: unknown action 'bogus'"));
    for (const engine::LogEntry& entry : log->Entries())
        for (char c : entry.message) ASSERT_GE(static_cast<unsigned char>(c), 0x20) << entry.message;
}

// Settings and remote values that are FIFOs (nobody ever writes to them) are
// refused at once: the program starts, runs and ends as usual.
TEST_F(ProgramTest, SettingsAndRemoteValuesThatAreNotRegularFilesAreRefusedWithoutHoldingUpTheStart) {
    fs::create_directory(root / "settings");
    ASSERT_EQ(::mkfifo((root / "settings" / "ads.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((root / "remote.json").c_str(), 0600), 0);
    ASSERT_EQ(::setenv("VELTRANE_REMOTE_CONFIG", (root / "remote.json").c_str(), 1), 0);
    const Outcome outcome = RunMain({"--seconds", "3", "--data-dir", "$ROOT/data", "--config-dir", "$ROOT/settings"});
    ::unsetenv("VELTRANE_REMOTE_CONFIG");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "ads.json: it is not a regular file; the hub keeps its defaults"));
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "remote.json: it is not a regular file; no local values are used"));
    EXPECT_TRUE(log->Contains("Using default configuration values."));
    EXPECT_TRUE(log->Contains("[veltrane]: finished"));
}

// Stored preferences that are a FIFO are refused at once as well, and set
// aside: the consent screen asks again and the run ends as usual.
TEST_F(ProgramTest, StoredPreferencesThatAreNotARegularFileAreSetAsideWithoutHoldingUpTheStart) {
    fs::create_directory(dataDir);
    ASSERT_EQ(::mkfifo((dataDir / "prefs.json").c_str(), 0600), 0);
    const Outcome outcome = RunMain({"--seconds", "3", "--data-dir", "$ROOT/data"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "[Preferences]: cannot read " + (dataDir / "prefs.json").string() +
                                  " (it is not a regular file); it is kept as "));
    EXPECT_TRUE(log->Contains("AdsConsentFirstController: asking for consent to advertising"));
    EXPECT_TRUE(log->Contains("[veltrane]: finished"));
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dataDir))
        if (entry.path().filename().string().starts_with("prefs.json.unreadable-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_fifo(aside[0]));
}

// A quit from outside (either signal) or from the game itself: the focus is
// lost first, so the store writes the dirty record, and the run ends with 0.
TEST_F(ProgramTest, AQuitSignalOrTheGamesQuitKeepsADirtyRecordAndExitsCleanly) {
    const int causes[] = {SIGTERM, SIGINT, 0};
    for (int cause : causes) {
        SCOPED_TRACE(cause == 0 ? "the game quits" : app::QuitSignals::Name(cause));
        log->Clear();
        {
            app::Program program(Options(60));
            ASSERT_FALSE(program.Start().has_value());
            for (int i = 0; i < 30; ++i) ASSERT_TRUE(program.StepFrame());
            ASSERT_TRUE(SaveController::IsSaveLoaded());
            SaveController::GetSaveObject<SimpleIntSave>("quit-test")->SetValue(cause + 1);
            SaveController::MarkAsSaveIsRequired();

            if (cause == 0) {
                engine::Application::Quit();
            } else {
                std::raise(cause);  // runs the handler at once, on this thread
            }
            int framesAfter = 0;
            while (program.StepFrame()) ++framesAfter;
            EXPECT_EQ(framesAfter, 0) << "the quit is seen before the next frame";
            EXPECT_EQ(program.Finish(), 0);
        }
        if (cause != 0) {
            EXPECT_TRUE(
                log->Contains(std::string("[veltrane]: ") + app::QuitSignals::Name(cause) + " received; quitting"));
        }
        EXPECT_TRUE(log->Contains("[Save Controller]: Game is saved!"));
        EXPECT_TRUE(log->Contains("[veltrane]: quit"));
        EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

        // The next run reads the record back.
        ResetProcess();
        app::Program next(Options(60));
        ASSERT_FALSE(next.Start().has_value());
        ASSERT_TRUE(next.StepFrame());
        ASSERT_TRUE(SaveController::IsSaveLoaded());
        EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("quit-test")->Value(), cause + 1);
        next.Finish();
        ResetProcess();
    }
}

TEST_F(ProgramTest, ASecondQuitSignalEndsTheProcessAtOnce) {
    EXPECT_EXIT(
        {
            app::QuitSignals signals;
            std::raise(SIGTERM);
            if (app::QuitSignals::Received() != SIGTERM) std::_Exit(3);
            std::raise(SIGINT);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
}

// The player starts at the demo world's spawn point, (0, 0, -8), and wakes
// up first: W held during the wake-up moves nothing. Two seconds of W at 5
// units per second then walk it nearly ten units north, and the log says
// where it came to stand.
TEST_F(ProgramTest, HoldingWForTwoSecondsWalksThePlayerNorthAndTheLogSaysWhereItStands) {
    WriteFile("walk-north.txt", std::string(kIntoTheGame) + "1 hold W 1.5\n3.3 hold W 2\n");
    const Outcome outcome =
        RunMain({"--seconds", GameSeconds(7.5), "--data-dir", "$ROOT/data", "--input", "$ROOT/walk-north.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    ASSERT_NE(text.find("[WorldController]: player spawned at (0, 0, -8)"), std::string::npos) << text;
    EXPECT_NE(text.find("[PlayerGraphics]: the player wakes up"), std::string::npos) << text;
    const std::string stands = "[PlayerBehavior]: the player stands at (";
    const size_t at = text.find(stands);
    ASSERT_NE(at, std::string::npos) << text;
    float x = 0, y = 0, z = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + stands.size(), "%f, %f, %f", &x, &y, &z), 3);
    EXPECT_NEAR(x, 0.0f, 0.01f);
    EXPECT_NEAR(z, -8.0f + 9.4f, 0.3f) << "two seconds at 5 per second, less the speeding up";
}

TEST_F(ProgramTest, APlayerWhoStaysOutsideAtNightIsStruckDownByTheCreatureAndRespawnsAtTheSpawnPoint) {
    WriteFile("into-the-game.txt", kIntoTheGame);
    const Outcome outcome =
        RunMain({"--seconds", GameSeconds(110), "--data-dir", "$ROOT/data", "--input", "$ROOT/into-the-game.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const size_t night = text.find("[Analytics]: event night_time");
    const size_t hunt = text.find("[EnemyAI]: the night creature hunts the player");
    const size_t strike = text.find("[PlayerBehavior]: the player takes 10 damage, health 90/100");
    const size_t death = text.find("[PlayerBehavior]: the player died at");
    const size_t respawn = text.find("[PlayerBehavior]: the player respawns at (0.00, 0.10, -8.00)");
    ASSERT_NE(night, std::string::npos) << text;
    ASSERT_NE(respawn, std::string::npos) << text;
    EXPECT_LT(night, hunt);
    EXPECT_LT(hunt, strike);
    EXPECT_LT(strike, death);
    EXPECT_LT(death, respawn);
    EXPECT_NE(text.find("[Analytics]: event day_time", death), std::string::npos) << "the death brings the day back";
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0) << text;
}

// From a fresh data folder: the consent screen waits for its OK, then the
// splash, the start-up screen, the main menu with its music, play, the loading
// panel and the game scene with its world. The next run, with consent stored,
// goes straight to the splash and on the same way.
TEST_F(ProgramTest, TheScenesLeadFromTheConsentThroughTheMenuIntoTheGameAndConsentIsAskedOnce) {
    WriteFile("play.txt", std::string(kIntoTheGame) + "1 click 130 1820\n");
    const std::vector<std::string> intoTheGame = {
        "AdsConsentFirstController: loading the next scene",
        "[Analytics]: event mainmenu_start",
        "[Mainmenu]: the main menu is up",
        "[Mainmenu]: play",
        "[Analytics]: event play_clicked",
        "[Loading]: loading scene 'Game'",
        "[WorldController]: loading world 'world_1' (scene 'World 1 [Full Demo]')",
        "TimerAd: the next ad break in 150 s",
        "[WorldController]: player spawned at (0, 0, -8)",
        "RewardedVideoAdz: asking for a rewarded video",
    };
    std::vector<std::string> first = {
        "AdsConsentFirstController: asking for consent to advertising",
        "AdsConsentFirstController: consent given; showing the splash",
        "Adapter: OfflineMobileAdsAdapter is initialized.",
    };
    first.insert(first.end(), intoTheGame.begin(), intoTheGame.end());
    Outcome outcome = RunMain({"--seconds", GameSeconds(2), "--data-dir", "$ROOT/data", "--input", "$ROOT/play.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    std::string text = LogText();
    EXPECT_TRUE(testing_support::AppearInOrder(text, first));
    EXPECT_EQ(text.find("[InputScript]"), std::string::npos) << "every line applied";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    log->Clear();
    outcome = RunMain({"--seconds", GameSeconds(1), "--data-dir", "$ROOT/data", "--input", "$ROOT/play.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    text = LogText();
    std::vector<std::string> next = {"AdsConsentFirstController: consent is stored; showing the splash"};
    next.insert(next.end(), intoTheGame.begin(), intoTheGame.end());
    EXPECT_TRUE(testing_support::AppearInOrder(text, next));
    EXPECT_EQ(text.find("asking for consent"), std::string::npos) << text;
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// Screens that freeze the game keep the taps from the buttons below them:
// the ad break's panel (forced ads on, a break 5 s into the game) and the
// pause page, each over "Watch ad", whose rewarded bar would set the game
// running. Once each screen is gone the button answers.
TEST_F(ProgramTest, TheAdBreakAndThePausePageKeepTheButtonsBelowThemFromSettingTheGameRunning) {
    const fs::path scripts = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts";
    const std::string asking = "RewardedVideoAdz: asking for a rewarded video";
    const std::string breakOpens = "AdLoadingManager: the ad break panel is open; the game is paused";
    auto count = [&](const std::string& message) {
        int n = 0;
        for (const engine::LogEntry& entry : log->Entries()) n += entry.message == message;
        return n;
    };
    {
        SCOPED_TRACE("the ad break");
        const fs::path values = fs::path(VELTRANE_SOURCE_DIR) / "config" / "remote-config.short-break.json";
        ASSERT_EQ(::setenv("VELTRANE_REMOTE_CONFIG", values.c_str(), 1), 0);
        const Outcome outcome = RunMain({"--seconds", GameSeconds(14), "--data-dir", "$ROOT/data", "--input",
                                         (scripts / "ad-break-taps.txt").string()});
        ::unsetenv("VELTRANE_REMOTE_CONFIG");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
        const std::string text = LogText();
        ASSERT_TRUE(testing_support::AppearInOrder(text, {"Remove00000", breakOpens, asking}));
        EXPECT_EQ(count(breakOpens), 1) << "the game stayed frozen\n" << text;
        EXPECT_EQ(count(asking), 1) << text;
        EXPECT_EQ(text.find("[UIPause]: the game is paused"), std::string::npos) << text;
    }
    log->Clear();
    fs::remove_all(dataDir);
    {
        SCOPED_TRACE("the pause page");
        const Outcome outcome = RunMain({"--seconds", GameSeconds(11), "--data-dir", "$ROOT/data", "--input",
                                         (scripts / "pause-covers-watch-ad.txt").string()});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
        const std::string text = LogText();
        EXPECT_TRUE(testing_support::AppearInOrder(
            text, {"[UIPause]: the game is paused", "[UIPause]: the game goes on", asking}));
        EXPECT_EQ(count(asking), 1) << text;
    }
}

// Home from the game twice: each time the menu comes back, its new music
// object goes and the first one plays on, and the menu's music button pauses
// that one.
TEST_F(ProgramTest, MenuToGameAndBackTwiceKeepsOneMusicObject) {
    const std::string homeFromTheGame = "3 click 800 1840\n4 click 540 860\nafter scene Mainmenu\n";
    app::ProgramOptions options = Options(kGameStartSeconds + 30);
    options.inputScript = WriteFile("twice.txt",
                                    std::string(kIntoTheGame) + homeFromTheGame + "0.5 play\nafter scene Game\n" +
                                        homeFromTheGame + "1 click 960 1800\n");
    app::Program program(options);
    ASSERT_FALSE(program.Start().has_value());
    engine::Ref<BackgroundMusic> first;
    size_t mostAtOnce = 0;
    while (program.StepFrame()) {
        const std::vector<BackgroundMusic*> music = engine::Engine::Current().FindObjectsOfType<BackgroundMusic>(true);
        if (!first && !music.empty()) first = music.front();
        // A copy lives from its menu's build until the end of that frame.
        mostAtOnce = std::max(mostAtOnce, music.size());
    }
    const std::vector<BackgroundMusic*> music = engine::Engine::Current().FindObjectsOfType<BackgroundMusic>(true);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music.front(), first.get()) << "the first one survives";
    EXPECT_EQ(BackgroundMusic::BGM.get(), first.get());
    EXPECT_LE(mostAtOnce, 2u);
    EXPECT_EQ(first->gameObject()->scene(), engine::Engine::Current().persistentScene());
    const auto* source = first->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPaused()) << "the menu's button paused the music that plays";
    EXPECT_EQ(program.Finish(), 0);
    auto count = [&](const std::string& message) {
        int n = 0;
        for (const engine::LogEntry& entry : log->Entries()) n += entry.message == message;
        return n;
    };
    EXPECT_EQ(count("[Mainmenu]: the main menu is up"), 3);
    EXPECT_EQ(count("[BackgroundMusic]: the music plays on; this copy goes"), 2);
    EXPECT_TRUE(log->Contains("[MusicOnOff]: music off"));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// The demo road walks the player to the grove's first tree, which it chops
// down; it then walks round the stump, and every piece of wood the tree threw
// ends up in the inventory, on top of what the player carried before.
TEST_F(ProgramTest, TheMainRoadChopsATreeDownAndTheInventoryHoldsAllItsWood) {
    const fs::path road = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt";
    const Outcome outcome =
        RunMain({"--seconds", GameSeconds(78), "--data-dir", "$ROOT/data", "--input", road.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const std::string drops = "[ResourceSource]: Tree 1 drops ";
    const size_t firstDrop = text.find(drops);
    const size_t emptied = text.find("[ResourceSource]: Tree 1 is emptied");
    ASSERT_NE(firstDrop, std::string::npos) << text;
    ASSERT_NE(emptied, std::string::npos) << text;

    int thrown = 0;
    for (size_t at = firstDrop; at != std::string::npos; at = text.find(drops, at + 1))
        thrown += std::atoi(text.c_str() + at + drops.size());
    EXPECT_EQ(thrown, content::TreeBuilder::kWood) << "the whole tree, stage by stage";

    // The wood of the load lines "[Player]: carrying n/m (Wood w)".
    const std::string load = "[Player]: carrying ";
    auto woodAt = [&](size_t at) {
        const size_t line = text.find('\n', at);
        const size_t wood = text.find("Wood ", at);
        return wood < line ? std::atoi(text.c_str() + wood + 5) : 0;
    };
    const size_t before = text.rfind(load, firstDrop);
    const size_t last = text.rfind(load);
    ASSERT_NE(before, std::string::npos);
    ASSERT_GT(last, emptied);
    EXPECT_EQ(woodAt(last) - woodAt(before), content::TreeBuilder::kWood) << text.substr(before);
    EXPECT_NE(text.find("[Floating Text]: Floating \"+1 <sprite name=Wood>\""), std::string::npos)
        << "the count rises over the player";
    EXPECT_NE(text.find("[Energy]: Berries eaten"), std::string::npos);
    EXPECT_EQ(text.find("[Player]: +1 <sprite name=Berries>"), std::string::npos) << "food shows no count of its own";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// The road's fight, in the daylight before the first night of the second
// game scene: with a full load of wood the player walks onto the land north
// of the clearing, where a skeleton rises at the eastern post, chases and
// strikes it, falls to the axe and drops its stone; the player still brings
// all its wood to the fire.
TEST_F(ProgramTest, TheRoadFightsASkeletonOnTheNorthLandInDaylightAndKeepsItsWoodForTheFire) {
    const fs::path road = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt";
    const Outcome outcome = RunMain({"--seconds", "215", "--data-dir", "$ROOT/data", "--input", road.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const size_t restart = text.find("[GamePanelController]: home to the main menu");
    ASSERT_NE(restart, std::string::npos) << text;
    const std::vector<std::string> inOrder = {
        "[Player]: carrying 20/20 (Wood 20)",
        "[EnemySpawnPoint]: Skeleton Post 2 spawned Skeleton",
        "[Skeleton]: Skeleton",
        " chases the player",
        " strikes the player",
        "[PlayerBehavior]: the player takes 10 damage, health 90/100",
        "[Enemy]: Skeleton",
        " dies",
        "drops 3 Stone",
        "drops 4 Stone",
        "Player wood: 20",
        "[Fireplace]: the camp fire burns 100 s",
        "[Analytics]: event night_time",
    };
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder, restart));
    EXPECT_EQ(text.find("Skeleton Post 1 spawned"), std::string::npos) << "the western post stays out of reach";
    EXPECT_EQ(text.find("[PlayerBehavior]: the player died"), std::string::npos);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// The night of the road: the game scene that started afresh after the trip
// to the main menu has its first night after the player has fed the fire with
// a full load, and the player lives through it in the fire's area.
TEST_F(ProgramTest, TheRoadFeedsTheFireBeforeNightfallAndThePlayerSurvivesTheNightInItsArea) {
    const fs::path road = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt";
    const Outcome outcome = RunMain({"--seconds", "300", "--data-dir", "$ROOT/data", "--input", road.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const size_t restart = text.find("[GamePanelController]: home to the main menu");
    ASSERT_NE(restart, std::string::npos) << text;
    const size_t fed = text.find("[Fireplace]: the camp fire burns", restart);
    ASSERT_NE(fed, std::string::npos) << text;
    EXPECT_EQ(text.find("[Analytics]: event night_time", restart), text.find("[Analytics]: event night_time", fed))
        << "fed before the night";
    const std::vector<std::string> inOrder = {
        "[Analytics]: event night_time",
        "[EnemyAI]: the night creature wanders; the player is safe at the burning camp fire",
        "[TorchSystem]: the torch is lit",
        "[TorchSystem]: the torch goes out",
        "[EnemyAI]: the night creature hunts the player",
        "[EnemyAI]: the night creature wanders; the player is safe at the burning camp fire",
        "[Analytics]: event day_time",
    };
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder, fed));
    EXPECT_EQ(text.find("[PlayerBehavior]: the player died"), std::string::npos) << "it lives through the night";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// Standing by the stump with its wood: the pause page with the sound off and
// on again, then the inventory page, where two of the fourteen pieces are sold
// for coins.
TEST_F(ProgramTest, TheMainRoadPausesTheGameAndSellsItsWoodAtTheInventoryPage) {
    const fs::path road = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt";
    const Outcome outcome =
        RunMain({"--seconds", GameSeconds(90), "--data-dir", "$ROOT/data", "--input", road.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    size_t at = 0;
    for (const char* line :
         {"[CurrenciesUIController]: the Wood panel joins the strip", "[UIPause]: the game is paused",
          "[UIPause]: sound off", "[UIPause]: sound on", "[UIPause]: the game goes on",
          "[InventoryUIPage]: the inventory is open with 1 rows", "[InventoryUIPage]: sold 2 Wood for 4 coins"}) {
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << text.substr(at);
        at = found;
    }
    // How many of the pieces are picked up before the pause or while the page
    // is open depends on where they land, which is drawn at random.
    const size_t carried = text.rfind("[Player]: carrying ", at);
    ASSERT_NE(carried, std::string::npos);
    EXPECT_NE(text.find("(Wood ", carried), std::string::npos) << "wood carried when it is sold";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

}  // namespace

// The demo road as far as the raft: into the tent and out through both of its
// doors, onto the jetty, "continue", and the island loads; the game then goes
// to the background (which saves). The next run starts on the island.
TEST_F(ProgramTest, TheRoadGoesThroughTheTentAndOnTheRaftToTheIslandWhereTheNextRunStarts) {
    std::ifstream shipped(fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt");
    std::string road, line;
    double lastTime = 0;
    bool atTheJetty = false;
    while (std::getline(shipped, line)) {
        road += line + "\n";
        atTheJetty = atTheJetty || line.find("onto the jetty") != std::string::npos;
        if (atTheJetty && line.find("click") != std::string::npos) {
            lastTime = std::stod(line);
            break;
        }
    }
    ASSERT_GT(lastTime, 0.0) << "the road clicks continue on the jetty";
    road += std::to_string(lastTime + 2.0) + " focus lost\n";
    WriteFile("to-the-island.txt", road);
    const std::string seconds = GameSeconds(lastTime + 2.5);
    Outcome outcome = RunMain({"--seconds", seconds, "--data-dir", "$ROOT/data", "--input", "$ROOT/to-the-island.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    std::string text = LogText();
    const std::vector<std::string> inOrder = {
        "[SubworldHandler]: the player is inside 'Tent'",
        "[SubworldHandler]: the player is back in 'World 1 [Full Demo]'",
        "[SubworldHandler]: the player is inside 'Tent'",
        "[SubworldHandler]: the player is back in 'World 1 [Full Demo]'",
        "[UIWorldChangePopUp]: asks to go on to the next world",
        "[UIWorldChangePopUp]: continue",
        "[WorldChangeRaftBehavior]: the raft pushes off",
        "[WorldController]: unloading world 'world_1'",
        "[WorldController]: loading world 'world_2'",
        "[WorldController]: player spawned at (0, 0, -4)",
    };
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    log->Clear();
    WriteFile("into-the-game.txt", kIntoTheGame);
    outcome = RunMain({"--seconds", GameSeconds(3), "--data-dir", "$ROOT/data", "--input", "$ROOT/into-the-game.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    text = LogText();
    EXPECT_NE(text.find("[WorldController]: loading world 'world_2'"), std::string::npos) << text;
    EXPECT_EQ(text.find("loading world 'world_1'"), std::string::npos) << text;
}

// The road on from the clearing's spawn point: the rock that wants a pickaxe
// says so and is left alone, the tree is chopped with the axe and its first
// hit costs energy, and the berry bushes are shaken bare-handed at the same
// price each.
TEST_F(ProgramTest, TheRoadShowsALockedToolAndSpendsEnergyOnTheToolsAtWork) {
    const Outcome outcome =
        RunMain({"--seconds", GameSeconds(62), "--data-dir", "$ROOT/data", "--input",
                 (fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const std::vector<std::string> inOrder = {
        "[Tools]: Pickaxe is required for this work",       "[Floating Text]: UnlockableTool \"Required!\"",
        "[Interaction]: Player starts Chopping with Axe",   "[Energy]: harvesting costs 5 (95 of 100 left)",
        "[Interaction]: Player starts Shaking bare-handed", "[Energy]: harvesting costs 5 (90 of 100 left)",
    };
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder));
    EXPECT_EQ(text.find("starts Mining"), std::string::npos) << "no swing at the rock without the pickaxe";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// The pickaxe is earned with the sawmill's carrier; at the end of the road,
// respawned after the night, the player mines the first rock with it and
// carries its stone.
TEST_F(ProgramTest, TheRoadEarnsThePickaxeAndMinesARockWithItAtTheEnd) {
    const Outcome outcome =
        RunMain({"--seconds", "420", "--data-dir", "$ROOT/data", "--input",
                 (fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const size_t earned = text.find("[Missions]: m11 collected: tool Mining");
    ASSERT_NE(earned, std::string::npos);
    EXPECT_LT(text.find("[Tools]: Pickaxe is required for this work"), earned);
    EXPECT_EQ(text.find("[Interaction]: Player starts Mining", 0),
              text.find("[Interaction]: Player starts Mining", earned))
        << "no swing at a rock before the pickaxe";
    const std::vector<std::string> inOrder = {
        "[PlayerBehavior]: the player respawns at (0.00, 0.10, -8.00)",
        "[Interaction]: Player starts Mining with Pickaxe",
        "[ResourceSource]: Rock 1 drops 3 Stone",
        "[Player]: carrying 5/30 (Stone 5)",
    };
    EXPECT_TRUE(testing_support::AppearInOrder(text, inOrder, earned));
    EXPECT_EQ(text.find("[Tools]: Pickaxe is required for this work", earned), std::string::npos);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

namespace {

// The whole demo road: with the wood it gathered in the grove the player pays
// for the land north of the clearing, strikes its construction point until it
// stands, and walks onto the new ground; the game goes to the background,
// which saves. The next run finds the land open.
TEST_F(ProgramTest, TheRoadBuysTheNorthTileWithGatheredWoodAndTheNextRunFindsItOpen) {
    const fs::path road = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt";
    Outcome outcome = RunMain({"--seconds", "158", "--data-dir", "$ROOT/data", "--input", road.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    std::string text = LogText();
    const std::vector<std::string> inOrder = {
        "[ResourceSource]: Tree 1 is emptied",
        "[PurchasePoint]: tile_north got 1 Wood; 4 Wood to go",
        "[PurchasePoint]: tile_north is paid",
        "[Unlock]: tile_north is paid and waits for construction (0/3 hits)",
        "[ConstructionPoint]: tile_north hit 1/3",
        "[ConstructionPoint]: tile_north hit 3/3",
        "[Unlock]: tile_north opens",
        "[GroundTile]: tile_north is walkable; the navigation mesh is rebuilt",
    };
    size_t from = 0;
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder, from, &from));
    const std::string stands = "[PlayerBehavior]: the player stands at (";
    const size_t last = text.rfind(stands);
    ASSERT_GT(last, from) << "the player walks on after the tile opened\n" << text;
    float x = 0, y = 0, z = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + last + stands.size(), "%f, %f, %f", &x, &y, &z), 3);
    EXPECT_GT(z, 21.0f) << "on the new land, beyond the clearing's edge at 20";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    log->Clear();
    WriteFile("into-the-game.txt", kIntoTheGame);
    outcome = RunMain({"--seconds", GameSeconds(2), "--data-dir", "$ROOT/data", "--input", "$ROOT/into-the-game.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    text = LogText();
    EXPECT_NE(text.find("[Unlock]: tile_north is open"), std::string::npos) << text;
    EXPECT_NE(text.find("[Unlock]: tile_north_far waits for its price: 8 Wood, 4 Stone"), std::string::npos);
}

// The road's last stretch: the lumber yard and the sawmill bought with coins
// (each finishing its mission), the yard's wood carried into the sawmill and
// its planks collected.
TEST_F(ProgramTest, TheRoadBuysALumberYardAndASawmillAndCollectsThePlanksItMakes) {
    const Outcome outcome =
        RunMain({"--seconds", "330", "--data-dir", "$ROOT/data", "--input",
                 (fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const std::vector<std::string> inOrder = {
        "[Building]: lumber_yard opens",
        "[Missions]: m10 finished",
        "[Generator]: lumber_yard made 1 Wood",
        "[Player]: carrying",
        "[Building]: sawmill opens",
        "[Missions]: m11 finished",
        "[Converter]: sawmill made 1 Planks (1 ready)",
        "[Converter]: sawmill made 1 Planks (2 ready)",
    };
    size_t from = 0;
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder, from, &from));
    // The planks flew to the player: the sawmill's results drop back to one.
    EXPECT_NE(text.find("[Converter]: sawmill made 1 Planks (1 ready)", from), std::string::npos);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// Each worker is hired with its building: the gatherer with the lumber yard,
// the carrier with the sawmill, the cook with the jam kitchen. None is about
// before; each goes to work at once, the carrier feeds the sawmill, the cook
// the kitchen, and their work costs the player no energy.
TEST_F(ProgramTest, TheRoadHiresAWorkerWithEachBuildingAndTheyGoToWork) {
    const Outcome outcome =
        RunMain({"--seconds", "390", "--data-dir", "$ROOT/data", "--input",
                 (fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const size_t yard = text.find("[Building]: lumber_yard opens");
    ASSERT_NE(yard, std::string::npos);
    EXPECT_EQ(text.rfind("[Helper]:", yard), std::string::npos) << "nobody works before the road hires them";
    const std::vector<std::string> inOrder = {
        "[Helper]: gatherer unlocked",
        "[Helper]: gatherer takes a gathering task",
        "[Building]: sawmill opens",
        "[Helper]: carrier unlocked",
        "[Helper]: carrier takes a gathering task",
        "[ResourceSource]: Tree 7 drops 1 Wood",
        "[ResourceSource]: Tree 7 is emptied",
        "[Helper]: carrier takes a converter storing task",
        "[Converter]: sawmill made 1 Planks",
    };
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder, yard));
    EXPECT_EQ(text.find("[Energy]: harvesting costs", yard), std::string::npos) << "their work is not the player's";
    // The jam kitchen, paid where the clearing's chest stands, is built by the
    // storekeeper and comes with its cook, who shakes the berry bushes and
    // cooks the berries into jam.
    const std::vector<std::string> kitchen = {
        "[PurchasePoint]: jam_kitchen is paid",
        "[Helper]: storekeeper takes a building task",
        "[ConstructionPoint]: jam_kitchen hit 2/2",
        "[Building]: jam_kitchen opens",
        "[Helper]: cook unlocked",
        "[Helper]: cook takes a gathering task",
        "[Helper]: cook takes a converter storing task",
        "[Converter]: jam_kitchen made 1 Jam (1 ready)",
    };
    EXPECT_TRUE(testing_support::AppearInOrder(text, kitchen));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// After the sawmill: the upgrades button opens the page with a row per global
// upgrade, the capacity row's ad button grants its stage (the inventory holds
// 30 from then on), and the close button shuts the page.
TEST_F(ProgramTest, TheRoadOpensTheUpgradesPageAndTakesTheCapacityStageThroughItsAdButton) {
    const Outcome outcome =
        RunMain({"--seconds", "336", "--data-dir", "$ROOT/data", "--input",
                 (fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const std::vector<std::string> inOrder = {
        "[Converter]: sawmill made 1 Planks",
        "[UIGame]: the upgrades button is pressed",
        "[Upgrades]: Speed LVL 1, 10 <sprite name=Wood>",
        "[Upgrades]: Capacity LVL 1, 5 <sprite name=Wood>",
        "[Upgrades]: Gathering LVL 1, 15 <sprite name=Wood>",
        "[Upgrades]: Swimming LVL 1, 10 <sprite name=Wood>",
        "/30 (Planks",
        "Monetization module is missing!",
        "[Upgrades]: the upgrades page is closed",
    };
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder));
    // Without the speed row's 10 wood its buy button bought nothing.
    EXPECT_EQ(text.find("[Upgrades]: Speed bought"), std::string::npos);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// Past the sawmill and the upgrades page: the chest by the berry bushes
// opened, the mound west of them dug, fish caught off the pond's west shore
// until the place is fished out; the next run finds the chest and the mound
// gone.
TEST_F(ProgramTest, TheRoadOpensAChestDigsAMoundAndCatchesFishAndTheNextRunFindsThemGone) {
    const fs::path road = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt";
    Outcome outcome = RunMain({"--seconds", "365", "--data-dir", "$ROOT/data", "--input", road.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    std::string text = LogText();
    const std::vector<std::string> inOrder = {
        "[Chest]: chest_clearing opens",
        "[Chest]: chest_clearing drops 2 Stone",
        "[Interaction]: Player starts Digging with Shovel",
        "[Digging]: dig_clearing is dug",
        // What comes out (stone and fiber, or now and then a chest) is drawn
        // at random.
        "dig_clearing",
        "[Interaction]: Player starts Fishing with Fishing Rod",
        " gives 1 Fish",
        "[Energy]: Fish eaten, +20",
        " is fished out",
    };
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    // The focus change at the end of the road saved both records.
    log->Clear();
    WriteFile("into-the-game.txt", kIntoTheGame);
    outcome = RunMain({"--seconds", GameSeconds(2), "--data-dir", "$ROOT/data", "--input", "$ROOT/into-the-game.txt"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    text = LogText();
    EXPECT_NE(text.find("[Chest]: chest_clearing was opened before"), std::string::npos) << text;
    EXPECT_NE(text.find("[Digging]: dig_clearing was dug before"), std::string::npos) << text;
}

TEST_F(ProgramTest, TheRoadBuysTheRowboatRampAndBridgeWalksUpTheRampAndOverTheBridge) {
    const Outcome outcome =
        RunMain({"--seconds", "390", "--data-dir", "$ROOT/data", "--input",
                 (fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string text = LogText();
    const std::vector<std::string> inOrder = {
        "[Unlock]: tent is open",
        // Whichever of the two places has fish when the player comes.
        " is fished out",
        "[PurchasePoint]: rowboat is paid",
        "[Building]: rowboat opens",
        "[Building]: ramp opens",
        "[Building]: the navigation mesh is rebuilt around ramp",
        // On the plateau's top, a unit up, then off its south edge.
        ", 1.10, -12.",
        "[PlayerBehavior]: the player drops down a ledge",
        "[PurchasePoint]: bridge is paid",
        "[Building]: bridge opens",
        "[Building]: the navigation mesh is rebuilt around bridge",
        // South of the creek, having crossed on the deck.
        "[PlayerBehavior]: the player stands at (15.",
        ", -19.",
    };
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder));
    const size_t bridge = text.find("[Building]: bridge opens");
    EXPECT_EQ(text.find("the player swims", bridge), std::string::npos) << "over the creek dry-footed";
    // The rowboat brings its fisher, who fishes wherever the fish have moved.
    EXPECT_TRUE(testing_support::AppearInOrder(text,
                                               {"[Building]: rowboat opens", "[Helper]: fisher unlocked",
                                                "[Helper]: fisher takes a fishing task", " gives 1 Fish"}));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

}  // namespace
