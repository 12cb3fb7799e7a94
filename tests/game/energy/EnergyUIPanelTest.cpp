/*
 * Checks how the hunger panel turns energy points into two fill bars, a bar colour and the weight
 * of a warning animation. MakePanel builds the panel from bare objects and keeps pointers to the
 * parts that the test reads back. The test sets the meter through EnergyController and looks at
 * the panel twice, right after the change and again once the front bar has had time to catch up.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/energy/EnergyUIPanel.h"
#include "tests/game/energy/EnergyFixture.h"

namespace {

using Veltrane::EnergyController;

class EnergyUIPanelTest : public testing_support::EnergyFixture {
protected:
    static constexpr engine::Color kDefault{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kLow{1.0f, 0.0f, 0.0f, 1.0f};

    Veltrane::EnergyUIPanel* MakePanel() {
        // The animator controller belongs to the fixture, so the layers are added on the first
        // call only; a second panel would otherwise stack duplicates.
        if (animatorController.layers.empty()) {
            animatorController.AddState(animatorController.AddLayer("Base Layer"), "Idle", nullptr);
            // Added second, so this layer has index 1, the one whose weight the test reads. It
            // starts at weight 0, with no warning showing.
            animatorController.AddState(animatorController.AddLayer("Warning", 0.0f), "Pulse", nullptr);
        }
        engine::GameObject* object = engine::GameObject::Create("Hunger Panel");
        animator = object->AddComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(&animatorController);
        auto* panel = object->AddComponent<Veltrane::EnergyUIPanel>();
        back = engine::GameObject::Create("Back", object->transform())->AddComponent<engine::Image>();
        front = engine::GameObject::Create("Front", object->transform())->AddComponent<engine::Image>();
        front->setColor(kDefault);
        panel->backFillImage = back;
        panel->frontFillImage = front;
        panel->backAnimatorRef = animator;
        panel->lowEnergyColor = kLow;
        panel->lowEnergyColorTransitionStartEnd = {0.2f, 0.4f};
        panel->animationStrength = 0.8f;
        return panel;
    }

    engine::AnimatorController animatorController{"Panel"};
    engine::Animator* animator = nullptr;
    engine::Image* back = nullptr;
    engine::Image* front = nullptr;
};

TEST_F(EnergyUIPanelTest, TheFillFollowsTheMeterAndLowEnergyBlendsInTheWarning) {
    LoadWorld();
    EnergyController::SetEnergyPoints(kMax);
    MakePanel()->Initialise();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(front->fillAmount(), 1.0f);

    struct Case {
        float points;
        engine::Color colour;
        float weight;
    };
    // Between fills 0.2 and 0.4 the blend is t = (fill - 0.2) / 0.2 and the weight is 0.8 * (1 -
    // t). For 30 points the fill is 0.3, so t = 0.5, the colour is half way and the weight is 0.4.
    const Case cases[] = {
        {60.0f, kDefault, 0.0f},
        {40.0f, kDefault, 0.0f},  // the end of the range is still blended, at t = 1
        {30.0f, engine::Color::Lerp(kLow, kDefault, 0.5f), 0.4f},
        {20.0f, kLow, 0.8f},
        {0.0f, kLow, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        EnergyController::SetEnergyPoints(c.points);
        const float fill = c.points / kMax;
        EXPECT_FLOAT_EQ(back->fillAmount(), fill) << "the back fill jumps";
        // Holds because each row differs from the level before it, starting from a full meter; two
        // equal rows in succession would fail here.
        EXPECT_NE(front->fillAmount(), fill) << "the front fill follows";
        RunSeconds(0.35f);
        EXPECT_FLOAT_EQ(front->fillAmount(), fill);
        // Red and green are enough, since the two colours differ in no other channel.
        EXPECT_NEAR(front->color().r, c.colour.r, 1e-4f);
        EXPECT_NEAR(front->color().g, c.colour.g, 1e-4f);
        EXPECT_NEAR(animator->GetLayerWeight(1), c.weight, 1e-4f);
    }
}

}  // namespace
