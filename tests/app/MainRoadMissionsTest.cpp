// The main road as a new player plays it: the demo world's missions are
// collected in the order of the road, the rewards land in the save file, and
// the next run goes on with the mission after the last one collected.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/core/currencies/Currency.h"
#include "game/core/save/SaveController.h"
#include "game/missions/BuildingMission.h"
#include "game/missions/CollectMission.h"
#include "game/missions/GroundUnlockMission.h"
#include "game/missions/HelperMission.h"
#include "game/missions/UpgradeMission.h"
#include "game/tools/UnlockableTool.h"
#include "game/tools/UnlockableToolSave.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/ProgramFixture.h"
#include "tests/fixtures/SceneFlow.h"

namespace {

namespace fs = std::filesystem;
using Veltrane::Mission;
using Veltrane::SaveController;

// Where the road's chain should stand once the player has gathered the wood
// for the fire; the road plays on beyond it.
constexpr double kRoadSeconds = 184.0;
constexpr int kStartingCoins = 10;
// The road sells two pieces of wood on the inventory page, at 2 coins each.
constexpr int kCoinsFromTheRoadsSale = 4;
const std::vector<std::string> kCollectedInOrder = {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"};
constexpr const char* kMissionKeyPrefix = "worldworld_1 mission";

class MainRoadMissionsTest : public testing_support::ProgramFixture {
protected:
    // The shipped road with the game sent to the background just before the
    // run ends, so that the save holds where it got to. The line goes first,
    // where times count from start-up.
    fs::path RoadSavedAt(double seconds) const {
        std::ifstream shipped(fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt");
        std::stringstream text;
        text << seconds - 0.5 << " focus lost\n" << shipped.rdbuf();
        const fs::path road = root / "road.txt";
        std::ofstream(road) << text.str();
        return road;
    }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log->Entries()) lines.push_back(entry.message);
        return lines;
    }

    // The ids of "[Missions]: <id> <what>" lines, in log order.
    std::vector<std::string> MissionsThat(const std::string& what) const {
        std::vector<std::string> ids;
        const std::string prefix = "[Missions]: ";
        for (const std::string& line : LogLines()) {
            if (!line.starts_with(prefix)) continue;
            const size_t space = line.find(' ', prefix.size());
            if (space == std::string::npos || line.compare(space + 1, what.size(), what) != 0) continue;
            ids.push_back(line.substr(prefix.size(), space - prefix.size()));
        }
        return ids;
    }

    // The log lines from the (last) start of mission `id` up to the next
    // mission start.
    std::vector<std::string> LinesOfMission(const std::string& id) const {
        std::vector<std::string> lines;
        bool inside = false;
        for (const std::string& line : LogLines()) {
            if (line.starts_with("[Missions]: ") && line.find(" started: ") != std::string::npos) {
                inside = line.starts_with("[Missions]: " + id + " started: ");
                if (inside) lines.clear();
            }
            if (inside) lines.push_back(line);
        }
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line == text; });
    }

    // The coins the collected missions' log lines say they paid.
    int CoinsPaidByMissions() const {
        int coins = 0;
        for (const std::string& line : LogLines()) {
            const size_t at = line.find(" collected: +");
            if (!line.starts_with("[Missions]: ") || at == std::string::npos) continue;
            const std::string reward = line.substr(at + 13);
            if (reward.ends_with(" Coins")) coins += std::atoi(reward.c_str());
        }
        return coins;
    }

    // The save file of the data folder, read back through the save store.
    void LoadSaveFile() {
        reader = std::make_unique<engine::Engine>();
        engine::Application::SetDataPath(root / "data");
        SaveController::Initialise(false);
        ASSERT_TRUE(SaveController::IsSaveLoaded());
    }
    template <class S>
    static Mission::Stage StoredStage(const std::string& className, const std::string& id) {
        return SaveController::GetSaveObject<S>(kMissionKeyPrefix + className + id)->missionStage;
    }

    // The engine the save store reads the file under, between the runs.
    std::unique_ptr<engine::Engine> reader;
};

TEST_F(MainRoadMissionsTest, TheRoadCollectsTheMissionsInOrderAndTheNextRunGoesOnFromTheSave) {
    const fs::path road = RoadSavedAt(kRoadSeconds);
    ASSERT_EQ(RunMain({"--seconds", std::to_string(kRoadSeconds), "--data-dir", (root / "data").string(), "--input",
                       road.string()}),
              0);
    const std::vector<std::string> collected = MissionsThat("collected:");
    ASSERT_GE(collected.size(), kCollectedInOrder.size());
    EXPECT_EQ(std::vector<std::string>(collected.begin(), collected.begin() + kCollectedInOrder.size()),
              kCollectedInOrder);
    EXPECT_EQ(MissionsThat("started:").back(), "m10") << "the lumber yard waits to be paid";
    const int coins = kStartingCoins + CoinsPaidByMissions();
    EXPECT_EQ(coins, 60);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    // Each mission puts up its guides, and the panel shows its progress.
    for (const std::string& id : kCollectedInOrder) {
        const std::vector<std::string> lines = LinesOfMission(id);
        const auto guide = [&](const char* kind) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.starts_with(kind); });
        };
        EXPECT_TRUE(guide("[Guidance]: a pointer stands over (")) << id;
        EXPECT_TRUE(guide("[Guidance]: an arrow leads the player to (")) << id;
        EXPECT_TRUE(guide("[Guidance]: a line leads the player to (")) << id;
        EXPECT_TRUE(guide("[Mission panel]: ")) << id;
    }
    const std::vector<std::string> wood = LinesOfMission("m6");
    EXPECT_TRUE(std::any_of(wood.begin(), wood.end(), [](const std::string& line) {
        return line.starts_with("[Guidance]: an arrow leads the player to (-12.0, 0.0, 6.0)");
    })) << "to the grove";
    EXPECT_TRUE(Has(wood, "[Mission panel]: Gather wood: 0/5 <sprite name=Wood>"));
    EXPECT_TRUE(Has(wood, "[Mission panel]: Gather wood: complete, 5 <sprite name=Coins>"));
    EXPECT_TRUE(Has(wood, "[Guidance]: the player is near (-12.0, 0.0, 6.0); the arrow hides"));
    EXPECT_TRUE(Has(LinesOfMission("m7"), "[Mission panel]: Open the land to the north: construction 1/3"));

    LoadSaveFile();
    EXPECT_EQ(StoredStage<Veltrane::CollectMission::Save>("Veltrane.CollectMission", "m8"), Mission::Stage::Collected);
    EXPECT_EQ(StoredStage<Veltrane::GroundUnlockMission::Save>("Veltrane.GroundUnlockMission", "m7"),
              Mission::Stage::Collected);
    EXPECT_EQ(StoredStage<Veltrane::BuildingMission::Save>("Veltrane.BuildingMission", "m10"), Mission::Stage::Active);
    EXPECT_EQ(SaveController::GetSaveObject<Veltrane::Currency::Save>("currency:0")->amount,
              coins + kCoinsFromTheRoadsSale);
    engine::ResetRegistry::ResetAll();
    reader.reset();

    log->Clear();
    const fs::path play = root / "play.txt";
    std::ofstream(play) << testing_support::kIntoTheGame;
    ASSERT_EQ(RunMain({"--seconds", std::to_string(testing_support::kGameStartSeconds + 6), "--data-dir",
                       (root / "data").string(), "--input", play.string()}),
              0);
    EXPECT_EQ(MissionsThat("started:"), std::vector<std::string>{"m10"}) << "no collected mission starts again";
    EXPECT_TRUE(MissionsThat("collected:").empty());
}

// The second morning of the road: hiring the sawmill's carrier earns the
// pickaxe on the reward pop-up; the next missions ask for the capacity
// upgrade, then for the storage, whose plot shows only with that mission's
// reward and whose own reward is claimed on the pop-up too, then for the
// storage's capacity upgrade, bought on the upgrades page; the storage's
// worker fills it with stone. Back after a quarter of an hour, the storage
// has filled half its free room.
TEST_F(MainRoadMissionsTest, TheSecondMorningEarnsThePickaxeBuildsTheStorageAndTheNextRunFindsItFilledForTheTimeAway) {
    constexpr double kSeconds = 385.0;
    const auto start = engine::Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56);
    engine::Clock::SetFixedUtc(start);
    const fs::path road = RoadSavedAt(kSeconds);
    ASSERT_EQ(RunMain({"--seconds", std::to_string(kSeconds), "--data-dir", (root / "data").string(), "--input",
                       road.string()}),
              0);
    const std::string text = LogText();
    // Back from the island the camera shows the grove, and the player walks
    // on afterwards.
    EXPECT_TRUE(testing_support::AppearInOrder(text,
                                               {
                                                   "[Missions]: m6 started: Gather wood",
                                                   "[PreviewCamera]: shows the player a target",
                                                   "[Tools]: Pickaxe is required for this work",
                                               }));
    const std::vector<std::string> inOrder = {
        "[Missions]: m10 collected: +5 Coins",
        "[Missions]: m11 started: Hire a carrier at the sawmill",
        "[Helper]: carrier unlocked",
        "[Missions]: m11 finished",
        "[Missions]: reward pop-up: YOU UNLOCKED Pickaxe",
        "[Missions]: m11 collected: tool Mining",
        "[Missions]: m12 started: Carry more",
        "[UIGame]: the upgrades button is pressed",
        "[Missions]: m12 finished",
        "[Missions]: m12 collected: +5 Coins",
        "[Missions]: m13 started: Build the storage",
        "[Mission panel]: Build the storage: needs 3 <sprite name=Coins>",
        "[PurchasePoint]: storage_plot is paid",
        "[Building]: storage_plot opens",
        "[Missions]: m13 finished",
        "[Storage]: Planks Pile shows 1 of 12",
        "[Missions]: reward pop-up: YOU UNLOCKED A storage for planks and stone",
        "[Missions]: m13 collected: unlock",
        "[Missions]: m14 started: Make the storage bigger",
        "[Upgrades]: Storage capacity LVL 1, 10 <sprite name=Coins>",
        "[Missions]: m14 finished",
        "[Upgrades]: Storage capacity bought for 10 Coins, now LVL 2",
        "[Missions]: m14 collected: +5 Coins",
        "[Missions]: m9 started: Open the land to the east",
    };
    EXPECT_TRUE(testing_support::AppearInOrder(text, inOrder));
    // The storage comes with the storekeeper, who builds the jam kitchen
    // first, then mines and brings the stone in; with the capacity doubled,
    // the same three planks make half the pile.
    EXPECT_TRUE(testing_support::AppearInOrder(text,
                                               {
                                                   "[Building]: storage_plot opens",
                                                   "[Helper]: storekeeper unlocked",
                                                   "[Storage]: Planks Pile shows 2 of 12",
                                                   "[Upgrades]: Storage capacity bought for 10 Coins",
                                                   "[Helper]: storekeeper takes a storing task",
                                                   "[Storage]: Planks Pile shows 1 of 12",
                                                   "[Storage]: Stone Pile shows 1 of 12",
                                               }));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    LoadSaveFile();
    EXPECT_EQ(StoredStage<Veltrane::HelperMission::Save>("Veltrane.HelperMission", "m11"), Mission::Stage::Collected);
    EXPECT_EQ(StoredStage<Veltrane::UpgradeMission::Save>("Veltrane.UpgradeMission", "m12"), Mission::Stage::Collected);
    EXPECT_EQ(StoredStage<Veltrane::BuildingMission::Save>("Veltrane.BuildingMission", "m13"),
              Mission::Stage::Collected);
    EXPECT_EQ(StoredStage<Veltrane::UpgradeMission::Save>("Veltrane.UpgradeMission", "m14"), Mission::Stage::Collected);
    EXPECT_TRUE(SaveController::GetSaveObject<Veltrane::UnlockableToolSave>(
                    Veltrane::UnlockableTool::SaveKey(Veltrane::InteractionAnimationType::Mining))
                    ->IsUnlocked);
    engine::ResetRegistry::ResetAll();
    reader.reset();

    // The road leaves three planks and the storekeeper's six stone in the
    // storage's 40 places; 15 of the 30 minutes that fill it fill half the
    // other 31, 15.5 rounded to the even 16.
    log->Clear();
    engine::Clock::SetFixedUtc(start + std::chrono::minutes(15));
    const fs::path play = root / "play.txt";
    std::ofstream(play) << testing_support::kIntoTheGame;
    ASSERT_EQ(RunMain({"--seconds", std::to_string(testing_support::kGameStartSeconds + 6), "--data-dir",
                       (root / "data").string(), "--input", play.string()}),
              0);
    EXPECT_TRUE(
        testing_support::AppearInOrder(LogText(),
                                       {"[Storage]: Planks Pile shows 1 of 12", "[Storage]: Stone Pile shows 2 of 12",
                                        "[Storage]: storage_plot filled up with 16 resources while the player was away",
                                        "[Unlock]: storage_plot is open"}));
    EXPECT_EQ(MissionsThat("started:"), std::vector<std::string>{"m9"});
}

}  // namespace
