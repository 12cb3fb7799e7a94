// The guidance pointers: the arrow and the line that ride on the player and
// point at the target, the pointer standing over it, their pools, and the
// proximity fade near the target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "game/core/tween/Tween.h"
#include "game/navigation/DirecitonPointersController.h"
#include "game/navigation/DistanceToggle.h"
#include "game/navigation/NavigationHelper.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::Vector3;
using Veltrane::ArrowLinePointerCase;
using Veltrane::ArrowPointerCase;
using Veltrane::DirecitonPointersController;
using Veltrane::NavigationHelper;

// The three axes differ, so a scale that ends at one, or at any uniform value, fails the
// comparisons.
constexpr Vector3 kGraphicsScale{0.5f, 1.0f, 2.0f};

engine::ObjectTemplate& ArrowTemplate() {
    // A function-local static outlives the single tests, so the template pointers given to the
    // helper stay valid throughout. The pop-in scales the Graphics child and not the root.
    static engine::ObjectTemplate arrow{"Arrow", [](engine::GameObject& root) {
                                            engine::GameObject* graphics =
                                                engine::GameObject::Create("Graphics", root.transform());
                                            graphics->transform()->setLocalScale(kGraphicsScale);
                                        }};
    return arrow;
}

engine::ObjectTemplate& LineTemplate() {
    static engine::ObjectTemplate line{"Line",
                                       [](engine::GameObject& root) { root.AddComponent<engine::LineRenderer>(); }};
    return line;
}

engine::ObjectTemplate& PointerTemplate() {
    static engine::ObjectTemplate pointer{"Pointer", [](engine::GameObject&) {}};
    return pointer;
}

float AngleBetween(Vector3 a, Vector3 b) {
    // The clamp is needed because rounding can push the dot product of two unit vectors just past
    // 1, where acos returns NaN. The factor turns radians into degrees.
    return std::acos(std::clamp(Vector3::Dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * 57.29578f;
}

// The game scene's helper with its three templates, and a stand-in player
// watched by the proximity toggles.
class GuidancePointersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        player = engine::GameObject::Create("Player");
        player->setTag("Player");
        engine::GameObject* holder = engine::GameObject::Create("Scripts Holder");
        helper = holder->AddComponent<NavigationHelper>();
        // The templates are assigned before Initialise, so the helper has all three when it sets
        // itself up. The proximity watch starts last and measures from the same player that the
        // pointers ride on.
        helper->positionPointerPrefab = &PointerTemplate();
        helper->directionPointersController.arrowDirectionPointerPrefab = &ArrowTemplate();
        helper->directionPointersController.arrowsLineDirectionPointerPrefab = &LineTemplate();
        helper->Initialise();
        Veltrane::DistanceToggle::Initialise(player->transform());
    }

    // The caller shares ownership of the case, so a test can still question it after the
    // controller has dropped it from its list.
    std::shared_ptr<ArrowPointerCase> Arrow(Vector3 target) {
        return helper->directionPointersController.RegisterArrowPointer(player->transform(), target);
    }
    std::shared_ptr<ArrowLinePointerCase> Line(Vector3 target) {
        return helper->directionPointersController.RegisterArrowLinePointer(player->transform(), target);
    }
    static size_t Listed() { return DirecitonPointersController::ActivePointers().size(); }
    void MovePlayer(Vector3 to) {
        player->transform()->setPosition(to);
        Step();
    }

    engine::GameObject* player = nullptr;
    NavigationHelper* helper = nullptr;
};

TEST_F(GuidancePointersTest, TheArrowRidesOnThePlayerAndTurnsTowardsTheTargetALittleEachFrame) {
    player->transform()->setPosition({2.0f, 0.0f, 0.0f});
    // The target is 10 units to the right and 3 up. Only the flat part counts, so the arrow faces
    // exactly right; with the height included it would be tilted by about 17 degrees.
    auto arrow = Arrow({12.0f, 3.0f, 0.0f});
    engine::Transform* object = arrow->ArrowTransform();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->gameObject()->activeSelf());
    EXPECT_LT(AngleBetween(object->forward(), Vector3::right()), 0.1f) << "it faces the target flat at once";
    EXPECT_EQ(arrow->GraphicsTransform()->localScale(), Vector3::zero());
    StepSeconds(0.42f);
    EXPECT_EQ(arrow->GraphicsTransform()->localScale(), kGraphicsScale) << "popped in to its own scale";

    // The player walks round to the south of the target: the arrow follows at
    // once and turns by 7.5% of what is left in each frame.
    MovePlayer({12.0f, 0.0f, -10.0f});
    // The position follows in a single frame, while the rotation lags behind.
    EXPECT_EQ(object->position(), (Vector3{12.0f, 0.0f, -10.0f}));
    const float afterOne = AngleBetween(object->forward(), Vector3::forward());
    // The target now lies straight ahead and the arrow still faces right, 90 degrees off. One
    // frame takes 7.5% of that and leaves 83.25.
    EXPECT_NEAR(afterOne, 90.0f * (1.0f - 0.075f), 1.0f);
    // After 120 frames the part left is 0.925 to the power of 120, under a hundredth of a degree.
    Step(120);
    EXPECT_LT(AngleBetween(object->forward(), Vector3::forward()), 0.5f);
}

TEST_F(GuidancePointersTest, ATargetStraightAboveLeavesTheArrowsRotationAlone) {
    player->transform()->setPosition({1.0f, 0.0f, 1.0f});
    // On the ground the target is only about 0.002 units away, too short a distance to give a
    // direction. The arrow must keep its rotation and not spin on rounding noise.
    auto arrow = Arrow({1.002f, 5.0f, 1.001f});
    const engine::Quaternion start = arrow->ArrowTransform()->rotation();
    EXPECT_EQ(start, engine::Quaternion::identity());
    Step(10);
    EXPECT_EQ(arrow->ArrowTransform()->rotation(), start);
}

TEST_F(GuidancePointersTest, TheLineRunsFromThePlayerToTwoUnitsShortOfTheTargetAndFadesIn) {
    struct Case {
        float distance;
        float end;
    };
    // Inside 2 units the line turns back on itself; at 2 it has no length.
    for (const Case c : {Case{1.0f, -1.0f}, Case{2.0f, 0.0f}, Case{10.0f, 8.0f}}) {
        auto line = Line({0.0f, 0.0f, c.distance});
        Step();
        ASSERT_NE(line->LineRenderer(), nullptr);
        // The points are in the line's own space, so the end lies on local z whichever way the
        // line faces, and turning the object turns the whole line.
        EXPECT_FALSE(line->LineRenderer()->useWorldSpace);
        EXPECT_EQ(line->LineRenderer()->GetPosition(0), (Vector3{0.0f, 0.2f, 0.0f})) << c.distance;
        EXPECT_EQ(line->LineRenderer()->GetPosition(1), (Vector3{0.0f, 0.2f, c.end})) << c.distance;
        line->Disable();
        // The fade-out runs to its end here, so the next case starts with no earlier line still
        // listed.
        StepSeconds(0.5f);
    }
    // The length is measured in three dimensions, the facing on the ground.
    player->transform()->setPosition({0.0f, 0.0f, 0.0f});
    // The distance is the root of 36 + 64, which is 10, so the line ends at 8. Measured on the
    // ground it would be 6 and the end would be at 4.
    auto line = Line({6.0f, 8.0f, 0.0f});
    EXPECT_FLOAT_EQ(line->Alpha(), 0.0f);
    Step();
    EXPECT_LT(AngleBetween(line->ArrowTransform()->forward(), Vector3::right()), 0.1f);
    EXPECT_EQ(line->LineRenderer()->GetPosition(1), (Vector3{0.0f, 0.2f, 8.0f}));
    StepSeconds(0.42f);
    // Fully faded in means an alpha of 0.5 and not 1.
    EXPECT_FLOAT_EQ(line->Alpha(), 0.5f);
    engine::MaterialPropertyBlock block;
    // The block is read back from the renderer because Alpha only tells what the case holds, not
    // what reaches the material.
    line->LineRenderer()->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_Alpha"), 0.5f) << "the renderer gets the block";
}

TEST_F(GuidancePointersTest, NearTheTargetTheArrowShrinksAndTheLineFadesOutAndBothComeBackBeyond) {
    auto arrow = Arrow({10.0f, 0.0f, 0.0f});
    auto line = Line({10.0f, 0.0f, 0.0f});
    StepSeconds(0.5f);
    // The player is 3.5 units from the target, inside the proximity distance. Later, at x = 5, the
    // 5 units are outside it again.
    MovePlayer({6.5f, 0.0f, 0.0f});
    // The wait lets the shrink and the fade finish, so that end values are compared and not values
    // on the way.
    StepSeconds(0.45f);
    EXPECT_TRUE(arrow->IsDistanceToggleInCloseMode());
    EXPECT_EQ(arrow->GraphicsTransform()->localScale(), Vector3::zero());
    EXPECT_FLOAT_EQ(line->Alpha(), 0.0f);
    EXPECT_EQ(Listed(), 2u) << "hidden near the target, still guiding";

    MovePlayer({5.0f, 0.0f, 0.0f});
    StepSeconds(0.45f);
    EXPECT_FALSE(arrow->IsDistanceToggleInCloseMode());
    EXPECT_EQ(arrow->GraphicsTransform()->localScale(), kGraphicsScale);
    EXPECT_FLOAT_EQ(line->Alpha(), 0.5f);
}

// A disabled pointer plays its hide, goes back to the pool and leaves the
// update list; the object it leaves is then driven by the next case only.
TEST_F(GuidancePointersTest, ADisabledArrowLeavesTheListSoItsReusedObjectFollowsOnlyTheNextTarget) {
    auto first = Arrow({10.0f, 0.0f, 0.0f});
    engine::GameObject* object = first->PointerObject();
    StepSeconds(0.5f);
    first->Disable();
    // A second call during the hide must change nothing: it may not restart the animation or hand
    // the object back twice.
    first->Disable();
    StepSeconds(0.2f);
    EXPECT_TRUE(object->activeSelf()) << "still shrinking";
    EXPECT_EQ(Listed(), 1u);
    // The case counts as reached only when its hide is over. Until then it stays listed and keeps
    // its object, so the pool cannot give that object away while it is still shrinking.
    EXPECT_FALSE(first->IsTargetReached());
    // By 0.45 seconds the hide is over. The object is inactive and the case is off the list before
    // anything else asks for an arrow.
    StepSeconds(0.25f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(first->IsTargetReached());
    EXPECT_EQ(Listed(), 0u);
    EXPECT_EQ(first->GraphicsTransform()->localScale(), kGraphicsScale) << "handed back at its own scale";

    // The first target lay to the right and this one lies behind. A first case that was still
    // updated would pull the same object sideways, and it would settle between the two directions.
    auto second = Arrow({0.0f, 0.0f, -10.0f});
    EXPECT_EQ(second->PointerObject(), object) << "the pool hands the same object out again";
    Step(150);
    EXPECT_LT(AngleBetween(object->transform()->forward(), Vector3::back()), 0.5f)
        << "turned towards the old target by a stale case";
    EXPECT_EQ(Listed(), 1u);
}

TEST_F(GuidancePointersTest, AReportedTargetLeavesTheListInTheSameLateFrame) {
    auto line = Line({10.0f, 0.0f, 0.0f});
    auto arrow = Arrow({10.0f, 0.0f, 0.0f});
    // With the renderer destroyed there is nothing left to fade, so Disable has to finish at once
    // and must not touch the renderer.
    engine::Object::DestroyImmediate(line->LineRenderer());
    line->Disable();
    EXPECT_TRUE(line->IsTargetReached()) << "without its renderer the line goes at once";
    EXPECT_FALSE(line->PointerObject()->activeSelf());
    // Disable only marks the case. The list itself is cleaned in the frame's update pass, so the
    // count is still 2 before the step.
    EXPECT_EQ(Listed(), 2u);
    Step();
    EXPECT_EQ(Listed(), 1u);
    // The line was registered first, so dropping it moves the arrow to the front. The arrow must
    // stay listed.
    EXPECT_EQ(DirecitonPointersController::ActivePointers().front(), arrow);
}

TEST_F(GuidancePointersTest, AnUnloadTakesEveryObjectBackAndAHideStillRunningTouchesNoReusedObject) {
    auto arrow = Arrow({10.0f, 0.0f, 0.0f});
    auto line = Line({10.0f, 0.0f, 0.0f});
    auto pointer = NavigationHelper::CreatePositionPointer({3.0f, 4.0f, 3.0f});
    engine::GameObject* arrowObject = arrow->PointerObject();
    StepSeconds(0.5f);
    // The hide is only started here, so the unload arrives while its animation still has time to
    // run.
    arrow->Disable();
    NavigationHelper::Unload();
    EXPECT_EQ(Listed(), 0u);
    EXPECT_EQ(NavigationHelper::ActivePointersCount(), 0);
    EXPECT_FALSE(arrowObject->activeSelf());
    EXPECT_FALSE(line->PointerObject()->activeSelf());
    EXPECT_FALSE(pointer->ArrowObject()->activeSelf());

    auto next = Arrow({0.0f, 0.0f, 10.0f});
    ASSERT_EQ(next->PointerObject(), arrowObject);
    // The wait is longer than a full hide. If the old animation were still alive, it would shrink
    // or switch off the object that the new arrow is using.
    StepSeconds(0.6f);
    EXPECT_TRUE(arrowObject->activeSelf());
    EXPECT_EQ(next->GraphicsTransform()->localScale(), kGraphicsScale);
}

TEST_F(GuidancePointersTest, ThePositionPointerStandsUprightOverItsTargetPopsInAndShrinksAway) {
    auto pointer = NavigationHelper::CreatePositionPointer({3.0f, 4.0f, 3.0f});
    engine::GameObject* object = pointer->ArrowObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform()->position(), (Vector3{3.0f, 4.0f, 3.0f}));
    EXPECT_EQ(object->transform()->rotation(), engine::Quaternion::identity());
    // Creating the pointer already places and activates it. Show then starts the scale from zero.
    pointer->Show();
    EXPECT_EQ(object->transform()->localScale(), Vector3::zero());
    StepSeconds(0.32f);
    EXPECT_EQ(object->transform()->localScale(), Vector3::one());

    int hidden = 0;
    // The callback comes at the end of the shrink: not at 0.2 seconds, but by 0.32, when the
    // object is also back in the pool.
    pointer->Hide([&] { ++hidden; });
    StepSeconds(0.2f);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(object->activeSelf());
    StepSeconds(0.12f);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(pointer->IsDisabled());
    EXPECT_FALSE(object->activeSelf());
}

// A pointer disabled while it pops in must not go on scaling the object the
// pool hands to the next pointer.
TEST_F(GuidancePointersTest, APointerDisabledWhileItPopsInLeavesTheReusedObjectAlone) {
    auto first = NavigationHelper::CreatePositionPointer({1.0f, 4.0f, 1.0f});
    first->Show();
    StepSeconds(0.1f);
    // Only a third or so of the pop-in has run, so the object is well below full size when it is
    // handed back.
    first->Disable();
    auto second = NavigationHelper::CreatePositionPointer({5.0f, 4.0f, 5.0f});
    ASSERT_EQ(second->ArrowObject(), first->ArrowObject());
    // The second pointer is never shown, so it has no animation of its own. Any scale other than
    // one, now or after the further 0.3 seconds, would come from the first pointer's pop-in.
    Step();
    EXPECT_EQ(second->ArrowObject()->transform()->localScale(), Vector3::one());
    StepSeconds(0.3f);
    EXPECT_EQ(second->ArrowObject()->transform()->localScale(), Vector3::one());
    EXPECT_EQ(second->Position(), (Vector3{5.0f, 4.0f, 5.0f}));
    EXPECT_EQ(NavigationHelper::ActivePointersCount(), 1);
}

}  // namespace
