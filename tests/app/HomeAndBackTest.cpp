// What the game keeps across its scenes, played through the program: the
// clearing, the island and the clearing again, home to the main menu and play
// once more. The day counter, the first world's barriers, the axe's look and
// the gamepad's buttons each follow the scene that is up.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/Program.h"
#include "content/game/GameScene.h"
#include "content/tools/AxeLook.h"
#include "content/worlds/DemoWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/control/UIGamepadButton.h"
#include "game/environment/DaySystem.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/ProgramFixture.h"
#include "tests/fixtures/SceneFlow.h"

namespace {

namespace fs = std::filesystem;
using Veltrane::UIGamepadButton;
using Veltrane::UIGamepadButtonTag;

constexpr const char* kBarriersMoved = "Barriers moved to World 1 [Full Demo]";
// Frames of a second at the program's default step.
constexpr int kSecond = 60;
constexpr int kWholeRun = std::numeric_limits<int>::max();

class HomeAndBackTest : public testing_support::ProgramFixture {
protected:
    bool Logged(const std::string& message) const { return log->Contains(message); }

    // Runs frames until `done` holds; false when the run ends first or
    // `frames` have run.
    static bool StepUntil(app::Program& program, int frames, const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame)
            if (frame == frames || !program.StepFrame()) return false;
        return true;
    }
    // The player presses a gamepad button for one frame.
    static void Press(app::Program& program, engine::GamepadButton button) {
        engine::Gamepad& gamepad = engine::InputSystem::Current().gamepad();
        gamepad.SetButton(button, true);
        program.StepFrame();
        gamepad.SetButton(button, false);
        program.StepFrame();
    }
};

TEST_F(HomeAndBackTest, TheDayTheBarriersTheAxeAndTheGamepadFollowTheSceneThatIsUp) {
    app::ProgramOptions options;
    options.dataDir = root / "data";
    options.seconds = 90;
    options.inputScript = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "home-and-back.txt";
    app::Program program(options);
    ASSERT_FALSE(program.Start().has_value());

    // On the island, with the gamepad picked up, its Start button pauses the
    // game through the in-game page's pause button, and B goes on.
    ASSERT_TRUE(StepUntil(program, kWholeRun, [&] {
        return Logged("loading world 'world_2'") && Logged("[Control]: input switched to Gamepad");
    })) << LogText();
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game);
    Press(program, engine::GamepadButton::Start);
    if (StepUntil(program, kSecond, [&] { return Logged("[UIPause]: the game is paused"); })) {
        // Once the page has come up.
        for (int frame = 0; frame < kSecond / 2; ++frame) ASSERT_TRUE(program.StepFrame());
        Press(program, engine::GamepadButton::East);
        EXPECT_TRUE(StepUntil(program, 4 * kSecond, [&] { return Logged("[UIPause]: the game goes on"); }));
    } else {
        ADD_FAILURE() << "the pause button ignored the gamepad";
    }

    // Home and play again: the clearing's third load, in the second game scene.
    ASSERT_TRUE(StepUntil(program, kWholeRun, [&] { return Count("[UIGame]: the in-game page is shown") == 2; }))
        << LogText();
    for (int frame = 0; frame < kSecond; ++frame) ASSERT_TRUE(program.StepFrame());

    engine::Engine& engine = program.engine();
    engine::Scene* game = engine.GetSceneByName(content::GameScene::kName);
    engine::Scene* world = engine.GetSceneByName(content::DemoWorld::kSceneName);
    ASSERT_TRUE(game != nullptr && world != nullptr);
    // What the player sees of the day counter is the new scene's.
    const engine::GameObject* dayText = engine::GameObject::Find("Day Text");
    ASSERT_TRUE(dayText != nullptr && dayText->scene() == game);
    EXPECT_EQ(dayText->GetComponent<engine::Text>()->text(), "Day 0");
    const engine::GameObject* stages = engine::GameObject::Find("Day Stages");
    ASSERT_TRUE(stages != nullptr && stages->scene() == game);
    std::vector<bool> active;
    for (int i = 0; i < stages->transform()->childCount(); ++i)
        active.push_back(stages->transform()->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(active, (std::vector<bool>{true, false, false})) << "only the first stage stands";
    ASSERT_TRUE(DaySystem::Instance);
    const engine::Ref<engine::GameObject>& barriers = DaySystem::Instance->Barriers;
    EXPECT_TRUE(barriers && barriers->scene() == world) << "the new scene's barriers are in the world";
    const content::AxeLook& look = content::AxeLook::Get();
    EXPECT_EQ(look.material.mainTexture(), &look.plain) << "the rewarded look went with the first game scene";
    EXPECT_EQ(program.Finish(), 0);

    const std::vector<std::string> inOrder = {
        kBarriersMoved,
        "✅ Reward Applied: Sprite 1 set!",
        "[UIWorldChangePopUp]: continue",
        "[WorldController]: loading world 'world_2' (scene 'World 2 [Island]')",
        "[UIPause]: the game is paused",
        "[UIPause]: the game goes on",
        "[UIWorldChangePopUp]: continue",
        "[WorldController]: loading world 'world_1' (scene 'World 1 [Full Demo]')",
        kBarriersMoved,
        "[GamePanelController]: home to the main menu",
        "[WorldController]: loading world 'world_1' (scene 'World 1 [Full Demo]')",
        "Environment Will Expand in 3 days (Day 3)",
        kBarriersMoved,
    };
    EXPECT_TRUE(testing_support::AppearInOrder(LogText(), inOrder));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

}  // namespace
