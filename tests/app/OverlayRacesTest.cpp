// Deaths at the moments when the screen overlay already serves someone else:
// a passage into the tent, the tent's navigation rebuild behind the dark
// screen, and the ride to the next world. The player plays the shipped script
// content/scripts/overlay-races.txt; the test strikes the player down at each
// of those moments and checks that the game plays on.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/control/IControlBehavior.h"
#include "game/player/DamageSource.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/SubworldEntrance.h"
#include "game/world/SubworldHandler.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldChangeZoneBehavior.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/ProgramFixture.h"
#include "tests/fixtures/SceneFlow.h"

namespace {

namespace fs = std::filesystem;
using Veltrane::PlayerBehavior;
using Veltrane::WorldController;

// The script's last line walks in the clearing; a little after it the run ends.
constexpr double kRunSeconds = testing_support::kGameStartSeconds + 43.0;
// How long into the passage's and the ride's 0.3 s fades the strikes fall.
constexpr float kStrikeDelay = 0.1f;

class OverlayRacesTest : public testing_support::ProgramFixture {
protected:
    static void StrikeDown() {
        PlayerBehavior* player = WorldController::playerBehavior.get();
        ASSERT_NE(player, nullptr);
        ASSERT_FALSE(player->IsDead());
        player->TakeDamage(Veltrane::DamageSource(1000.0f, nullptr), player->transform()->position(), false);
        ASSERT_TRUE(player->IsDead());
    }
};

TEST_F(OverlayRacesTest, ThePlayerKilledDuringAPassageOrTheRideToTheNextWorldPlaysOn) {
    app::ProgramOptions options;
    options.dataDir = root / "data";
    options.seconds = kRunSeconds;
    options.inputScript = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "overlay-races.txt";
    app::Program program(options);
    ASSERT_FALSE(program.Start().has_value());

    engine::Ref<Veltrane::SubworldEntrance> entrance;
    std::vector<engine::Ref<Veltrane::WorldChangeZoneBehavior>> continued;
    bool entranceWasOpen = false;
    int passages = 0;
    double strikeAt = -1.0;
    bool awaitingRebuild = false;
    int rides = 0;
    // What the first death left once the player had had time to get up.
    bool checkedAfterFirstDeath = false;
    bool movementAfterFirstDeath = false;
    bool doorAfterFirstDeath = false;
    double firstStrike = -1.0;

    while (program.StepFrame()) {
        const double now = engine::Time::unscaledTimeAsDouble();
        Veltrane::WorldBehavior* world = WorldController::WorldBehavior();
        if (!entrance) entrance = engine::Engine::Current().FindObjectOfType<Veltrane::SubworldEntrance>();

        // A passage starts when the player's contact switches the door off.
        const engine::BoxCollider* door = entrance ? entrance->GetComponent<engine::BoxCollider>() : nullptr;
        const bool open = door != nullptr && door->enabled();
        if (entranceWasOpen && !open && door != nullptr) {
            ++passages;
            if (passages == 1) strikeAt = now + kStrikeDelay;
            if (passages == 2) awaitingRebuild = true;
        }
        entranceWasOpen = open;

        // Second passage: the screen is dark and the tent is being built, the
        // player not yet inside.
        PlayerBehavior* player = WorldController::playerBehavior.get();
        if (awaitingRebuild && world != nullptr && world->SubworldHandler().IsSubworldActive() && player != nullptr &&
            player->transform()->position().x < 100.0f) {
            awaitingRebuild = false;
            StrikeDown();
        }

        // A ride to the next world: "continue" disables the zone.
        for (Veltrane::WorldChangeZoneBehavior* zone :
             engine::Engine::Current().FindObjectsOfType<Veltrane::WorldChangeZoneBehavior>()) {
            if (zone->enabled() || std::find(continued.begin(), continued.end(), zone) != continued.end()) continue;
            continued.emplace_back(zone);
            ++rides;
            strikeAt = now + kStrikeDelay;
        }

        if (strikeAt >= 0.0 && now >= strikeAt) {
            strikeAt = -1.0;
            if (firstStrike < 0.0) firstStrike = now;
            StrikeDown();
        }

        if (firstStrike >= 0.0 && !checkedAfterFirstDeath && now >= firstStrike + 6.0) {
            checkedAfterFirstDeath = true;
            const Veltrane::IControlBehavior* control = Veltrane::Control::CurrentControl();
            movementAfterFirstDeath = control != nullptr && control->IsMovementControlActive();
            doorAfterFirstDeath = open;
        }
    }
    EXPECT_EQ(program.Finish(), 0);

    ASSERT_TRUE(checkedAfterFirstDeath);
    EXPECT_TRUE(movementAfterFirstDeath) << "movement returns after the death in the passage";
    EXPECT_TRUE(doorAfterFirstDeath) << "the tent's door opens again";
    EXPECT_EQ(passages, 2);
    EXPECT_EQ(rides, 2);

    const std::string text = LogText();
    const std::string respawn = "[PlayerBehavior]: the player respawns at (0.00, 0.10, -8.00)";
    const std::vector<std::string> inOrder = {
        "[PlayerBehavior]: the player died at",
        respawn,
        "[PlayerBehavior]: the player died at",
        respawn,
        "[UIWorldChangePopUp]: continue",
        "[PlayerBehavior]: the player died at",
        "[WorldController]: unloading world 'world_1'",
        "[WorldController]: loading world 'world_2'",
        "[WorldController]: player spawned at (0, 0, -4)",
        "[UIWorldChangePopUp]: continue",
        "[PlayerBehavior]: the player died at",
        "[Save Controller]: Game is saved!",
        "[WorldController]: unloading world 'world_2'",
        "[WorldController]: loading world 'world_1'",
        "[WorldController]: player spawned at (0, 0, -8)",
    };
    size_t backInTheClearing = 0;
    ASSERT_TRUE(testing_support::AppearInOrder(text, inOrder, 0, &backInTheClearing));
    EXPECT_NE(text.find("[PlayerBehavior]: the player stands at (0.00, 0.10, -3.", backInTheClearing),
              std::string::npos)
        << "the player walks north from the clearing's spawn point";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

}  // namespace
