/*
 * Exercises the static Overlay calls through three panels: a plain image fade, a canvas-group fade
 * and a sliding gradient. Each test builds the main canvas, adds and fills in a panel under it if
 * it wants one, and only then calls Initialise, because that call either adopts the panel it finds
 * or builds the plain fade. Show and Hide start timed animations, which the tests advance with
 * Step and StepSeconds before they check alpha, position, canvas state and callback counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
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
    auto* rect = engine::RectTransform::Of(*temp->gameObject());
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));

    // The cast gives null for any other panel type, so the assertion below also checks which kind
    // of panel was chosen.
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
    // With the scale at zero, scaled time stands still, so the progress checked below can only
    // come from the unscaled clock.
    engine::Time::setTimeScale(0.0f);

    int shown = 0;
    Overlay::Show(0.5f, [&] { ++shown; });
    EXPECT_TRUE(dummy->Canvas()->enabled());
    // A linear fade stands at 0.24 / 0.5 = 0.48 here, inside the 0.05 tolerance around one half.
    StepSeconds(0.24f);
    EXPECT_EQ(shown, 0);
    EXPECT_NEAR(dummy->Image()->color().a, 0.5f, 0.05f);
    // The total is now 0.54 s, a little past the 0.5 s fade, so the end value can be compared
    // exactly.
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
    EXPECT_EQ(shown, 1);
}

TEST_F(OverlayTest, AStartedFadeIsReplacedByTheNextOneWithoutItsCallback) {
    MakeMainCanvas();
    controller->Initialise();
    int shown = 0;
    int hidden = 0;
    Overlay::Show(0.5f, [&] { ++shown; });
    StepSeconds(0.2f);
    Overlay::Hide(0.2f, [&] { ++hidden; });
    // One second covers both the 0.3 s left of the show and the whole 0.2 s hide, so a show
    // callback that was still alive would have fired by now.
    StepSeconds(1.0f);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
}

TEST_F(OverlayTest, AFadePanelUnderTheControllerIsUsedWithItsLoadingIndicator) {
    engine::GameObject* root = MakeMainCanvas();
    engine::GameObject* panelObject = engine::GameObject::Create("Fade Overlay", root->transform());
    panelObject->AddComponent<engine::Canvas>();
    auto* panel = panelObject->AddComponent<Veltrane::FadeOverlayPanel>();
    engine::GameObject* spinner = engine::GameObject::Create("Spinner", panelObject->transform());
    // Assigned before Initialise, which has to switch the spinner off along with setting the alpha
    // to zero.
    panel->loadingObject = spinner;
    controller->Initialise();

    EXPECT_EQ(Overlay::OverlayPanel(), panel);
    EXPECT_EQ(root->transform()->Find(Overlay::kTempOverlayName), nullptr);
    ASSERT_NE(panel->CanvasGroup(), nullptr);
    EXPECT_EQ(panel->CanvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(spinner->activeSelf());

    int shown = 0;
    // The last argument asks for the loading indicator, which must be active before any frame has
    // passed; the hide below switches it off again.
    Overlay::Show(
        0.3f, [&] { ++shown; }, true);
    EXPECT_TRUE(spinner->activeSelf());
    StepSeconds(0.4f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panel->CanvasGroup()->alpha(), 1.0f);
    Overlay::Hide(0.3f);
    StepSeconds(0.4f);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FALSE(panelObject->GetComponent<engine::Canvas>()->enabled());
}

TEST_F(OverlayTest, ClearRemovesThePlainFadeImage) {
    MakeMainCanvas();
    controller->Initialise();
    auto* dummy = dynamic_cast<Veltrane::DummyOverlayPanel*>(Overlay::OverlayPanel());
    // The Ref turns false once its object is destroyed, so it can still be tested after Clear,
    // when a raw pointer would dangle.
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
    // Black to white makes the red channel equal to the sample position: row 0 is 0 / 99 = 0 and
    // row 99 is 99 / 99 = 1.
    panel->gradient.SetKeys({{engine::Color::black(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}});
    controller->Initialise();
    ASSERT_EQ(Overlay::OverlayPanel(), panel);

    // The texture is one column of 100 samples of the gradient, at i / 99.
    ASSERT_NE(panel->GradientTexture(), nullptr);
    EXPECT_NEAR(panel->GradientTexture()->GetPixel(0, 0).r, 0.0f, 1e-4f);
    EXPECT_NEAR(panel->GradientTexture()->GetPixel(0, 99).r, 1.0f, 1e-4f);

    // A lambda, so that each check reads the position at that moment and not one stored before the
    // animation.
    auto y = [&] { return engine::RectTransform::Of(*imageObject)->anchoredPosition().y; };
    const float height = panel->Size().y;
    ASSERT_GT(height, 0.0f);
    int shown = 0, hidden = 0;
    Overlay::Show(0.5f, [&] { ++shown; });
    Step();
    EXPECT_GT(y(), panel->Center().y);  // coming down from one height above
    EXPECT_LT(y(), panel->Center().y + height);
    StepSeconds(0.6f);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(y(), panel->Center().y, 1e-3f);

    Overlay::Hide(0.5f, [&] { ++hidden; });
    StepSeconds(0.6f);
    EXPECT_EQ(hidden, 1);
    // The hide ends one height below the centre, not back above it, so the gradient travels in one
    // direction through both halves.
    EXPECT_NEAR(y(), panel->Center().y - height, 1e-3f);
}

}  // namespace
