/*
 * Tests how panels are fitted to the screen's safe area and how the popup scale and fade
 * animations run. The safe-area fixture sets a 1000 by 2000 screen and lists one panel before
 * Initialise; the tests then read the panel's anchors, which are fractions of the screen. The
 * popup tests drive the animation classes directly, stepping to moments inside the delay, near the
 * overshoot and past the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ui/NotchSaveArea.h"
#include "game/core/ui/UIFadeAnimation.h"
#include "game/core/ui/UIScaleAnimation.h"
#include "game/core/ui/UIUtils.h"
#include "tests/game/core/ui/UIFixture.h"

namespace {

using engine::Vector2;
using Veltrane::NotchSaveArea;

class SafeAreaTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::Screen::SetResolution(1000, 2000);
        // Given as x, y, width and height: the lower anchor is 100 / 2000 = 0.05 and the upper one
        // (100 + 1800) / 2000 = 0.95.
        engine::Screen::SetSafeArea({0, 100, 1000, 1800});
        engine::GameObject* object = engine::GameObject::Create("Safe");
        area = object->AddComponent<NotchSaveArea>();
        panel = engine::RectTransform::Of(*engine::GameObject::Create("Panel"));
        // Initialise is left to each test, so that flags such as conformY can be changed first.
        area->safePanels.emplace_back(panel);
    }

    NotchSaveArea* area = nullptr;
    engine::RectTransform* panel = nullptr;
};

TEST_F(SafeAreaTest, PanelsTakeTheSafeAreaAsAnchorsAndFollowItsChanges) {
    area->Initialise();
    EXPECT_EQ(panel->anchorMin(), Vector2(0.0f, 0.05f));
    EXPECT_EQ(panel->anchorMax(), Vector2(1.0f, 0.95f));

    engine::Screen::SetSafeArea({50, 0, 900, 2000});
    // One frame is enough for the panel to follow; the new x anchors are 50 / 1000 and (50 + 900)
    // / 1000.
    Step();
    EXPECT_EQ(panel->anchorMin(), Vector2(0.05f, 0.0f));
    EXPECT_EQ(panel->anchorMax(), Vector2(0.95f, 1.0f));

    auto* late = engine::RectTransform::Of(*engine::GameObject::Create("Late"));
    NotchSaveArea::RegisterRectTransform(late);
    // No step in between: registering applies the current anchors at once.
    EXPECT_EQ(late->anchorMin(), Vector2(0.05f, 0.0f));
}

TEST_F(SafeAreaTest, AnAxisThatDoesNotConformSpansTheWholeScreen) {
    area->conformY = false;
    area->Initialise();
    EXPECT_EQ(panel->anchorMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(panel->anchorMax(), Vector2(1.0f, 1.0f));
}

TEST_F(SafeAreaTest, ADestroyedPanelIsDroppedFromTheList) {
    area->Initialise();
    engine::Object::DestroyImmediate(panel->gameObject());
    // The safe area has not changed since Initialise, yet this call must still leave the list
    // without the dead entry.
    NotchSaveArea::Refresh(true);
    EXPECT_TRUE(NotchSaveArea::registeredTransforms.empty());
}

TEST_F(SafeAreaTest, TheDiagonalComesFromPixelsAndDensity) {
    engine::Screen::SetResolution(300, 400);
    engine::Screen::SetDpi(100);
    // 300 by 400 pixels has a diagonal of 500 pixels, which is 5 inches at 100 dots per inch.
    EXPECT_FLOAT_EQ(Veltrane::UIUtils::GetDeviceDiagonalSizeInInches(), 5.0f);
}

class PopupAnimationTest : public ui_test::UITest {};

TEST_F(PopupAnimationTest, ScalePopsThroughTheOvershootAndEndsAtOneThenZero) {
    auto* rect = engine::RectTransform::Of(*engine::GameObject::Create("Popup"));
    Veltrane::UIScaleAnimation scale(rect);
    int shown = 0;
    scale.Show(1.5f, 1.0f, 0.0f, false, [&] { ++shown; });
    EXPECT_EQ(rect->transform()->localScale().x, 0.0f);
    StepSeconds(0.64f);
    EXPECT_NEAR(rect->transform()->localScale().x, 1.5f, 0.02f);
    StepSeconds(0.4f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 1.0f);

    int hidden = 0;
    scale.Hide(1.5f, 1.0f, 0.0f, false, [&] { ++hidden; });
    // The peak comes at 0.36 s of the hide, the mirror of 0.64 s in the show, since 1 - 0.64 =
    // 0.36.
    StepSeconds(0.36f);
    EXPECT_NEAR(rect->transform()->localScale().x, 1.5f, 0.02f);
    StepSeconds(0.7f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 0.0f);

    // With the fourth argument true the end scale and the callback come before Show returns,
    // without any step.
    scale.Show(1.5f, 1.0f, 0.0f, true, [&] { ++shown; });
    EXPECT_EQ(shown, 2);
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 1.0f);
}

TEST_F(PopupAnimationTest, FadeWaitsItsDelayInRealTimeAndARestartDropsTheOldCallback) {
    auto* group = engine::GameObject::Create("Popup")->AddComponent<engine::CanvasGroup>();
    Veltrane::UIFadeAnimation fade(group);
    engine::Time::setTimeScale(0.0f);
    int shown = 0;
    int hidden = 0;
    fade.Show(0.5f, 0.5f, false, [&] { ++shown; });
    EXPECT_EQ(group->alpha(), 0.0f);
    // Still inside the 0.5 s delay; the next step brings the total to 1.1 s, past delay and fade
    // together.
    StepSeconds(0.4f);
    EXPECT_EQ(group->alpha(), 0.0f);
    StepSeconds(0.7f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(group->alpha(), 1.0f);
    fade.Hide(0.5f, 0.0f, false, [&] { ++hidden; });
    StepSeconds(0.2f);
    // Replaces the hide that is 0.2 s into its 0.5 s. The extra second after it would expose a
    // leftover first callback as a count of 2.
    fade.Hide(0.0f, 0.0f, true, [&] { ++hidden; });
    StepSeconds(1.0f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(group->alpha(), 0.0f);
    engine::Time::setTimeScale(1.0f);
}

}  // namespace
