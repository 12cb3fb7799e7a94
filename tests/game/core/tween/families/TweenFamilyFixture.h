#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "tests/fixtures/EngineTest.h"

namespace tweenfamilies {

using CasePtr = std::shared_ptr<Veltrane::TweenCase>;

// Steps of a quarter second are exact in binary, so a one-second case
// reaches its states 0.25, 0.5, 0.75 and 1 without rounding.
constexpr float kQuarter = 0.25f;

// One row of a family table: starts its case (one second, QuadIn easing is
// set by the runner) and reports how far the animated value has come, 0 at
// the value read at the call and 1 at the result.
struct FamilyRow {
    std::string name;
    std::function<CasePtr()> start;
    std::function<float()> progress;
};

class TweenFamilyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        holder = engine::GameObject::Create("[Tween]");
        holder->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
    }

    void Frames(int count, float dt = kQuarter) {
        for (int i = 0; i < count; ++i) engine->Step(dt);
    }

    // Every row: the case keeps its own duration and easing, is half-way in
    // state after two quarter steps (QuadIn puts the value a quarter of the
    // way), lands exactly on the result at completion and calls back once.
    void RunTable(const std::vector<FamilyRow>& rows) {
        for (const FamilyRow& row : rows) {
            SCOPED_TRACE(row.name);
            int completed = 0;
            CasePtr tweenCase = row.start();
            ASSERT_NE(tweenCase, nullptr);
            tweenCase->SetEasing(Veltrane::Ease::Type::QuadIn)->OnComplete([&completed] { ++completed; });
            EXPECT_FLOAT_EQ(tweenCase->Duration(), 1.0f);
            EXPECT_TRUE(tweenCase->IsActive);
            EXPECT_NEAR(row.progress(), 0.0f, 1e-5f);
            Frames(2);
            EXPECT_NEAR(row.progress(), 0.25f, 1e-4f);
            Frames(1);
            EXPECT_EQ(completed, 0);
            Frames(1);
            EXPECT_NEAR(row.progress(), 1.0f, 1e-5f);
            EXPECT_EQ(completed, 1);
            EXPECT_FALSE(tweenCase->IsActive);
            Frames(2);
            EXPECT_EQ(completed, 1);
        }
    }

    engine::GameObject* holder = nullptr;
};

// How far v has come from a to b.
inline float Fraction(float a, float b, float v) { return (v - a) / (b - a); }

}  // namespace tweenfamilies
