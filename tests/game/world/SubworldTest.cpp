// Sub-worlds: walking through an entrance into a tent behind the overlay and
// back out through its exits, the preset and the bend of the world each
// passage leaves behind, leaving at once on death, and a passage that meets a
// rebuild already under way.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/worlds/elements/SubworldBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/control/Control.h"
#include "game/control/KeyboardControl.h"
#include "game/core/curvature/CurvatureManager.h"
#include "game/core/curvature/CurvatureSceneOverride.h"
#include "game/core/ui/DummyOverlayPanel.h"
#include "game/core/ui/Overlay.h"
#include "game/environment/EnvironmentController.h"
#include "game/environment/EnvironmentPresetsDatabase.h"
#include "game/navigation/NavMeshController.h"
#include "game/player/DamageSource.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/SubworldBehavior.h"
#include "game/world/SubworldEntrance.h"
#include "game/world/SubworldExit.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/GameFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// The world's ground is 12 x 12 around the origin; the tent lies far off.
constexpr Vector3 kEntrance{4.0f, 0.0f, -3.0f};
// Three units from the door's centre, whose trigger reaches only half a unit that way, so a player
// put here does not touch it.
constexpr Vector3 kEntranceExitPoint{4.0f, 0.0f, 0.0f};
// The tent's floor is 8 x 8, so it covers x from 96 to 104 and z from -4 to 4, and the points
// inside it below are world positions, not offsets.
constexpr Vector3 kTent{100.0f, 0.0f, 0.0f};
constexpr Vector3 kTentSpawn{100.0f, 0.0f, -1.0f};
// Differs from the tent's own spawn point in both x and z, so a check on the position tells which
// of the two was used.
constexpr Vector3 kOverrideSpawn{101.0f, 0.0f, 1.0f};
constexpr Vector3 kPlainExit{103.0f, 0.0f, 0.0f};
constexpr Vector3 kOverrideExit{100.0f, 0.0f, 3.0f};
// Away from the entrance's exit point, for the same reason.
constexpr Vector3 kOverrideExitPoint{-3.0f, 0.0f, -3.0f};
constexpr CurveData kWorldCurve{1.0f, 2.0f, 3.0f, 4.0f};
constexpr CurveData kTentCurve{0.0f, 0.0f, 0.0f, 0.0f};

// SetUp only stores the callbacks that build the controllers and the world; they run when Start
// loads the game. The two flags are read during that build, so a test has to set them before
// Start.
class SubworldTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        world.type = EnvironmentPresetType::World1;
        tent.type = EnvironmentPresetType::Tent;
        presets.presets = {&world, &tent};
        addControllers = [this](engine::GameObject& holder) {
            AddAllControllers(holder);
            // AddAllControllers has to run first, since this uses the controller it adds.
            holder.GetComponent<EnvironmentController>()->database = &presets;
            holder.AddComponent<CurvatureManager>();
        };
        buildWorldA = [this](content::WorldBuilder& builder) { BuildWorld(builder); };
        inputHolder = engine::GameObject::Create("[Input]");
        // The input holder is made before the game loads its scenes and has to live through those
        // loads.
        engine->KeepAcrossLoads(inputHolder);
    }

    void BuildWorld(content::WorldBuilder& builder) {
        // Without this component the world has no bend of its own, and the curvature manager's
        // data applies in it.
        if (worldHasCurve) {
            auto* curve = builder.Root().gameObject()->AddComponent<CurvatureSceneOverride>();
            curve->data = kWorldCurve;
            builder.Root().curveOverride = curve;
        }
        content::SubworldBuilder subworld(builder, "Tent", kTent, {8.0f, 8.0f});
        SubworldBehavior& root = subworld.Root();
        root.environmentPresetType = EnvironmentPresetType::Tent;
        auto* curve = root.gameObject()->AddComponent<CurvatureSceneOverride>();
        curve->data = kTentCurve;
        root.curveOverride = curve;
        subworld.SetSpawnPoint(kTentSpawn);
        subworld.AddExit("Plain Exit", kPlainExit, {1.0f, 2.0f, 2.0f});
        engine::GameObject* ownPoint = engine::GameObject::Create("Own Exit Point", builder.Root().transform());
        ownPoint->transform()->setPosition(kOverrideExitPoint);
        // The last argument gives this exit a point of its own. The plain exit has none and leads
        // to the exit point of the entrance.
        subworld.AddExit("Override Exit", kOverrideExit, {2.0f, 2.0f, 1.0f}, ownPoint->transform());

        engine::GameObject* door = engine::GameObject::Create("Entrance", builder.Root().transform());
        door->transform()->setPosition(kEntrance);
        // The trigger is added before the entrance component, which later switches it off and on
        // during a passage.
        door->AddComponent<engine::BoxCollider>()->setIsTrigger(true);
        door->GetComponent<engine::BoxCollider>()->setSize({2.0f, 2.0f, 1.0f});
        engine::GameObject* exitPoint = engine::GameObject::Create("Entrance Exit Point", builder.Root().transform());
        exitPoint->transform()->setPosition(kEntranceExitPoint);
        entrance = door->AddComponent<SubworldEntrance>();
        entrance->subworldBehavior = &root;
        entrance->exitSpawnPoint = exitPoint->transform();
        // The point inside is made only when asked for; otherwise the player arrives at the tent's
        // spawn point.
        if (overrideSpawnPoint) {
            engine::GameObject* inside = engine::GameObject::Create("Inside Point", root.transform());
            inside->transform()->setPosition(kOverrideSpawn);
            entrance->overrideSubworldSpawnPoint = true;
            entrance->subworldSpawnPointOverride = inside->transform();
        }
    }

    // The listeners go on after the load, because the handler and the entrance belong to the world
    // it builds. Each one writes a word to the journal, whose order then shows the order of
    // events.
    void Start() {
        LoadGameAndWorld();
        Control::Initialise(InputType::Keyboard, nullptr);
        inputHolder->AddComponent<KeyboardControl>()->Initialise();
        engine->Step(kFrame);
        SubworldHandler& handler = Handler();
        handler.OnSubworldEnetered.Add([] { Journal().push_back("entered"); });
        handler.OnSubworldLeft.Add([] { Journal().push_back("left"); });
        Entrance().SubworldEntered.Add([] { Journal().push_back("stepped in"); });
    }

    static SubworldHandler& Handler() { return WorldController::WorldBehavior()->SubworldHandler(); }
    // The one sub-world the fixture builds; at() throws if the handler has not registered it.
    static SubworldBehavior& Tent() { return *Handler().subworlds.at(0); }
    SubworldEntrance& Entrance() const { return *entrance; }
    static SubworldExit& Exit(const char* name) {
        for (const auto& exit : Tent().Exits())
            if (exit->gameObject()->name() == name) return *exit;
        // A wrong name ends the test with a message instead of handing back a reference to
        // nothing.
        throw std::runtime_error(std::string("no exit ") + name);
    }
    static Vector3 PlayerAt() { return PlayerBehavior::Position(); }
    static bool MovementOn() { return Control::CurrentControl()->IsMovementControlActive(); }
    static float OverlayAlpha() {
        auto* panel = dynamic_cast<DummyOverlayPanel*>(Overlay::OverlayPanel());
        // No overlay panel or no image on it reads as 0, the same as an uncovered screen.
        return panel != nullptr && panel->Image() != nullptr ? panel->Image()->color().a : 0.0f;
    }
    static CurveData CurveInForce() { return CurvatureManager::Instance()->CurveData(); }
    static EnvironmentPresetType PresetInForce() { return EnvironmentController::CurrentPreset()->type; }
    // Stands the player in a trigger; the next physics step sees it.
    void StepInto(Vector3 point) {
        // The tests look at the outcome as soon as this returns, so the contact has to be noticed
        // within these two frames.
        WorldController::playerBehavior->Warp(point);
        engine->Step(kFrame);
        engine->Step(kFrame);
    }
    static bool Happened(const std::string& entry) { return JournalIndex(entry) >= 0; }
    // Ends with the player inside, the overlay gone and the journal empty, so whatever a test
    // finds in the journal afterwards comes from its own later steps.
    void EnterTent() {
        StepInto(kEntrance);
        ASSERT_TRUE(StepUntil([] { return Happened("entered"); }));
        RunSeconds(0.4f);
        Journal().clear();
    }
    // Compares the place on the ground to a thousandth; the height is not checked.
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    EnvironmentPreset world{"World"};
    EnvironmentPreset tent{"Tent"};
    EnvironmentPresetsDatabase presets{"Presets"};
    bool worldHasCurve = false;
    bool overrideSpawnPoint = false;
    engine::GameObject* inputHolder = nullptr;
    engine::Ref<SubworldEntrance> entrance;
};

TEST_F(SubworldTest, EnteringCoversTheScreenPlacesThePlayerInsideAndGivesInputBackOnceUncovered) {
    for (bool withOverride : {false, true}) {
        SCOPED_TRACE(withOverride ? "the entrance's own point inside" : "the tent's spawn point");
        // The framework has already called SetUp once, so each round takes that down and sets up
        // again. The flag goes in after SetUp and before Start, which builds the world from it.
        TearDown();
        SetUp();
        overrideSpawnPoint = withOverride;
        Start();
        ASSERT_EQ(Handler().subworlds.size(), 1u);
        EXPECT_TRUE(Tent().IsSubworld());
        EXPECT_EQ(Tent().linkedWorld.get(), WorldController::WorldBehavior());
        EXPECT_EQ(PresetInForce(), EnvironmentPresetType::World1);

        StepInto(kEntrance);
        // Read after StepInto's two frames, so the real contact can lie up to two frames earlier.
        // The check on the overlay's duration allows for them.
        const double contact = engine->clocks().unscaledTime;
        EXPECT_TRUE(Happened("stepped in"));
        EXPECT_FALSE(Entrance().BoxCollider()->enabled()) << "the door closes behind the player";
        EXPECT_FALSE(MovementOn());
        EXPECT_FALSE(Handler().IsSubworldActive()) << "nothing moves until the screen is covered";

        double enteredAt = 0;
        // Takes the time inside the event itself, not after the stepping that waits for it.
        Handler().OnSubworldEnetered.Add([&] { enteredAt = engine->clocks().unscaledTime; });
        ASSERT_TRUE(StepUntil([] { return Happened("entered"); }));
        EXPECT_GE(enteredAt - contact, SubworldHandler::kOverlayDuration - 2 * kFrame);
        // The player, the preset and the bend have all changed by now, and the screen is still
        // fully covered.
        EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f);
        ExpectNear(PlayerAt(), withOverride ? kOverrideSpawn : kTentSpawn);
        EXPECT_EQ(Handler().ActiveSubworld(), &Tent());
        EXPECT_EQ(PresetInForce(), EnvironmentPresetType::Tent);
        EXPECT_EQ(CurveInForce(), kTentCurve);
        // The tent's navigation surface is registered only while the player is in there; the exit
        // test checks that it is gone again.
        EXPECT_NE(std::find(NavMeshController::Surfaces().begin(), NavMeshController::Surfaces().end(),
                            Tent().NavMeshSurface()),
                  NavMeshController::Surfaces().end());
        EXPECT_FALSE(MovementOn()) << "input waits for the overlay to go";

        // Stops two frames short of the overlay's duration, with input still off. The three frames
        // after it end one frame past the duration, and input must be back by then.
        RunSeconds(SubworldHandler::kOverlayDuration - 2 * kFrame);
        EXPECT_FALSE(MovementOn());
        RunSeconds(3 * kFrame);
        EXPECT_TRUE(MovementOn());
        EXPECT_TRUE(Entrance().BoxCollider()->enabled());
        EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
        ExpectNear(PlayerAt(), withOverride ? kOverrideSpawn : kTentSpawn);
    }
}

TEST_F(SubworldTest, AnExitLeadsBackToTheEntrancesPointOrToItsOwnAndRestoresTheWorld) {
    struct Case {
        const char* exit;
        bool worldHasCurve;
        Vector3 comesOutAt;
    };
    // The two exits differ in where they lead. The third case repeats the plain exit in a world
    // with its own bend, to see that bend return and not the manager's default.
    for (const Case& c :
         {Case{"Plain Exit", false, kEntranceExitPoint}, Case{"Override Exit", false, kOverrideExitPoint},
          Case{"Plain Exit", true, kEntranceExitPoint}}) {
        SCOPED_TRACE(std::string(c.exit) + (c.worldHasCurve ? ", the world bends its own way" : ""));
        TearDown();
        SetUp();
        worldHasCurve = c.worldHasCurve;
        Start();
        EnterTent();
        SubworldExit& exit = Exit(c.exit);

        StepInto(exit.transform()->position());
        // The exit closes on contact just as the door does, and opens again once the passage is
        // over.
        EXPECT_FALSE(exit.BoxCollider()->enabled());
        EXPECT_FALSE(MovementOn());
        ASSERT_TRUE(StepUntil([] { return Happened("left"); }));
        ExpectNear(PlayerAt(), c.comesOutAt);
        EXPECT_FALSE(Handler().IsSubworldActive());
        EXPECT_EQ(PresetInForce(), EnvironmentPresetType::World1);
        // The world's own curve if it has one, otherwise the data the manager holds.
        EXPECT_EQ(CurveInForce(), c.worldHasCurve ? kWorldCurve : CurvatureManager::Instance()->data);
        EXPECT_EQ(std::find(NavMeshController::Surfaces().begin(), NavMeshController::Surfaces().end(),
                            Tent().NavMeshSurface()),
                  NavMeshController::Surfaces().end());

        RunSeconds(SubworldHandler::kOverlayDuration + 2 * kFrame);
        EXPECT_TRUE(MovementOn());
        EXPECT_TRUE(exit.BoxCollider()->enabled());
        EXPECT_TRUE(Entrance().BoxCollider()->enabled());
        // The journal was emptied inside the tent, so an entry here would mean a second passage
        // in. The player now stands three units from the door, clear of its trigger.
        EXPECT_FALSE(Happened("entered")) << "coming out beside the door does not go back in";
    }
}

TEST_F(SubworldTest, DyingInsideLeavesAtOnceWithoutOverlayOrMove) {
    worldHasCurve = true;
    Start();
    // Called with no sub-world active, this must pass without an event.
    Handler().DisableSubworld();
    EXPECT_FALSE(Happened("left")) << "nothing to leave from outside";

    EnterTent();
    // Leaving this way switches the preset, the bend and the active sub-world but does not move
    // the player; the position is kept to compare.
    const Vector3 inside = PlayerAt();
    Handler().DisableSubworld();
    EXPECT_TRUE(Happened("left"));
    EXPECT_FALSE(Handler().IsSubworldActive());
    EXPECT_EQ(PresetInForce(), EnvironmentPresetType::World1);
    EXPECT_EQ(CurveInForce(), kWorldCurve);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
    ExpectNear(PlayerAt(), inside);
    // Waits a while longer, so that an overlay started late would show as well.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
}

TEST_F(SubworldTest, ThePlayerKilledInsideRespawnsInTheWorld) {
    Start();
    EnterTent();
    PlayerBehavior& player = *WorldController::playerBehavior;
    // Damage equal to the full health, which kills in one blow.
    player.TakeDamage(DamageSource(player.Health()->MaxHealth(), nullptr), PlayerAt(), false);
    // Nothing in the test calls for the exit; it follows from the death.
    ASSERT_TRUE(StepUntil([] { return Happened("left"); }));
    EXPECT_FALSE(Handler().IsSubworldActive());
    EXPECT_EQ(PresetInForce(), EnvironmentPresetType::World1);
    EXPECT_EQ(CurveInForce(), CurvatureManager::Instance()->data);
    // The world's spawn point, not the point beside the door that an exit would lead to.
    ExpectNear(PlayerAt(), WorldController::WorldBehavior()->SpawnPoint()->position());
    EXPECT_FALSE(player.IsDead());
}

// Killed on the way in, the player respawns outside and can walk and use the
// door again, whichever of the passage's moments the death meets.
TEST_F(SubworldTest, ThePlayerKilledDuringThePassageInRespawnsOutsideAndCanGoInAgain) {
    // The second and third moments kill at the same point of the passage. They differ in how long
    // the rebuild goes on afterwards: in the third it is still running when the player is alive
    // again.
    enum class Moment { WhileTheScreenDarkens, WhileTheMeshIsBuilt, WhileALongRebuildOutlastsTheDeath };
    const std::pair<Moment, const char*> moments[] = {
        {Moment::WhileTheScreenDarkens, "killed while the screen darkens"},
        {Moment::WhileTheMeshIsBuilt, "killed while the tent's mesh is built"},
        {Moment::WhileALongRebuildOutlastsTheDeath, "killed while a rebuild runs on past the respawn"},
    };
    for (const auto& [moment, what] : moments) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        Start();
        PlayerBehavior& player = *WorldController::playerBehavior;
        const Vector3 spawn = WorldController::WorldBehavior()->SpawnPoint()->position();
        StepInto(kEntrance);
        if (moment == Moment::WhileTheScreenDarkens) {
            RunSeconds(0.1f);
            ASSERT_LT(OverlayAlpha(), 1.0f);
        } else {
            // The tent counts as active before the player is moved: its mesh is built first. The
            // player is still near the door, far below x = 50, while the tent lies at 100.
            ASSERT_TRUE(StepUntil([] { return Handler().IsSubworldActive(); }));
            ASSERT_TRUE(NavMeshController::IsRecalculating());
            ASSERT_LT(PlayerAt().x, 50.0f) << "not yet inside";
        }
        player.TakeDamage(DamageSource(player.Health()->MaxHealth(), nullptr), PlayerAt(), false);
        ASSERT_TRUE(player.IsDead());

        if (moment == Moment::WhileALongRebuildOutlastsTheDeath) {
            // Buildings keep opening: the rebuild runs on past the respawn.
            for (int frame = 0; frame < 2.6f / kFrame; ++frame) {
                // Asking again on each frame keeps the rebuild from finishing for 2.6 seconds,
                // long enough for the respawn to come first.
                NavMeshController::CalculateNavMesh();
                engine->Step(kFrame);
            }
            EXPECT_FALSE(player.IsDead());
            // The player is alive but can't walk yet, since input comes back only with the end of
            // the passage.
            EXPECT_FALSE(MovementOn()) << "the passage has not ended yet";
        }
        // No more rebuilds are asked for, so the passage can run out. It must not then carry the
        // player into the tent or leave the overlay up.
        RunSeconds(3.0f);
        EXPECT_FALSE(player.IsDead());
        ExpectNear(PlayerAt(), spawn);
        EXPECT_FALSE(Handler().IsSubworldActive());
        EXPECT_EQ(PresetInForce(), EnvironmentPresetType::World1);
        EXPECT_TRUE(MovementOn());
        EXPECT_TRUE(Entrance().BoxCollider()->enabled());
        EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);

        // Emptied so that only a new passage can supply the "entered" waited for below.
        Journal().clear();
        // Stands beside the door first, so that the next step into it is a new contact.
        StepInto(kEntranceExitPoint);
        StepInto(kEntrance);
        EXPECT_TRUE(StepUntil([] { return Happened("entered"); })) << "the door takes the player in again";
    }
}

// Killed on the way out, the player respawns at the spawn point, not at the
// door the passage was heading for.
TEST_F(SubworldTest, ThePlayerKilledWhileALongRebuildTakesItOutStaysAtTheSpawnPoint) {
    Start();
    EnterTent();
    PlayerBehavior& player = *WorldController::playerBehavior;
    StepInto(Exit("Plain Exit").transform()->position());
    // Waits until the way out has reached its rebuild, so the death falls into the middle of the
    // passage.
    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsRecalculating(); }));
    player.TakeDamage(DamageSource(player.Health()->MaxHealth(), nullptr), PlayerAt(), false);
    for (int frame = 0; frame < 2.6f / kFrame; ++frame) {
        NavMeshController::CalculateNavMesh();
        engine->Step(kFrame);
    }
    // The passage still finishes and reports leaving, although the player has been placed
    // elsewhere in the meantime.
    ASSERT_TRUE(StepUntil([] { return Happened("left"); }));
    RunSeconds(1.0f);
    ExpectNear(PlayerAt(), WorldController::WorldBehavior()->SpawnPoint()->position());
    EXPECT_EQ(PresetInForce(), EnvironmentPresetType::World1);
    EXPECT_TRUE(MovementOn());
    // The exit that was closed on contact must open again even though the passage was cut across
    // by a death.
    EXPECT_TRUE(Exit("Plain Exit").BoxCollider()->enabled());
}

TEST_F(SubworldTest, OnlyThePlayerGoesInAndAnUnarmedEntranceTakesOneContactToArm) {
    Start();
    engine::GameObject* crate = engine::GameObject::Create("Crate", engine->GetSceneByName(kWorldAScene));
    // A solid box of half a unit, set well inside the door's trigger, so it does touch; the
    // entrance has to ignore it because it is not the player.
    crate->AddComponent<engine::BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
    crate->transform()->setPosition(kEntrance + Vector3{0.0f, 0.5f, 0.0f});
    RunSeconds(0.2f);
    EXPECT_FALSE(Happened("stepped in"));
    EXPECT_TRUE(Entrance().BoxCollider()->enabled());
    // Out of the way, so the rest of the test is about the player alone.
    crate->transform()->setPosition({-5.0f, 0.0f, -5.0f});

    // With this flag off, a contact only switches it on and starts no passage.
    Entrance().FirstTimeEnabled = false;
    StepInto(kEntrance);
    EXPECT_TRUE(Entrance().FirstTimeEnabled) << "the first contact arms it";
    RunSeconds(0.5f);
    EXPECT_FALSE(Happened("stepped in"));
    EXPECT_FALSE(Handler().IsSubworldActive());

    // The player has to leave the trigger and come back: standing in it for half a second after
    // arming did not start anything.
    StepInto(kEntranceExitPoint);
    StepInto(kEntrance);
    EXPECT_TRUE(Happened("stepped in"));
    EXPECT_TRUE(StepUntil([] { return Happened("entered"); }));
}

TEST_F(SubworldTest, APassageRightAfterAnUnlockWaitsForThatRebuildAndStillEnds) {
    Start();
    // A building opens just as the player walks in: its rebuild is under way
    // when the passage asks for one.
    bool unlockRebuilt = false;
    // This event comes after the tent becomes active and before the passage asks for its own
    // rebuild, so the passage finds one already running.
    Tent().SubworldActivated.Add([&] {
        NavMeshController::CalculateNavMesh([&] { unlockRebuilt = true; });
        EXPECT_TRUE(NavMeshController::IsRecalculating());
        Journal().push_back("unlock");
    });
    StepInto(kEntrance);
    ASSERT_TRUE(StepUntil([] { return Happened("entered"); })) << "the passage stalled behind the overlay";
    // The earlier rebuild keeps its own callback: it has been called by the time the passage ends,
    // not dropped in favour of the later request.
    EXPECT_TRUE(unlockRebuilt);
    EXPECT_LT(JournalIndex("unlock"), JournalIndex("entered"));
    ExpectNear(PlayerAt(), kTentSpawn);
    // The overlay must also clear and input return on time after the wait, as in a passage that
    // met no other rebuild.
    RunSeconds(SubworldHandler::kOverlayDuration + 2 * kFrame);
    EXPECT_TRUE(MovementOn());
    EXPECT_TRUE(Entrance().BoxCollider()->enabled());
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
}

}  // namespace
