/*
 * Moves a tagged player past small recording signs and checks when the distance watch tells them
 * that the player has come near or gone away. A sign answers the watch's questions from plain
 * fields and writes each call into the fixture's event list, so the tests compare order as well as
 * number. The watch is static, so a test that relies on it starts it with Initialise, then moves
 * the player and steps a frame before reading the events. The last test leaves the watch aside and
 * times the show and hide animations, which need the tween engine made in the set-up.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/tween/Tween.h"
#include "game/navigation/DistanceToggle.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::Vector3;
using Veltrane::DistanceToggle;

// A world canvas that shows itself while the player is near.
class Sign : public engine::Component, public Veltrane::IDistanceToggle {
public:
    // Owned by the fixture and set by AddSign. It must be set before the watch can call the sign,
    // since both zone callbacks write through it unchecked.
    std::vector<std::string>* events = nullptr;
    float distance = 6.0f;
    bool activated = true;
    bool close = false;
    // Runs inside the watch's own pass, which lets a test change the list while it is being
    // walked.
    std::function<void()> onEnter;

    bool DistanceToggleActivated() const override { return activated; }
    bool IsDistanceToggleInCloseMode() const override { return close; }
    float ActivationDistanceOfDT() const override { return distance; }
    Vector3 OriginPositionOfDT() const override { return transform()->position(); }
    void PlayerEnteredZone() override {
        // The flag changes before the event is recorded and before onEnter runs, so a handler that
        // asks the sign already sees it as close.
        close = true;
        events->push_back("enter " + gameObject()->name());
        if (onEnter) onEnter();
    }
    void PlayerLeavedZone() override {
        close = false;
        events->push_back("leave " + gameObject()->name());
    }
};

class DistanceToggleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        player = engine::GameObject::Create("Player");
        // The tag is what lets the watch find the player by itself when Initialise is given none.
        player->setTag("Player");
    }
    Sign* AddSign(const std::string& name, Vector3 at, bool watched = true) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->setPosition(at);
        auto* sign = o->AddComponent<Sign>();
        sign->events = &events;
        // Registration comes last, when the sign already has its position and its event list. An
        // unwatched sign is left for the test to add later.
        if (watched) DistanceToggle::AddObject(sign);
        return sign;
    }
    void MovePlayer(Vector3 to) {
        player->transform()->setPosition(to);
        Step();
    }

    engine::GameObject* player = nullptr;
    std::vector<std::string> events;
};

TEST_F(DistanceToggleTest, TheObjectIsToldAsThePlayerCrossesItsDistanceMeasuredHorizontally) {
    DistanceToggle::Initialise(player->transform());
    Sign* sign = AddSign("Chest", {5, -50, 0});
    // The second registration of the same sign is ignored, so the count stays at 1 and the sign is
    // told once.
    DistanceToggle::AddObject(sign);
    EXPECT_EQ(DistanceToggle::Count(), 1u);

    // The flat distance is 5, inside 6. With the height included it would be about 50.2, and the
    // sign would stay silent.
    MovePlayer({0, 0, 0});
    EXPECT_EQ(events, std::vector<std::string>{"enter Chest"}) << "5 away across, 50 below: within 6";
    EXPECT_TRUE(DistanceToggle::IsInRange(sign));
    Step(3);
    EXPECT_EQ(events.size(), 1u) << "told once, not every frame";

    // From x = -2 the sign at x = 5 is 7 away, which is outside. From x = -1 it is exactly 6 away,
    // which counts as inside.
    MovePlayer({-2, 0, 0});
    EXPECT_EQ(events.back(), "leave Chest");
    EXPECT_FALSE(DistanceToggle::IsInRange(sign));
    MovePlayer({-1, 0, 0});
    EXPECT_EQ(events.back(), "enter Chest") << "exactly at the distance is inside";

    DistanceToggle::Disable();
    // The player is now 25 away, but the leave is not reported until the watch is on again. The
    // first frame after Enable catches up with it, which makes the fourth event.
    MovePlayer({-20, 0, 0});
    EXPECT_EQ(events.size(), 3u) << "nothing while the watch is off";
    DistanceToggle::Enable();
    Step();
    EXPECT_EQ(events.back(), "leave Chest");

    sign->activated = false;
    // The player stands right above the sign at a flat distance of 0, so only the activated flag
    // can keep the count at 4.
    MovePlayer({5, 0, 0});
    EXPECT_EQ(events.size(), 4u) << "an object that does not take part is skipped";
    DistanceToggle::RemoveObject(sign);
    EXPECT_EQ(DistanceToggle::Count(), 0u);
    EXPECT_FALSE(DistanceToggle::IsInRange(nullptr));
}

TEST_F(DistanceToggleTest, HandlersThatRemoveOrAddTogglesNeitherSkipNorRepeatOthers) {
    DistanceToggle::Initialise(player->transform());
    Sign* first = AddSign("A", {1, 0, 0});
    Sign* second = AddSign("B", {2, 0, 0});
    AddSign("C", {3, 0, 0});
    AddSign("D", {4, 0, 0});
    Sign* late = AddSign("E", {0, 0, 1}, false);
    // B's pointer disables itself and the one before it; a new one appears.
    second->onEnter = [&] {
        // B removes itself and an entry before it during the pass. A plain index walk would then
        // jump over C and D, because both move down by two places.
        DistanceToggle::RemoveObject(first);
        DistanceToggle::RemoveObject(second);
        DistanceToggle::AddObject(late);
    };
    Sign* gone = AddSign("F", {5, 0, 0});
    // F is within range at 5 units, so only its removal by A, whose turn comes first, keeps it
    // from being told.
    first->onEnter = [&] { DistanceToggle::RemoveObject(gone); };

    MovePlayer({0, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "enter B", "enter C", "enter D"}))
        << "F left the list before its turn; E joins from the next frame";
    Step();
    EXPECT_EQ(events.back(), "enter E");
    EXPECT_EQ(events.size(), 5u);
    // C, D and E remain: A and B were removed by B's handler, and F by A's.
    EXPECT_EQ(DistanceToggle::Count(), 3u);
}

TEST_F(DistanceToggleTest, ALoadedSceneDropsDestroyedTogglesAndFindsThePlayerAgain) {
    // No player is given here. The tagged one is looked up when a scene is loaded.
    DistanceToggle::Initialise(nullptr);
    Sign* kept = AddSign("Kept", {100, 0, 0});
    Sign* destroyed = AddSign("Destroyed", {100, 0, 0});
    engine::Object::DestroyImmediate(destroyed->gameObject());

    engine->RegisterScene("Tent", 5, [](engine::Scene&) {});
    engine->RegisterScene("Cave", 6, [](engine::Scene&) {});
    // The load is additive, so the player and the kept sign survive it, and the empty scene
    // builders add nothing to the count.
    engine->LoadScene("Tent", engine::LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(DistanceToggle::Count(), 1u);
    EXPECT_EQ(DistanceToggle::PlayerTransform(), player->transform());
    MovePlayer({100, 0, 3});
    EXPECT_EQ(events, std::vector<std::string>{"enter Kept"});
    (void)kept;

    engine::Object::DestroyImmediate(player);
    engine->LoadScene("Cave", engine::LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(DistanceToggle::PlayerTransform(), nullptr);
    EXPECT_FALSE(DistanceToggle::IsActive()) << "no player, no watch";
}

TEST_F(DistanceToggleTest, UnloadStopsTheWatchAndANewWorldStartsItAgain) {
    DistanceToggle::Initialise(player->transform());
    // The old sign lies at the player's own spot, so it would be told at once if the watch still
    // ran or still listed it.
    AddSign("Old", {0, 0, 0});
    DistanceToggle::Unload();
    EXPECT_FALSE(DistanceToggle::IsInitialised());
    EXPECT_EQ(DistanceToggle::Count(), 0u);
    MovePlayer({0, 0, 0});
    EXPECT_TRUE(events.empty());

    DistanceToggle::Initialise(player->transform());
    DistanceToggle::Initialise(player->transform());  // a second call starts no second watch
    AddSign("New", {1, 0, 0});
    MovePlayer({0, 0, 0});
    EXPECT_EQ(events, std::vector<std::string>{"enter New"});
}

TEST_F(DistanceToggleTest, TheShowAndHidePopsEndAtTheObjectsOwnScale) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    // A scale of 2 tells the object's own scale apart from a fixed end value of 1.
    canvas->transform()->setLocalScale({2, 2, 2});
    int shown = 0;
    int hidden = 0;
    DistanceToggle::RunShowAnimation(canvas->transform(), [&] { ++shown; });
    EXPECT_EQ(canvas->transform()->localScale(), Vector3(0, 0, 0)) << "it pops from nothing";
    StepSeconds(0.1f);
    EXPECT_EQ(shown, 0);
    // That makes 0.25 seconds in all, by which time the pop has ended and its callback has run
    // once.
    StepSeconds(0.15f);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(canvas->transform()->localScale().x, 2.0f, 1e-4f);

    DistanceToggle::RunHideAnimation(canvas->transform(), [&] {
        // The callback switches the canvas off, yet the full scale must be back as well. A later
        // show would otherwise take zero as the object's own scale.
        ++hidden;
        canvas->SetActive(false);
    });
    StepSeconds(0.18f);
    EXPECT_LT(canvas->transform()->localScale().x, 1.5f) << "shrinking";
    EXPECT_EQ(hidden, 0);
    StepSeconds(0.06f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(canvas->transform()->localScale(), Vector3(2, 2, 2)) << "ready to be shown again";
}

}  // namespace
