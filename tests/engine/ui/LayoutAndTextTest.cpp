/*
 * Checks the sizes and positions the UI computes. Text is measured by counting glyphs and lines,
 * without a real font. The rectangle tests place elements by anchors, pivot and size on a canvas
 * over a 1000 by 500 screen, then read the results in world units, partly after changing the
 * screen or the transform. The last test combines nested canvas groups, whose alpha multiplies and
 * whose interaction can be blocked from above.
 */
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

TEST(TextSizeTest, PreferredSizeFollowsTheGlyphRule) {
    struct Case {
        const char* text;
        int fontSize;
        float width;
        float height;
    };
    const Case cases[] = {
        {"", 20, 0, 0},
        {"Hello", 20, 50, 24},
        {"ab\ncdef", 10, 20, 24},
        {"a\n", 10, 5, 24},
        {"12 <sprite name=coin>", 10, 20, 12},  // the tag is one glyph
        {"<b>FULL!</b>", 10, 25, 12},  // other markup is none
        {"<color=#FF0000>3</color>/5", 30, 45, 36},
        {"a < b", 10, 25, 12},  // a lone '<' is a glyph
        {"\xC3\xA9t\xC3\xA9", 10, 15, 12},  // code points, not bytes
    };
    // This test has no fixture, so it needs an engine of its own before it can create objects.
    Engine engine;
    for (const Case& c : cases) {
        auto* text = GameObject::Create("Text")->AddComponent<Text>();
        text->setText(c.text);
        text->setFontSize(c.fontSize);
        EXPECT_EQ(text->text(), c.text) << "kept verbatim";
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height) << c.text;
    }
    auto* plain = GameObject::Create("Plain")->AddComponent<Text>();
    // With rich text off the tags count as text: eight characters of 5 each make 40.
    plain->setRichText(false);
    plain->setText("<b>x</b>");
    plain->setFontSize(10);
    EXPECT_FLOAT_EQ(plain->preferredWidth(), 40);
}

class RectLayoutTest : public UiTest {};

TEST_F(RectLayoutTest, RootCanvasCoversTheScreenThroughItsScaler) {
    Canvas* canvas = MakeCanvas("Main");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({500, 500});
    scaler->setMatchWidthOrHeight(0);  // fit the width: 1000 / 500
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 500.0f);
    // The canvas is measured in scaled units: 500 pixels of height divided by the factor 2.
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 250.0f);
    scaler->setMatchWidthOrHeight(1);  // fit the height: 500 / 500
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);

    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    RectTransform* rect = RectTransform::Of(*panel);
    rect->StretchToParent();
    // Stretched to the parent, the size delta is added to the parent's size: 1000 - 100 = 900 by
    // 500 - 100 = 400, centred. Corner 0 is the lower left one and corner 2 the upper right.
    rect->setSizeDelta({-100, -100});  // 50 inset on every side
    std::array<Vector3, 4> corners = rect->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 50);
    EXPECT_FLOAT_EQ(corners[0].y, 50);
    EXPECT_FLOAT_EQ(corners[2].x, 950);
    EXPECT_FLOAT_EQ(corners[2].y, 450);

    // A new screen size refits the canvas at the next frame; the stretched panel follows.
    Screen::SetResolution(2000, 1000);
    // The scaler picks up the new screen size during a step, so without this the old factor would
    // still be read.
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    // The inset of 50 canvas units is now 100 pixels at a factor of 2, so the right edge is at
    // 2000 - 100.
    EXPECT_FLOAT_EQ(rect->GetWorldCorners()[2].x, 1900);
    EXPECT_FLOAT_EQ(canvas->pixelRect().width, 2000);
}

TEST_F(RectLayoutTest, AnchoredPositionAndTransformAgree) {
    Canvas* canvas = MakeCanvas("Main");
    GameObject* o = GameObject::Create("Badge", canvas->transform());
    RectTransform* rect = RectTransform::Of(*o);
    rect->setAnchorMin({1, 1});
    rect->setAnchorMax({1, 1});  // the top right corner of the screen
    // With the pivot at the badge's own top right corner, the offset of -10, -5 puts that corner
    // at 990, 495.
    rect->setPivot({1, 1});
    rect->setSizeDelta({40, 20});
    rect->setAnchoredPosition3D({-10, -5, 3});
    EXPECT_FLOAT_EQ(o->transform()->position().x, 990);
    EXPECT_FLOAT_EQ(o->transform()->position().y, 495);
    // rect() is measured from the pivot, so a width of 40 reaches from -40 to 0.
    EXPECT_FLOAT_EQ(rect->rect().x, -40);
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, 3);

    // Moving the transform (as a tween would) moves the anchored position.
    o->transform()->setLocalPosition(o->transform()->localPosition() + Vector3{0, -100, 0});
    // The move adds to the offset already there: -5 - 100 = -105.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -105);
    // Scaling the transform scales what the pointer can hit.
    o->transform()->setLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(rect->worldRect().width, 80);
}

TEST_F(RectLayoutTest, CanvasGroupsNest) {
    Canvas* canvas = MakeCanvas("Main");
    GameObject* outer = GameObject::Create("Outer", canvas->transform());
    GameObject* inner = GameObject::Create("Inner", outer->transform());
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    outerGroup->setAlpha(0.5f);
    innerGroup->setAlpha(0.5f);
    outerGroup->setInteractable(false);
    // The alphas along the chain multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*inner));
    // Cuts the chain above the inner group, so both the outer alpha and the outer block on
    // interaction stop counting.
    innerGroup->setIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*inner));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.5f);
    outerGroup->setAlpha(3.0f);
    // Alpha is clamped to at most 1 when it is set.
    EXPECT_FLOAT_EQ(outerGroup->alpha(), 1.0f);
}
