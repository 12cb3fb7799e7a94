/*
 * Checks how a resource icon flies to a destination, with its built-in motion and with a curve
 * handed to it. The tests start a flight with a callback that adds to the shared arrivals count,
 * then advance game time with Run and look at the icon. A flight can end by arriving, by being
 * unloaded or by losing its destination, and the callback may run in the first case alone.
 */
#include <gtest/gtest.h>

#include "game/drops/FlyingResourceBezierAnimation.h"
#include "tests/game/drops/DropsFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

class FlyingResourceBehaviorTest : public DropsFixture {
protected:
    FlyingResourceBehavior* MakeFlying() {
        auto* flying = engine::GameObject::Create("Flying")->AddComponent<FlyingResourceBehavior>();
        // The icon starts at scale zero and grows during the flight, so the scale is no sign of a
        // broken setup right after this call.
        flying->InitAtPosition({0, 1, 0}, 4);
        return flying;
    }
    engine::Transform* Taker() {
        engine::GameObject* object = engine::GameObject::Create("Taker");
        object->transform()->setPosition({5, 0, 0});
        return object->transform();
    }
    int arrivals = 0;
};

TEST_F(FlyingResourceBehaviorTest, TheBuiltInFlightArrivesAtItsDestinationAfterItsMoveAndReturnsTheScaleOut) {
    FlyingResourceBehavior* flying = MakeFlying();
    EXPECT_EQ(flying->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(flying->Amount(), 4);
    engine::Transform* taker = Taker();
    auto last = flying->PlayAnimation(taker, [this] { ++arrivals; });
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->Delay(), FlyingResourceBehavior::kScaleOutDelay);
    Run(0.25f);
    EXPECT_NEAR(flying->transform()->localScale().x, 1.0f, 1e-3f);
    // Moved after 0.25 s, so an end at x = 6 instead of 5 proves the destination is read during
    // the flight and not fixed at its start.
    taker->setPosition({6, 0, 0});
    Run(0.35f);
    EXPECT_EQ(arrivals, 0);
    // The checks fall at 0.6 s and 0.75 s in total, which places the arrival between them.
    Run(0.15f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(flying->transform()->position().x, 6.0f, 1e-4f) << "it follows a moving taker";
    EXPECT_FALSE(flying->IsFlying());
}

TEST_F(FlyingResourceBehaviorTest, AnUnloadedFlightNeverArrives) {
    FlyingResourceBehavior* flying = MakeFlying();
    flying->PlayAnimation(Taker(), [this] { ++arrivals; });
    Run(0.3f);
    flying->Unload();
    Run(1.0f);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(FlyingResourceBehaviorTest, ADestinationDestroyedMidFlightEndsTheFlightWithoutArrivalAndFreesTheIcon) {
    for (bool customAnimation : {false, true}) {
        SCOPED_TRACE(customAnimation);
        arrivals = 0;
        FlyingResourceBezierAnimation curve("Curve");
        FlyingResourceBehavior* flying = MakeFlying();
        if (customAnimation) flying->SetCustomAnimation(&curve);
        engine::Transform* taker = Taker();
        flying->PlayAnimation(taker, [this] { ++arrivals; });
        Run(0.3f);
        engine::Object::Destroy(taker->gameObject());
        Run(1.0f);
        EXPECT_EQ(arrivals, 0);
        EXPECT_FALSE(flying->gameObject()->activeSelf());
    }
}

TEST_F(FlyingResourceBehaviorTest, ACurveFlightArrivesWhenItsScaleOutEnds) {
    FlyingResourceBezierAnimation curve("Curve");
    FlyingResourceBehavior* flying = MakeFlying();
    // Null is accepted and leaves no curve set; the next call must still take effect after it.
    flying->SetCustomAnimation(nullptr);
    flying->SetCustomAnimation(&curve);
    auto last = flying->PlayAnimation(Taker(), [this] { ++arrivals; });
    ASSERT_NE(last, nullptr);
    // With this delay, a scale-out lasting scaleOutDuration ends exactly at moveDuration.
    EXPECT_FLOAT_EQ(last->Delay(), curve.moveDuration - curve.scaleOutDuration);
    Run(0.75f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(flying->transform()->position().x, 5.0f, 1e-3f);
}

}  // namespace
