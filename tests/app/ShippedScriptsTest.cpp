// The shipped scripts that play one part of the game each, run as the README
// tells: the on-screen joystick (--control joystick), the gamepad on the pages
// (--control gamepad) and the ads on a network that fills (--ads fill). Each
// is checked through its log, in order, and through what it leaves behind.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/camera/SimpleCameraController.h"
#include "game/chests/ChestSave.h"
#include "game/core/currencies/Currency.h"
#include "game/core/save/KeyHash.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleBoolSave.h"
#include "game/missions/ReachLocationMission.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/UpgradeSavableObject.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/ProgramFixture.h"
#include "tests/fixtures/SceneFlow.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AppearInOrder;
using Veltrane::SaveController;

constexpr int kStartingCoins = 10;

class ShippedScriptsTest : public testing_support::ProgramFixture {
protected:
    void TearDown() override {
        ::unsetenv("VELTRANE_REMOTE_CONFIG");
        ::unsetenv("VELTRANE_ADS_CONFIG");
        reader.reset();
        ProgramFixture::TearDown();
    }

    app::ProgramOptions Options(const char* script, double seconds) const {
        app::ProgramOptions options;
        options.dataDir = root / "data";
        options.seconds = seconds;
        options.inputScript = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / script;
        return options;
    }
    // The program as its main runs it; `beforeTheEnd` looks at the game after
    // the last frame, while it is still there.
    int Run(app::ProgramOptions options, const std::function<void()>& beforeTheEnd = {}) {
        app::Program program(std::move(options));
        if (std::optional<int> failed = program.Start()) return *failed;
        while (program.StepFrame()) {
        }
        if (beforeTheEnd) beforeTheEnd();
        const int exitCode = program.Finish();
        engine::ResetRegistry::ResetAll();
        return exitCode;
    }

    // The id of the mission with this title, from its start line.
    std::string MissionTitled(const std::string& title) const {
        const std::string text = LogText();
        const size_t at = text.find(" started: " + title + "\n");
        if (at == std::string::npos) return {};
        const size_t begin = text.rfind("[Missions]: ", at);
        return text.substr(begin + 12, at - begin - 12);
    }
    // The coins the collected missions' log lines say they paid.
    int CoinsPaidByMissions() const {
        int coins = 0;
        std::istringstream lines(LogText());
        for (std::string line; std::getline(lines, line);) {
            const size_t at = line.find(" collected: +");
            if (line.starts_with("[Missions]: ") && at != std::string::npos && line.ends_with(" Coins"))
                coins += std::atoi(line.c_str() + at + 13);
        }
        return coins;
    }
    // Where the n-th "the player stands at" line (from 0) puts the player.
    bool StandsAt(size_t n, float& x, float& z) const {
        const std::string text = LogText();
        const std::string stands = "[PlayerBehavior]: the player stands at (";
        size_t at = text.find(stands);
        for (size_t i = 0; i < n && at != std::string::npos; ++i) at = text.find(stands, at + 1);
        float y = 0;
        return at != std::string::npos && std::sscanf(text.c_str() + at + stands.size(), "%f, %f, %f", &x, &y, &z) == 3;
    }

    // The save file of the data folder, read back through the save store.
    void LoadSaveFile() {
        reader = std::make_unique<engine::Engine>();
        engine::Application::SetDataPath(root / "data");
        SaveController::Initialise(false);
        ASSERT_TRUE(SaveController::IsSaveLoaded());
    }
    static int Amount(int currency) {
        return SaveController::GetSaveObject<Veltrane::Currency::Save>("currency:" + std::to_string(currency))->amount;
    }
    std::string FileText(const char* name) const {
        std::ifstream file(root / "data" / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static int Occurrences(const std::string& text, const std::string& part) {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    // The engine the save store and the preferences are read back under.
    std::unique_ptr<engine::Engine> reader;
};

// Up on the stick walks away from the camera; once a finger across the
// upper half has turned the camera a quarter, the same push walks a quarter
// to the right. The finger on the stick does not turn the camera itself.
TEST_F(ShippedScriptsTest, TheJoystickWalksWhereTheCameraLooksAndADragElsewhereTurnsTheCamera) {
    app::ProgramOptions options = Options("joystick.txt", testing_support::kGameStartSeconds + 13.5);
    options.boot.input = Veltrane::InputType::UIJoystick;
    float yaw = 0, pitch = 0;
    ASSERT_EQ(Run(options,
                  [&] {
                      ASSERT_NE(SimpleCameraController::instance.get(), nullptr);
                      yaw = SimpleCameraController::instance->yaw;
                      pitch = SimpleCameraController::instance->pitch;
                  }),
              0);
    const std::string text = LogText();
    ASSERT_TRUE(AppearInOrder(text,
                              {"[Control]: input type UIJoystick", "[WorldController]: player spawned at (0, 0, -8)",
                               "[Missions]: " + MissionTitled("Walk to the camp fire") + " collected: +"}));
    EXPECT_NEAR(yaw, 90.0f, 3.0f) << "450 pixels at 0.2 degrees each, less the finger's first frame";
    EXPECT_FLOAT_EQ(pitch, 20.0f) << "the upward pushes on the stick left the camera's pitch alone";

    float x = 0, z = 0;
    ASSERT_TRUE(StandsAt(0, x, z)) << text;
    EXPECT_NEAR(x, 0.0f, 0.05f);
    EXPECT_GT(z, -8.0f + 7.0f) << "north, away from the camera behind the player";
    const float northZ = z;
    ASSERT_TRUE(StandsAt(1, x, z)) << text;
    EXPECT_GT(x, 7.0f) << "east, where the turned camera looks";
    EXPECT_NEAR(z, northZ, 1.0f);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    LoadSaveFile();
    const std::string fire = MissionTitled("Walk to the camp fire");
    ASSERT_FALSE(fire.empty()) << text;
    EXPECT_EQ(SaveController::GetSaveObject<Veltrane::ReachLocationMission::Save>(
                  "worldworld_1 missionVeltrane.ReachLocationMission" + fire)
                  ->missionStage,
              Veltrane::Mission::Stage::Collected);
    EXPECT_EQ(Amount(0), kStartingCoins + CoinsPaidByMissions());
}

// The pause page, the gamepad prompt between two locked chests (the shoulder
// buttons pick one, Y pays for that one only), the upgrades page and the
// inventory page, each played by its buttons on the pad.
TEST_F(ShippedScriptsTest, TheGamepadPlaysThePausePageTheChestsPromptTheUpgradesAndTheInventory) {
    app::ProgramOptions options = Options("gamepad.txt", testing_support::kGameStartSeconds + 38);
    options.boot.input = Veltrane::InputType::Gamepad;
    ASSERT_EQ(Run(options), 0);
    const std::string text = LogText();
    EXPECT_TRUE(AppearInOrder(text,
                              {
                                  "[Control]: input type Gamepad",
                                  "[UIPause]: the game is paused",
                                  "[UIPause]: vibration on",
                                  "[UIPause]: vibration off",
                                  "[UIPause]: the game goes on",
                                  "[GamepadIndicatorUI]: Y: Open Chest (1 of 1)",
                                  "[GamepadIndicatorUI]: Y: Open Chest (1 of 2)",
                                  "[GamepadIndicatorUI]: Y: Open Chest (2 of 2)",
                                  "[GamepadIndicatorUI]: Y: Open Chest (1 of 2)",
                                  "[GamepadIndicatorUI]: Y: Open Chest (2 of 2)",
                                  "[Chest]: chest_pond_east is unlocked",
                                  "[GamepadIndicatorUI]: Y: Open Chest (1 of 1)",
                                  "[Chest]: chest_pond_east opens",
                                  "[Chest]: chest_pond is unlocked",
                                  "[Chest]: chest_pond opens",
                                  "[Perks]: the upgrades page lists 4 global upgrades",
                                  "[Upgrades]: Capacity bought for 5 Wood, now LVL 2",
                                  "[Upgrades]: the upgrades page is closed",
                                  "[InventoryUIPage]: the inventory is open with 2 rows",
                                  "[InventoryUIPage]: sold 1 Stone for 3 coins",
                              }));
    EXPECT_EQ(Occurrences(text, "[Chest]: chest_pond is unlocked"), 1);
    EXPECT_EQ(Occurrences(text, "[Chest]: chest_pond_east is unlocked"), 1)
        << "each Y pays for the selected chest only";
    EXPECT_EQ(Occurrences(text, "[InventoryUIPage]: sold "), 1) << "one A sells the selected row only";
    EXPECT_EQ(Occurrences(text, "[UIPause]: sound "), 0) << "the sound was selected, never switched";
    EXPECT_EQ(Occurrences(text, "[Control]: input switched to "), 0) << "the pad steered throughout";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    LoadSaveFile();
    EXPECT_TRUE(Veltrane::SaveRecord<Veltrane::ChestSave>("chest_pond")->IsOpened);
    EXPECT_TRUE(Veltrane::SaveRecord<Veltrane::ChestSave>("chest_pond_east")->IsOpened);
    EXPECT_FALSE(SaveController::GetSaveObject<Veltrane::SimpleBoolSave>("haptic")->Value());
    EXPECT_EQ(
        Veltrane::SaveRecord<Veltrane::UpgradeSavableObject>(
            Veltrane::KeyHash::Of(Veltrane::GlobalUpgradesController::SaveKey(Veltrane::GlobalUpgradeType::Capacity)))
            ->UpgradeLevel(),
        1);
    // The chests' 6 + 4 wood and 4 + 2 stone, less the capacity's 5 wood and
    // the stone sold; their prices, 8 and 4 coins, and the stone's 3.
    EXPECT_EQ(Amount(1), 5);
    EXPECT_EQ(Amount(2), 5);
    EXPECT_EQ(Amount(0), kStartingCoins + CoinsPaidByMissions() - 8 - 4 + 3);
}

// Every rewarded path of the game runs on ads that fill, and each ad's
// impression and click reach the analytics and attribution files.
TEST_F(ShippedScriptsTest, FilledAdsLightTheTorchChangeTheAxeReviveAndFillTheAdBreak) {
    // As from the source folder: the shipped settings, and forced ads on.
    const fs::path config = fs::path(VELTRANE_SOURCE_DIR) / "config";
    ASSERT_EQ(::setenv("VELTRANE_ADS_CONFIG", (config / "ads.json").c_str(), 1), 0);
    ASSERT_EQ(::setenv("VELTRANE_REMOTE_CONFIG", (config / "remote-config.example.json").c_str(), 1), 0);
    app::ProgramOptions options = Options("ads.txt", testing_support::kGameStartSeconds + 172);
    options.boot.adsFill = true;
    float timeScale = 0;
    ASSERT_EQ(Run(options, [&] { timeScale = engine::Time::timeScale(); }), 0);
    const std::string text = LogText();
    constexpr const char* kInterstitial = "[Ad network]: Interstitial ad shown to its end and tapped once";
    EXPECT_TRUE(AppearInOrder(text,
                              {
                                  "[veltrane]: the ads fill",
                                  "[Analytics]: event mainmenu_start",
                                  kInterstitial,
                                  "[Analytics]: event play_clicked",
                                  // the axe's zone
                                  kInterstitial,
                                  "Reward Applied: Sprite 1 set!",
                                  // two free lights, then one for an ad
                                  "[TorchSystem]: the torch is lit",
                                  "[TorchSystem]: the torch goes out",
                                  "[TorchSystem]: the torch is lit",
                                  "[TorchSystem]: the torch goes out",
                                  kInterstitial,
                                  "[TorchSystem]: the torch is lit",
                                  "RewardedVideoAdz: asking for a rewarded video",
                                  "[Ad network]: Rewarded ad shown to its end and tapped once",
                                  "Reward Game",
                                  "[PlayerBehavior]: the player died at",
                                  "[GamePanelController]: the revive panel is open",
                                  kInterstitial,
                                  "TimerAd: time for an ad break",
                                  "AdLoadingManager: the ad break panel is open; the game is paused",
                                  kInterstitial,
                              }));
    EXPECT_EQ(Occurrences(text, "[TorchSystem]: the torch is lit"), 3);
    EXPECT_EQ(Occurrences(text, "[Ad network]: no "), 0) << "every ad asked for was ready";
    EXPECT_FLOAT_EQ(timeScale, 1.0f) << "the ad break's interstitial has closed and the game goes on";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    // Six ads: the menu's, the axe's, the torch's, the rewarded video, the
    // revive panel's and the ad break's.
    const int shown = Occurrences(text, "[Ad network]: ");
    EXPECT_EQ(shown, 6);
    const std::string analytics = FileText("analytics.jsonl");
    const std::string attribution = FileText("attribution.jsonl");
    EXPECT_EQ(Occurrences(analytics, "\"event\":\"ad_impression\""), shown);
    EXPECT_EQ(Occurrences(attribution, "\"call\":\"TrackAdImpression\""), shown);
    EXPECT_EQ(Occurrences(attribution, "\"call\":\"TrackAdClick\""), shown);
    EXPECT_EQ(Occurrences(attribution, "\"ad_id\":\"stand-in-rewarded-interstitial\""), 2 * 3)
        << "the axe, the torch and the revive, each an impression and a click";
    EXPECT_NE(analytics.find("\"ad_format\":\"REWARDED\""), std::string::npos);

    // The stored preferences: the free lights are used up, and ads are on.
    reader = std::make_unique<engine::Engine>();
    engine::Application::SetDataPath(root / "data");
    EXPECT_EQ(engine::Preferences::GetInt("freeChance", -1), 2);
    EXPECT_EQ(engine::Preferences::GetInt("RemoveAds", -1), 0);
}

}  // namespace
