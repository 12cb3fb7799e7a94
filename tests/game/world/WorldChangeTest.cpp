// World change: the pop-up a zone opens, going on to the next world at once
// or after the raft's ride (and the switch saved as the current world),
// staying, a zone whose index names no world, and how passages and zones come
// and go with their ground.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/worlds/elements/SubworldBuilder.h"
#include "content/worlds/elements/WorldChangeZoneBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/save/SaveController.h"
#include "game/core/ui/DummyOverlayPanel.h"
#include "game/core/ui/Overlay.h"
#include "game/core/ui/UIController.h"
#include "game/navigation/NavMeshController.h"
#include "game/pages/UIGame.h"
#include "game/player/DamageSource.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/GroundAppearance.h"
#include "game/world/SubworldEntrance.h"
#include "game/world/SubworldExit.h"
#include "game/world/WorldChangeRaftBehavior.h"
#include "game/world/WorldChangeZoneBehavior.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/GameFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// The player is warped to the zone's own origin to touch it and to kAway to leave it. The two
// points share y and z and lie 7 units apart along x, so kAway must stay outside the zone's
// contact area for the test of a second contact to mean anything.
constexpr Vector3 kZone{4.0f, 0.0f, -3.0f};
constexpr Vector3 kAway{-3.0f, 0.0f, -3.0f};

// Tests change worldIndex and withRaft in the gap between SetUp and Start. The zone is built only
// when the world loads, so a value set after Start has no effect on it.
class WorldChangeTest : public testing_support::GameFixture {
protected:
    // The closure reads the members through this when it runs, not when it is assigned, which is
    // why a test can still pick the raft or another index afterwards.
    void SetUp() override {
        GameFixture::SetUp();
        buildWorldA = [this](content::WorldBuilder& world) {
            zone = content::WorldChangeZoneBuilder::Build(world, "Zone", kZone, worldIndex, withRaft);
        };
    }

    // The in-game page's pop-up, as the game scene lays it out.
    void AttachPopUp() {
        // The root carries the fade group and the backdrop button, while only the child panel is
        // scaled. Shrinking the panel therefore leaves the backdrop at full size.
        UIGame* page = UIController::GetPage<UIGame>();
        UIWorldChangePopUp& popUp = page->WorldTransitionPopUp();
        engine::GameObject* root = engine::GameObject::Create("World Change Pop Up", page->transform());
        engine::RectTransform::Of(*root)->StretchToParent();
        popUp.fadeAnimation = UIFadeAnimation(root->AddComponent<engine::CanvasGroup>());
        popUp.bigExitButton = root->AddComponent<engine::Button>();
        engine::GameObject* panel = engine::GameObject::Create("Panel Back", root->transform());
        popUp.panelBackScaleAnimation = UIScaleAnimation(engine::RectTransform::Of(*panel));
        auto button = [&](const char* name) {
            return engine::GameObject::Create(name, panel->transform())->AddComponent<engine::Button>();
        };
        popUp.continueButton = button("Continue");
        popUp.exitButton = button("Exit");
        popUp.panelObject = root;
        // The root is switched off and every widget is assigned before Initialise runs, so the
        // pop-up starts closed and has its buttons when it is set up.
        root->SetActive(false);
        popUp.Initialise(*page);
    }

    // The order matters: loading runs buildWorldA, which fills in the zone, and brings up the page
    // that AttachPopUp looks for. Subscribing to the zone's event any earlier would go through an
    // empty reference.
    void Start() {
        LoadGameAndWorld();
        AttachPopUp();
        engine->Step(kFrame);
        zone.zone->OnWorldChangeZoneEntered.Add([this] {
            Journal().push_back("zone entered");
            zoneEnteredAt = engine->clocks().unscaledTime;
        });
    }

    static UIWorldChangePopUp& PopUp() { return UIController::GetPage<UIGame>()->WorldTransitionPopUp(); }
    // Two frames pass after the warp, and callers expect the zone to have noticed the contact by
    // the time this returns.
    void StepInto(Vector3 point) {
        WorldController::playerBehavior->Warp(point);
        engine->Step(kFrame);
        engine->Step(kFrame);
    }
    static engine::Transform& PanelBack() { return *PopUp().panelBackScaleAnimation.RectTransform()->transform(); }

    // Index 1 leads to world B, as the scene checks after a switch show.
    int worldIndex = 1;
    bool withRaft = false;
    content::WorldChangeZoneBuilder::Zone zone;
    // A negative value means the zone's event has not been raised. It is stamped from the unscaled
    // clock, the same one the tests read when pressing continue, so the two can be subtracted.
    double zoneEnteredAt = -1;
};

TEST_F(WorldChangeTest, ContinueLoadsTheNextWorldAndRecordsItAsCurrent) {
    Start();
    StepInto(kZone);
    EXPECT_TRUE(PopUp().IsShown());
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Popup);
    // One frame past the scale time lets the opening animation finish before full opacity is
    // expected.
    RunSeconds(UIWorldChangePopUp::kScaleDuration + kFrame);
    EXPECT_FLOAT_EQ(PopUp().fadeAnimation.CanvasGroup()->alpha(), 1.0f);
    EXPECT_FALSE(log->Contains("unloading world")) << "nothing happens until the player answers";

    // No frame is stepped between this reading and the checks below, so exact equality with
    // zoneEnteredAt proves the event was raised inside the button's own callback.
    const double pressed = engine->clocks().unscaledTime;
    PopUp().continueButton->onClick.Invoke();
    EXPECT_FALSE(PopUp().IsShown());
    EXPECT_FLOAT_EQ(PopUp().fadeAnimation.CanvasGroup()->alpha(), 0.0f) << "gone at once";
    EXPECT_EQ(PanelBack().localScale(), Vector3::zero());
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game)
        << "the in-game page, still up, answers the gamepad again";
    // The zone is disabled as soon as the answer is given, so the same contact cannot ask again
    // while the switch is under way.
    EXPECT_FALSE(zone.zone->enabled());
    EXPECT_DOUBLE_EQ(zoneEnteredAt, pressed) << "without a raft the next world loads at once";

    RunSeconds(1.0f);
    // The old scene leaves and the new one arrives over several frames. Waiting for the navigation
    // mesh as well means the scenes are checked once the next world is ready to walk on.
    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    EXPECT_NE(engine->GetSceneByName(kWorldBScene), nullptr);
    EXPECT_EQ(engine->GetSceneByName(kWorldAScene), nullptr);
    EXPECT_TRUE(log->Contains("[Save Controller]: Game is saved!"));
    EXPECT_EQ(WorldController::worldGlobalSave->worldID, kWorldB) << "the next save keeps it";
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game);
}

TEST_F(WorldChangeTest, TheRaftSeatsThePlayerAndTheNextWorldLoadsWhenItHasPushedOff) {
    withRaft = true;
    Start();
    StepInto(kZone);
    ASSERT_TRUE(PopUp().IsShown());
    const double pressed = engine->clocks().unscaledTime;
    PopUp().continueButton->onClick.Invoke();

    PlayerBehavior& player = *WorldController::playerBehavior;
    EXPECT_FALSE(player.enabled());
    // The player becomes a child of the raft's holder with no offset and unit scale, so it sits
    // exactly on the seat and is carried along as the raft moves.
    EXPECT_EQ(player.transform()->parent(), zone.raft->playerHolderTransform.get());
    EXPECT_EQ(player.transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(player.transform()->localScale(), Vector3::one());
    EXPECT_TRUE(player.PlayerGraphics()->Animator()->IsInState(0, WorldChangeRaftBehavior::kSittingState));
    EXPECT_TRUE(zone.raft->RaftAnimator()->IsInState(0, WorldChangeRaftBehavior::kMoveState));
    EXPECT_TRUE(zone.raft->splashParticleSystem->isPlaying());
    EXPECT_FALSE(zone.zone->enabled());
    // Continue has been pressed, yet the event must still be outstanding: with a raft it waits for
    // worldChangeEventDelay.
    EXPECT_LT(zoneEnteredAt, 0.0);

    // The wait stops two frames short of the delay to show that the event does not come early. The
    // check after it then accepts a time within two frames either side of the delay.
    RunSeconds(zone.raft->worldChangeEventDelay - 2 * kFrame);
    EXPECT_LT(zoneEnteredAt, 0.0) << "still on the water";
    ASSERT_TRUE(StepUntil([this] { return zoneEnteredAt >= 0.0; }, 10));
    EXPECT_NEAR(zoneEnteredAt - pressed, zone.raft->worldChangeEventDelay, 2 * kFrame);
    RunSeconds(1.0f);
    EXPECT_NE(engine->GetSceneByName(kWorldBScene), nullptr);
    EXPECT_EQ(WorldController::worldGlobalSave->worldID, kWorldB);
}

// A death just after continue, during the switch's cover or the raft's ride:
// the switch still takes place, and the next world's player can play on.
TEST_F(WorldChangeTest, ThePlayerKilledJustAfterContinueStillReachesTheNextWorld) {
    // The test framework has already run SetUp once, so each pass tears that state down and builds
    // afresh. The framework's closing TearDown cleans up after the last pass.
    for (bool raft : {false, true}) {
        SCOPED_TRACE(raft ? "on the raft" : "straight on");
        TearDown();
        SetUp();
        // SetUp does not restore this member, so it is set on each pass, before Start builds the
        // zone.
        withRaft = raft;
        Start();
        StepInto(kZone);
        ASSERT_TRUE(PopUp().IsShown());
        PopUp().continueButton->onClick.Invoke();
        // A tenth of a second lets the switch or the ride begin without finishing, so the death
        // lands in the middle of it.
        RunSeconds(0.1f);
        PlayerBehavior& player = *WorldController::playerBehavior;
        // Damage equal to full health kills in one hit, and the assertion after it makes sure the
        // case is really being tested.
        player.TakeDamage(DamageSource(player.Health()->MaxHealth(), nullptr), player.transform()->position(), false);
        ASSERT_TRUE(player.IsDead());

        // One wait serves both passes, so it has to outlast the raft's delay plus the switch
        // itself.
        RunSeconds(4.0f);
        ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
        EXPECT_TRUE(log->Contains("[Save Controller]: Game is saved!"));
        EXPECT_EQ(engine->GetSceneByName(kWorldAScene), nullptr);
        ASSERT_NE(engine->GetSceneByName(kWorldBScene), nullptr);
        EXPECT_EQ(WorldController::worldGlobalSave->worldID, kWorldB);
        // The player is fetched again because the earlier reference belonged to the world that has
        // been unloaded.
        PlayerBehavior* next = WorldController::playerBehavior.get();
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->IsDead());
        // The death and the world switch can both want the screen covered. A running fade, a
        // request left in the queue and a canvas left on are separate ways to end up with a dark
        // screen, so each is checked.
        EXPECT_FALSE(Overlay::IsFading());
        EXPECT_EQ(Overlay::PendingRequests(), 0u);
        auto* panel = dynamic_cast<DummyOverlayPanel*>(Overlay::OverlayPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->Canvas()->enabled()) << "the screen is clear in the next world";
    }
}

TEST_F(WorldChangeTest, EitherExitClosesThePopUpAndOnlyANewContactOpensItAgain) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "the backdrop" : "the close button");
        TearDown();
        SetUp();
        Start();
        StepInto(kZone);
        ASSERT_TRUE(PopUp().IsShown());
        (big ? PopUp().bigExitButton : PopUp().exitButton)->onClick.Invoke();
        // The pop-up counts as shown until its closing animation ends. Two frames short of the
        // duration it is still up, and three more frames take it one frame past the end.
        RunSeconds(UIWorldChangePopUp::kScaleDuration - 2 * kFrame);
        EXPECT_TRUE(PopUp().IsShown()) << "it shrinks away first";
        RunSeconds(3 * kFrame);
        EXPECT_FALSE(PopUp().IsShown());
        EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game);
        // Unlike continue, leaving the pop-up keeps the zone enabled, which the second visit below
        // depends on.
        EXPECT_TRUE(zone.zone->enabled());

        // The zone answers to the start of a contact, not to its duration, so half a second of
        // standing still must not bring the pop-up back.
        RunSeconds(0.5f);
        EXPECT_FALSE(PopUp().IsShown()) << "standing on in the zone asks nothing";
        StepInto(kAway);
        StepInto(kZone);
        EXPECT_TRUE(PopUp().IsShown());
        EXPECT_FALSE(log->Contains("unloading world"));
    }
}

TEST_F(WorldChangeTest, AZoneWhoseIndexNamesNoWorldSaysSoAndGoesNowhere) {
    worldIndex = 7;
    Start();
    EXPECT_EQ(zone.zone->WorldData(), nullptr);
    // The argument true asks for the change at once, as at load. Opening comes second so that the
    // zone is active again when the player steps into it below.
    zone.zone->OnGroundHidden(true);
    zone.zone->OnGroundOpen(true);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2) << "once on hiding, once on opening";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, WorldChangeZoneBehavior::kIncorrectWorldIndexMessage));

    StepInto(kZone);
    ASSERT_TRUE(PopUp().IsShown());
    PopUp().continueButton->onClick.Invoke();
    // Continue adds a third error to the two from hiding and opening. The zone's event stays
    // silent, so nothing starts a switch.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 3);
    EXPECT_LT(zoneEnteredAt, 0.0);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game) << "the player plays on here";
    RunSeconds(1.0f);
    EXPECT_NE(engine->GetSceneByName(kWorldAScene), nullptr);
    EXPECT_FALSE(log->Contains("unloading world"));
    // The current world is recorded only by a switch that takes place, so the identifier is still
    // empty here.
    EXPECT_TRUE(WorldController::worldGlobalSave->worldID.empty());
}

TEST_F(WorldChangeTest, PassagesAndZonesGrowWithTheirGroundDuringPlayAndAreThereAtOnceAtLoad) {
    withRaft = true;
    engine::Ref<SubworldEntrance> entrance;
    engine::Ref<SubworldExit> exit;
    // The scale differs from one on purpose: a piece that grew back to unit scale instead of its
    // own would fail.
    const Vector3 ownScale{2.0f, 1.0f, 2.0f};
    // This replaces the fixture's builder and captures locals by reference, which is sound because
    // the world is built inside Start, while they are still in scope.
    buildWorldA = [&](content::WorldBuilder& world) {
        zone = content::WorldChangeZoneBuilder::Build(world, "Zone", kZone, 1, true);
        zone.zone->transform()->setLocalScale(ownScale);
        content::SubworldBuilder tent(world, "Tent", {100.0f, 0.0f, 0.0f}, {6.0f, 6.0f});
        tent.SetSpawnPoint({100.0f, 0.0f, 0.0f});
        exit = tent.AddExit("Exit", {102.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 2.0f});
        exit->transform()->setLocalScale(ownScale);
        engine::GameObject* door = engine::GameObject::Create("Entrance", world.Root().transform());
        door->transform()->setPosition({-4.0f, 0.0f, 4.0f});
        door->transform()->setLocalScale(ownScale);
        door->AddComponent<engine::BoxCollider>()->setIsTrigger(true);
        entrance = door->AddComponent<SubworldEntrance>();
        entrance->subworldBehavior = &tent.Root();
    };
    Start();

    // The pieces are of different classes, so closures give the loop one way to open and hide
    // them. Their bool picks between at once (true) and animated (false).
    struct Piece {
        const char* name;
        std::function<void(bool)> open;
        std::function<void(bool)> hide;
        engine::Transform* transform;
    };
    const std::vector<Piece> pieces = {
        {"entrance", [&](bool now) { entrance->OnGroundOpen(now); }, [&](bool now) { entrance->OnGroundHidden(now); },
         entrance->transform()},
        {"exit", [&](bool now) { exit->OnGroundOpen(now); }, [&](bool now) { exit->OnGroundHidden(now); },
         exit->transform()},
        {"zone", [&](bool now) { zone.zone->OnGroundOpen(now); }, [&](bool now) { zone.zone->OnGroundHidden(now); },
         zone.zone->transform()},
    };
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        engine::GameObject& object = *piece.transform->gameObject();
        // The steps build on each other: each hide starts from a piece at full scale and each open
        // from one that is switched off.
        piece.hide(true);
        EXPECT_FALSE(object.activeSelf()) << "hidden at load: gone at once";
        piece.open(true);
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(piece.transform->localScale(), ownScale) << "opened at load: there at once";

        piece.hide(false);
        RunSeconds(GroundAppearance::kScaleDuration * 0.5f);
        EXPECT_TRUE(object.activeSelf()) << "it shrinks away first";
        EXPECT_LT(piece.transform->localScale().x, ownScale.x);
        // The second half of the duration plus two frames carries the animation past its end, and
        // only then is the object switched off.
        RunSeconds(GroundAppearance::kScaleDuration * 0.5f + 2 * kFrame);
        EXPECT_FALSE(object.activeSelf());

        piece.open(false);
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(piece.transform->localScale(), Vector3::zero()) << "it grows from nothing";
        RunSeconds(GroundAppearance::kScaleDuration * 0.5f);
        // With an own x scale of 2, the value halfway through must lie between 1 and 2. Linear
        // growth would give about 1, so the curve has to run ahead of it.
        EXPECT_GT(piece.transform->localScale().x, ownScale.x * 0.5f) << "quickly at first";
        EXPECT_LT(piece.transform->localScale().x, ownScale.x);
        RunSeconds(GroundAppearance::kScaleDuration * 0.5f + 2 * kFrame);
        EXPECT_EQ(piece.transform->localScale(), ownScale);
    }

    // The raft comes with its zone.
    engine::Transform* raft = zone.raft->transform();
    // The raft grows over its own duration and ends at unit scale, although its zone is scaled to
    // 2, 1, 2.
    zone.zone->OnGroundOpen(false);
    EXPECT_EQ(raft->localScale(), Vector3::zero());
    RunSeconds(WorldChangeRaftBehavior::kScaleDuration + 2 * kFrame);
    EXPECT_EQ(raft->localScale(), Vector3::one());
    // Switching the raft off by hand first makes the next check prove that opening the zone turns
    // it on again.
    raft->gameObject()->SetActive(false);
    zone.zone->OnGroundOpen(true);
    EXPECT_TRUE(raft->gameObject()->activeSelf());
    EXPECT_EQ(raft->localScale(), Vector3::one());
}

}  // namespace
