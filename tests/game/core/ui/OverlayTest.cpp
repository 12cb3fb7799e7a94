/*
 * Drives the one screen cover, reached through static Overlay calls, and checks its panels by
 * stepping the engine a known length of time and reading alpha, position and canvas state. Each
 * test builds the main canvas first, adds a panel under it if it wants its own, and only then
 * initialises the controller, which picks that panel or builds a plain one. Show and Hide then
 * start or queue a fade, and their callbacks record when and in what order the requests end. The
 * step lengths overshoot a fade's duration a little where its end is checked, so frame rounding
 * cannot decide the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/DummyOverlayPanel.h"
#include "game/core/ui/FadeOverlayPanel.h"
#include "game/core/ui/Overlay.h"
#include "game/core/ui/SwapOverlayPanel.h"
#include "tests/game/core/ui/UIFixture.h"

namespace {

using Veltrane::Overlay;

class OverlayTest : public ui_test::UITest {};

TEST_F(OverlayTest, WithoutAPanelAPlainFadeIsBuiltOnACanvasOfItsOwn) {
    engine::GameObject* root = MakeMainCanvas();
    controller->Initialise();

    engine::Transform* temp = root->transform()->Find(Overlay::kTempOverlayName);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->gameObject()->layer(), engine::Layers::NameToLayer("UI"));
    auto* canvas = temp->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 999);
    EXPECT_FALSE(canvas->enabled());  // hidden until shown
    // Anchors from (0, 0) to (1, 1) tie the rect to all four corners of its parent, so the cover
    // follows the screen size.
    auto* rect = engine::RectTransform::Of(*temp->gameObject());
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));

    // The cast gives null for any other kind of panel, and the assert then ends the test before
    // the pointer is used.
    auto* dummy = dynamic_cast<Veltrane::DummyOverlayPanel*>(Overlay::OverlayPanel());
    ASSERT_NE(dummy, nullptr);
    ASSERT_NE(dummy->Image(), nullptr);
    EXPECT_EQ(dummy->Image()->gameObject()->name(), "Overlay Image");
    EXPECT_EQ(dummy->Image()->transform()->parent(), temp);
    EXPECT_EQ(dummy->Image()->color().a, 0.0f);
}

TEST_F(OverlayTest, ThePlainFadeRunsInRealTimeWhileTheGameIsPaused) {
    MakeMainCanvas();
    controller->Initialise();
    auto* dummy = dynamic_cast<Veltrane::DummyOverlayPanel*>(Overlay::OverlayPanel());
    ASSERT_NE(dummy, nullptr);
    // With the scale at 0 scaled time stands still, so the fade below can only advance on unscaled
    // time.
    engine::Time::setTimeScale(0.0f);

    int shown = 0;
    Overlay::Show(0.5f, [&] { ++shown; });
    EXPECT_TRUE(dummy->Canvas()->enabled());
    // An even fade is at 0.24 / 0.5 = 0.48 here, inside the 0.05 allowed around one half.
    StepSeconds(0.24f);
    EXPECT_EQ(shown, 0);
    EXPECT_NEAR(dummy->Image()->color().a, 0.5f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dummy->Image()->color().a, 1.0f);

    int hidden = 0;
    Overlay::Hide(0.3f, [&] {
        ++hidden;
        EXPECT_FALSE(dummy->Canvas()->enabled());  // switched off before the caller hears
    });
    StepSeconds(0.4f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(dummy->Image()->color().a, 0.0f);
    // The hide must not run the earlier show's callback a second time.
    EXPECT_EQ(shown, 1);
}

// Two users of the one cover: the later request waits for the running fade,
// and every callback runs once its own fade is done, in the order asked.
TEST_F(OverlayTest, ARequestMadeWhileAFadeRunsWaitsItsTurnAndEveryCallbackRuns) {
    MakeMainCanvas();
    controller->Initialise();
    auto* dummy = dynamic_cast<Veltrane::DummyOverlayPanel*>(Overlay::OverlayPanel());
    ASSERT_NE(dummy, nullptr);
    std::vector<std::string> calls;
    auto alpha = [&] { return dummy->Image()->color().a; };

    // A hide asked for while the screen darkens.
    Overlay::Show(0.5f, [&] {
        calls.push_back("shown");
        EXPECT_EQ(alpha(), 1.0f) << "a show's caller finds the screen covered";
    });
    StepSeconds(0.2f);
    Overlay::Hide(0.2f, [&] {
        calls.push_back("hidden");
        EXPECT_EQ(alpha(), 0.0f);
        EXPECT_FALSE(dummy->Canvas()->enabled());
    });
    // Only the waiting hide is counted; the running show is not.
    EXPECT_EQ(Overlay::PendingRequests(), 1u);
    // 0.2 + 0.32 = 0.52 seconds ends the show of 0.5, but leaves the 0.2 second hide barely begun,
    // so only the first callback may have run.
    StepSeconds(0.32f);
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    StepSeconds(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hidden"}));

    // A world change covers the screen; a death asks for its own cover before
    // that ends; the change's next step, asked from its callback, comes after
    // the death's.
    calls.clear();
    Overlay::Show(0.3f, [&] {
        calls.push_back("change covered");
        // Asked from inside a callback while the death's show is already queued, so this hide goes
        // behind it instead of uncovering the screen at once.
        Overlay::Hide(0.3f, [&] { calls.push_back("change uncovered"); });
    });
    StepSeconds(0.1f);
    Overlay::Show(2.0f, [&] {
        calls.push_back("death covered");
        Overlay::Hide(0.3f, [&] { calls.push_back("respawn uncovered"); });
    });
    // 0.35 seconds in all: the 0.3 second show is over and the 2 second one has started.
    StepSeconds(0.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"change covered"});
    EXPECT_EQ(alpha(), 1.0f) << "the death's cover starts from a covered screen";
    StepSeconds(2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"change covered", "death covered"}));
    // Two hides of 0.3 seconds run one after the other, 0.6 in total, so 0.7 is enough for both.
    // The second starts from an already clear screen and must still take its turn and call back.
    StepSeconds(0.7f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"change covered", "death covered", "change uncovered", "respawn uncovered"}));
    EXPECT_FALSE(Overlay::IsFading());
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(dummy->Canvas()->enabled());
}

TEST_F(OverlayTest, AFadeKilledFromOutsideHoldsNobodyUpAndClearDropsWhatWaits) {
    MakeMainCanvas();
    controller->Initialise();
    std::vector<std::string> calls;
    Overlay::Show(0.3f, [&] { calls.push_back("first"); });
    StepSeconds(0.1f);
    // Removes the running tween, so the fade's own completion never arrives.
    Veltrane::Tween::RemoveAll();
    // Waiting past the duration and the grace time is not enough to release the callback; it is
    // the next request that finds the lost fade.
    StepSeconds(Overlay::kLostFadeGrace + 0.3f);
    EXPECT_TRUE(calls.empty());
    Overlay::Hide(0.3f, [&] { calls.push_back("second"); });
    // No step lies between the request and this check, so the lost callback has to run inside the
    // Hide call itself.
    EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "the lost fade's caller goes on";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[Overlay]: a fade never ended"));
    StepSeconds(0.4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // The scene goes: what waits belongs to it.
    calls.clear();
    Overlay::Show(0.3f, [&] { calls.push_back("running"); });
    Overlay::Hide(0.3f, [&] { calls.push_back("waiting"); });
    // Drops the running fade as well as the queued one, and neither callback runs even a second
    // later.
    Overlay::Clear();
    EXPECT_FALSE(Overlay::IsFading());
    EXPECT_EQ(Overlay::PendingRequests(), 0u);
    StepSeconds(1.0f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(OverlayTest, AFadePanelUnderTheControllerIsUsedWithItsLoadingIndicator) {
    engine::GameObject* root = MakeMainCanvas();
    engine::GameObject* panelObject = engine::GameObject::Create("Fade Overlay", root->transform());
    panelObject->AddComponent<engine::Canvas>();
    auto* panel = panelObject->AddComponent<Veltrane::FadeOverlayPanel>();
    engine::GameObject* spinner = engine::GameObject::Create("Spinner", panelObject->transform());
    // Set before the controller is initialised, since the indicator is expected to be inactive
    // straight after that.
    panel->loadingObject = spinner;
    controller->Initialise();

    EXPECT_EQ(Overlay::OverlayPanel(), panel);
    EXPECT_EQ(root->transform()->Find(Overlay::kTempOverlayName), nullptr);
    ASSERT_NE(panel->CanvasGroup(), nullptr);
    EXPECT_EQ(panel->CanvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(spinner->activeSelf());

    int shown = 0;
    // The last argument asks for the loading indicator, which appears at once and not when the
    // fade ends.
    Overlay::Show(
        0.3f, [&] { ++shown; }, true);
    EXPECT_TRUE(spinner->activeSelf());
    StepSeconds(0.4f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panel->CanvasGroup()->alpha(), 1.0f);
    // A request without a callback is valid too.
    Overlay::Hide(0.3f);
    StepSeconds(0.4f);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FALSE(panelObject->GetComponent<engine::Canvas>()->enabled());
}

TEST_F(OverlayTest, ClearRemovesThePlainFadeImage) {
    MakeMainCanvas();
    controller->Initialise();
    auto* dummy = dynamic_cast<Veltrane::DummyOverlayPanel*>(Overlay::OverlayPanel());
    // Held as a Ref and not a raw pointer because it is tested after the object is gone.
    engine::Ref<engine::GameObject> image = dummy->Image()->gameObject();
    Overlay::Clear();
    Step();
    EXPECT_FALSE(image);
    int shown = 0;
    Overlay::Show(0.3f, [&] { ++shown; });  // nothing to fade: the caller still goes on
    EXPECT_EQ(shown, 1);
}

TEST_F(OverlayTest, ASwapPanelSlidesAGradientDownOverTheScreenAndOnDownOffIt) {
    engine::GameObject* root = MakeMainCanvas();
    engine::GameObject* panelObject = engine::GameObject::Create("Swap Overlay", root->transform());
    panelObject->AddComponent<engine::Canvas>();
    panelObject->AddComponent<engine::CanvasScaler>();
    engine::GameObject* imageObject = engine::GameObject::Create("Image", panelObject->transform());
    engine::RectTransform::Of(*imageObject);
    auto* panel = panelObject->AddComponent<Veltrane::SwapOverlayPanel>();
    panel->image = imageObject->AddComponent<engine::RawImage>();
    // Red runs from 0 to 1 along the gradient, so sample 0 must read 0 and sample 99, at 99 / 99,
    // must read 1.
    panel->gradient.SetKeys({{engine::Color::black(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}});
    controller->Initialise();
    ASSERT_EQ(Overlay::OverlayPanel(), panel);

    // The texture is one column of 100 samples of the gradient, at i / 99.
    ASSERT_NE(panel->GradientTexture(), nullptr);
    EXPECT_NEAR(panel->GradientTexture()->GetPixel(0, 0).r, 0.0f, 1e-4f);
    EXPECT_NEAR(panel->GradientTexture()->GetPixel(0, 99).r, 1.0f, 1e-4f);

    auto y = [&] { return engine::RectTransform::Of(*imageObject)->anchoredPosition().y; };
    const float height = panel->Size().y;
    // With no height the start, covering and end positions would coincide and the checks below
    // would mean nothing.
    ASSERT_GT(height, 0.0f);
    int shown = 0, hidden = 0;
    Overlay::Show(0.5f, [&] { ++shown; });
    // One frame is enough to leave the start but not to arrive, hence strict bounds on both sides.
    Step();
    EXPECT_GT(y(), panel->Center().y);  // coming down from one height above
    EXPECT_LT(y(), panel->Center().y + height);
    StepSeconds(0.6f);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(y(), panel->Center().y, 1e-3f);

    Overlay::Hide(0.5f, [&] { ++hidden; });
    StepSeconds(0.6f);
    EXPECT_EQ(hidden, 1);
    // The image leaves through the bottom, one height below the centre, and does not go back up
    // the way it came.
    EXPECT_NEAR(y(), panel->Center().y - height, 1e-3f);
}

}  // namespace
