// The currency strip: panels that come with a first gain and go 5 s after
// the amount falls to 0, the fixed panels, the kinds that never get one, and
// the panel sizes; beside the strip, the price button and the lone counter.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrenciesUIController.h"
#include "game/core/currencies/CurrencyUI.h"
#include "game/core/currencies/CurrencyUIHelper.h"
#include "game/core/currencies/CurrencyUIPanelSimple.h"
#include "game/core/currencies/UICurrencyButton.h"
#include "game/core/tween/Tween.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

using namespace Veltrane;

namespace {

// Serves both as the pool template's builder and for the fixed panel, so the two kinds have the
// same parts. Text and icon are wired by hand here, and the tests read the canvas group and layout
// element back from the root.
void BuildPanel(engine::GameObject& root) {
    engine::RectTransform::Of(root);
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::LayoutElement>();
    auto* panel = root.AddComponent<CurrencyUI>();
    panel->text = engine::GameObject::Create("Text", root.transform())->AddComponent<engine::Text>();
    panel->icon = engine::GameObject::Create("Icon", root.transform())->AddComponent<engine::Image>();
}

class CurrenciesUIControllerTest : public CurrenciesFixture {
protected:
    void SetUp() override {
        CurrenciesFixture::SetUp();
        // Replaces the base fixture's list before the controller starts. Coins and Berries begin
        // with a balance and the others at 0, so a kind that lacks a panel for want of an amount
        // can be told from one that is refused a panel.
        database->currencies = {{CurrencyType::Coins, 10},
                                {CurrencyType::Wood, 0},
                                {CurrencyType::Stone, 0},
                                {CurrencyType::Berries, 3},
                                {CurrencyType::Fish, 0}};
        // Lets Coins use the fixed panel; the strip reads this when it is initialised, so a test
        // that wants it off must clear it before calling Strip.
        database->currencies[0].data.displayAlways = true;
        // The tween engine has to run before a strip exists, since the panels' fades and the hide
        // countdown are timed.
        engine::GameObject::Create("[Tween]")->AddComponent<Tween>()->Initialise(300, 30, 30, false);
        StartController();
    }

    // The strip with a fixed panel for `fixedType`.
    CurrenciesUIController& Strip(CurrencyType fixedType = CurrencyType::Coins) {
        engine::GameObject* object = engine::GameObject::Create("Strip");
        engine::RectTransform::Of(*object);
        auto* strip = object->AddComponent<CurrenciesUIController>();
        strip->panelObject = &panelTemplate;
        strip->parentTrasnform = object->transform();
        // The fixed panel is a child of the strip's own object, so pooled panels are laid out
        // beside it as siblings.
        engine::GameObject* fixed = engine::GameObject::Create("Fixed Panel", object->transform());
        BuildPanel(*fixed);
        fixedPanel = fixed->GetComponent<CurrencyUI>();
        strip->staticPanels.push_back({fixedType, fixedPanel});
        // Comes last because it works from the template, parent and fixed panels set above, and
        // from currencies that SetUp has already started.
        strip->Initialise(CurrenciesController::Currencies());
        return *strip;
    }

    static float Alpha(const CurrencyUI& panel) { return panel.GetComponent<engine::CanvasGroup>()->alpha(); }

    // The strip keeps this template's address, so it is a member that lives for the whole test
    // rather than a local of Strip.
    engine::ObjectTemplate panelTemplate{"Currency Panel", &BuildPanel};
    CurrencyUI* fixedPanel = nullptr;
};

TEST_F(CurrenciesUIControllerTest, AFirstGainBringsAPanelAndAFallToZeroTakesItAwayFiveSecondsLater) {
    CurrenciesUIController& strip = Strip();
    ASSERT_EQ(strip.RegisteredPanel(CurrencyType::Wood), nullptr) << "nothing held, no panel";

    CurrenciesController::Add(CurrencyType::Wood, 1);
    CurrencyUI* panel = strip.RegisteredPanel(CurrencyType::Wood);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Text()->text(), "1");
    EXPECT_FLOAT_EQ(panel->RectTransform()->sizeDelta().x, 200.0f);
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), panel->transform()->parent()->childCount() - 1)
        << "at the end of the strip";
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f) << "it fades in";
    // A little over the fade's length, so the alpha has reached its end value.
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);

    // The balance is 0 from here on, which starts the 5 s countdown; the text changes at once, but
    // the panel stays.
    CurrenciesController::Substract(CurrencyType::Wood, 1);
    EXPECT_EQ(panel->Text()->text(), "0");
    StepSeconds(4.9f);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Wood), panel) << "still counting down";
    // Brings the total to 5.1 s, just past the countdown. The kind is unregistered before the
    // panel has faded, so a gain from now on would find no panel registered.
    StepSeconds(0.2f);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Wood), nullptr) << "unregistered as the hide starts";
    EXPECT_TRUE(panel->IsVisible());
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f) << "faded out";
    EXPECT_TRUE(panel->IsVisible()) << "collapsing";
    // Hiding has two stages of up to 0.35 s each: first the alpha goes to 0, then the height
    // collapses. Only after the second does the panel leave the strip.
    StepSeconds(0.35f);
    EXPECT_FALSE(panel->IsVisible()) << "back in the pool";
    // With no preferred height left, the panel takes up no room in the layout.
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::LayoutElement>()->preferredHeight, 0.0f);

    CurrenciesController::Add(CurrencyType::Wood, 2);
    CurrencyUI* again = strip.RegisteredPanel(CurrencyType::Wood);
    ASSERT_NE(again, nullptr) << "a later gain brings a panel again";
    EXPECT_EQ(again->Text()->text(), "2");
}

TEST_F(CurrenciesUIControllerTest, AGainDuringTheCountdownKeepsThePanel) {
    CurrenciesUIController& strip = Strip();
    CurrenciesController::Add(CurrencyType::Wood, 1);
    CurrencyUI* panel = strip.RegisteredPanel(CurrencyType::Wood);
    CurrenciesController::Substract(CurrencyType::Wood, 1);
    StepSeconds(3.0f);
    // Arrives 3 s into the countdown. The 5 s stepped next reach 8 s, well past the point where
    // the hide would have struck had the gain not called it off.
    CurrenciesController::Add(CurrencyType::Wood, 4);
    StepSeconds(5.0f);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Wood), panel);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->Text()->text(), "4");
}

// A second zero restarts the countdown instead of stacking a second hide.
TEST_F(CurrenciesUIControllerTest, ASecondZeroReplacesThePendingHide) {
    CurrenciesUIController& strip = Strip();
    CurrenciesController::Add(CurrencyType::Wood, 1);
    CurrencyUI* panel = strip.RegisteredPanel(CurrencyType::Wood);
    CurrenciesController::Substract(CurrencyType::Wood, 1);
    StepSeconds(3.0f);
    // Setting 0 over 0 still raises a change event, and that restarts the countdown at the 3 s
    // mark.
    CurrenciesController::Set(CurrencyType::Wood, 0);
    // Now at 5.5 s: the first countdown would have ended at 5 s, but the new one runs until 8 s.
    StepSeconds(2.5f);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Wood), panel) << "the first countdown no longer runs";
    // Now at 8.2 s, just past the end of the second countdown.
    StepSeconds(2.7f);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Wood), nullptr);
}

TEST_F(CurrenciesUIControllerTest, AZeroChangeOfAKindWithoutAPanelShowsNoZeroPanel) {
    CurrenciesUIController& strip = Strip();
    // The event is raised although nothing changed, so the strip has to look at the amount and not
    // take every event as a reason to show a panel.
    CurrenciesController::Set(CurrencyType::Stone, 0);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Stone), nullptr);
    CurrenciesController::Add(CurrencyType::Stone, 0);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Stone), nullptr);
}

TEST_F(CurrenciesUIControllerTest, CoinsAndBerriesNeverGetAPooledPanel) {
    Currency* coins = CurrenciesController::GetCurrency(CurrencyType::Coins);
    // Cleared before Strip is called, so that Coins are treated as a kind without a permanent
    // place. Coins hold 10 and Berries 3, enough to earn any ordinary kind a panel.
    coins->Data().displayAlways = false;
    CurrenciesUIController& strip = Strip(CurrencyType::Berries);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Coins), nullptr) << "10 coins held";
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Berries), nullptr) << "a fixed panel for Berries is ignored";
    // The panel offered for Berries was never bound to a currency, so it is left out altogether
    // rather than merely unregistered.
    EXPECT_EQ(fixedPanel->Currency(), nullptr);
    CurrenciesController::Add(CurrencyType::Coins, 5);
    CurrenciesController::Add(CurrencyType::Berries, 5);
    EXPECT_EQ(strip.GetCurrencyUI(CurrencyType::Coins), nullptr);
    EXPECT_EQ(strip.GetCurrencyUI(CurrencyType::Berries), nullptr);
}

TEST_F(CurrenciesUIControllerTest, AFixedCoinsPanelIsShownUpdatedAndNeverHidesByItself) {
    CurrenciesUIController& strip = Strip();
    ASSERT_EQ(strip.RegisteredPanel(CurrencyType::Coins), fixedPanel);
    EXPECT_EQ(fixedPanel->Text()->text(), "10");
    // 10 + 12335 makes 12345, shown as 12.3K; those five characters call for the width of 285.
    CurrenciesController::Add(CurrencyType::Coins, 12335);
    EXPECT_EQ(fixedPanel->Text()->text(), "12.3K");
    EXPECT_FLOAT_EQ(fixedPanel->RectTransform()->sizeDelta().x, 285.0f);
    CurrenciesController::Set(CurrencyType::Coins, 0);
    // Longer than the 5 s countdown, so a hide that wrongly applied to the fixed panel would have
    // struck by now.
    StepSeconds(6.0f);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Coins), fixedPanel);
    EXPECT_TRUE(fixedPanel->IsVisible());
    EXPECT_EQ(fixedPanel->Text()->text(), "0");
}

TEST_F(CurrenciesUIControllerTest, ADisabledKindLosesItsPanelAtOnceAndGetsNoneAgain) {
    CurrenciesUIController& strip = Strip();
    CurrenciesController::Add(CurrencyType::Fish, 1);
    CurrencyUI* panel = strip.RegisteredPanel(CurrencyType::Fish);
    ASSERT_NE(panel, nullptr);
    // Unregisters the kind at once even though 1 Fish is still held; there is no 5 s wait.
    strip.DisableCurrency(CurrencyType::Fish);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Fish), nullptr);
    // Just the fade and the collapse, 0.35 s each.
    StepSeconds(0.7f);
    EXPECT_FALSE(panel->IsVisible());
    CurrenciesController::Add(CurrencyType::Fish, 3);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Fish), nullptr);
    // Coins are marked as shown always, and that outranks disabling: the call leaves the fixed
    // panel registered.
    strip.DisableCurrency(CurrencyType::Coins);
    EXPECT_EQ(strip.RegisteredPanel(CurrencyType::Coins), fixedPanel) << "shown always: it stays";
}

TEST_F(CurrenciesUIControllerTest, PanelsAreAsWideAsTheirText) {
    CurrenciesUIController& strip = Strip();
    struct Case {
        std::string text;
        float width;
    };
    // The width follows the number of characters, not the amount: 123456 is shown as 123K and
    // needs 268, less than the 285 of the much smaller 1050 shown as 1.05K.
    for (const Case& c :
         {Case{"1", 200.0f}, Case{"12", 215.0f}, Case{"123", 240.0f}, Case{"1.05K", 285.0f}, Case{"123K", 268.0f}}) {
        // The shortened texts are mapped back by hand, because stoi stops at the first character
        // that is no digit and would read 1.05K as 1 and 123K as 123.
        const int amount = c.text == "1.05K" ? 1050 : c.text == "123K" ? 123456 : std::stoi(c.text);
        // Goes straight to the panel, so the Coins balance and its events play no part.
        fixedPanel->SetAmount(amount);
        EXPECT_EQ(fixedPanel->Text()->text(), c.text);
        EXPECT_FLOAT_EQ(fixedPanel->RectTransform()->sizeDelta().x, c.width) << c.text;
    }
    // The argument is the text length less one: 5 stands for six characters, 9 for ten and -1 for
    // an empty text. Lengths outside one to five characters get the widest size, 300.
    EXPECT_FLOAT_EQ(CurrencyUIHelper::GetPanelSize(5).x, 300.0f) << "\"123456\" as plain text";
    EXPECT_FLOAT_EQ(CurrencyUIHelper::GetPanelSize(9).x, 300.0f);
    EXPECT_FLOAT_EQ(CurrencyUIHelper::GetPanelSize(-1).x, 300.0f);
    EXPECT_FLOAT_EQ(CurrencyUIHelper::GetPanelSize(0).y, 115.0f);
    (void)strip;
}

// A price button over Wood, with every part it dresses.
UICurrencyButton* MakePriceButton(UICurrencyButton::DisableMode mode, engine::Sprite& active,
                                  engine::Sprite& disabled) {
    // Builds the button with its parts wired but no price or currency yet; those come with Init,
    // which the caller runs after adding its listeners.
    engine::GameObject* object = engine::GameObject::Create("Price Button");
    auto* button = object->AddComponent<UICurrencyButton>();
    button->button = object->AddComponent<engine::Button>();
    button->buttonImage = object->AddComponent<engine::Image>();
    button->textAndIconCanvasGroup = object->AddComponent<engine::CanvasGroup>();
    button->buttonText = engine::GameObject::Create("Text", object->transform())->AddComponent<engine::Text>();
    button->currencyImage = engine::GameObject::Create("Icon", object->transform())->AddComponent<engine::Image>();
    button->disableMode = mode;
    // Held by address, so the caller's sprites must outlive the button's use of them.
    button->activeButtonSprite = &active;
    button->disabledButtonSprite = &disabled;
    button->activeButtonColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    button->disabledButtonColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    return button;
}

TEST_F(CurrenciesUIControllerTest, APriceButtonLooksDisabledWhileThePriceIsOutOfReachAndPaysWhenPressed) {
    engine::Sprite woodIcon{"Wood Icon"};
    // Set before Init, which passes the currency's icon on to the button's image.
    CurrenciesController::GetCurrency(CurrencyType::Wood)->icon = &woodIcon;
    engine::Sprite activeSprite{"Active"};
    engine::Sprite disabledSprite{"Disabled"};
    for (const UICurrencyButton::DisableMode mode :
         {UICurrencyButton::DisableMode::Color, UICurrencyButton::DisableMode::Sprite}) {
        SCOPED_TRACE(mode == UICurrencyButton::DisableMode::Color ? "colour" : "sprite");
        // The first pass ends with 5 Wood, so the balance is put back to 2 for the second.
        CurrenciesController::Set(CurrencyType::Wood, 2);
        UICurrencyButton* button = MakePriceButton(mode, activeSprite, disabledSprite);
        int purchases = 0;
        button->Purchased.Add([&purchases] { ++purchases; });
        // Checks interactability, alpha and the one part the mode changes: the image's colour in
        // Color mode, its sprite in Sprite mode.
        const auto looksAffordable = [&](bool affordable) {
            EXPECT_EQ(button->button->interactable(), affordable);
            EXPECT_FLOAT_EQ(button->textAndIconCanvasGroup->alpha(), affordable ? 1.0f : 0.6f);
            if (mode == UICurrencyButton::DisableMode::Color)
                EXPECT_EQ(button->buttonImage->color(),
                          affordable ? button->activeButtonColor : button->disabledButtonColor);
            else
                EXPECT_EQ(button->buttonImage->sprite(), affordable ? &activeSprite : &disabledSprite);
        };

        // The price of 3 is one more than the balance of 2, so the button starts out disabled.
        button->Init(3, CurrencyType::Wood);
        EXPECT_EQ(button->currencyImage->sprite(), &woodIcon);
        EXPECT_EQ(button->buttonText->text(), "2") << "the balance, as the button is told to show";
        looksAffordable(false);
        EXPECT_FALSE(button->button->Click());

        CurrenciesController::Add(CurrencyType::Wood, 1);
        looksAffordable(true);
        // A press that is accepted takes the 3 Wood and then reports the purchase. The balance
        // falls to 0, so the same press makes the button look disabled again.
        ASSERT_TRUE(button->button->Click());
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0);
        EXPECT_EQ(purchases, 1);
        looksAffordable(false);

        // A disabled button stops following the balance and catches up when enabled again.
        button->setEnabled(false);
        // A balance of 5 covers the price, but the button no longer listens, so it keeps its
        // disabled look until it is enabled.
        CurrenciesController::Add(CurrencyType::Wood, 5);
        EXPECT_FALSE(button->button->interactable());
        button->setEnabled(true);
        looksAffordable(true);
    }
}

class CurrencyCounterTest : public CurrenciesFixture {
protected:
    CurrencyUIPanelSimple* MakeCounter(bool formatted) {
        engine::GameObject* object = engine::GameObject::Create("Counter");
        // Kept inactive while the fields are filled in. The counter sets itself up on activation,
        // and would otherwise do so without its type, text and icon.
        object->SetActive(false);
        engine::RectTransform::Of(*object);
        auto* counter = object->AddComponent<CurrencyUIPanelSimple>();
        counter->currencyType = CurrencyType::Wood;
        counter->useFormattedAmount = formatted;
        counter->text = engine::GameObject::Create("Text", object->transform())->AddComponent<engine::Text>();
        counter->icon = engine::GameObject::Create("Icon", object->transform())->AddComponent<engine::Image>();
        object->SetActive(true);
        return counter;
    }
};

TEST_F(CurrencyCounterTest, ACounterWaitsForTheCurrenciesThenFollowsItsKindUntilDisabled) {
    engine::Sprite woodIcon{"Wood Icon"};
    database->currencies[1].icon = &woodIcon;
    // Both counters are made before the controller starts, so they have to wait for the currencies
    // and set themselves up once these are ready.
    CurrencyUIPanelSimple* formatted = MakeCounter(true);
    CurrencyUIPanelSimple* plain = MakeCounter(false);
    EXPECT_FALSE(formatted->IsInitialised()) << "the currencies are not up yet";
    // The rect can be reached even before the counter is initialised.
    EXPECT_NE(formatted->RectTransform(), nullptr);

    StartController();
    ASSERT_TRUE(formatted->IsInitialised());
    EXPECT_EQ(formatted->icon->sprite(), &woodIcon);
    EXPECT_EQ(formatted->text->text(), "0");

    CurrenciesController::Add(CurrencyType::Wood, 12345);
    EXPECT_EQ(formatted->text->text(), "12.3K");
    EXPECT_EQ(plain->text->text(), "12345");

    formatted->Disable();
    // Set reports a difference of 0, so the plain counter can reach 2000 only by reading the new
    // amount.
    CurrenciesController::Set(CurrencyType::Wood, 2000);
    EXPECT_EQ(formatted->text->text(), "12.3K") << "no longer following";
    EXPECT_EQ(plain->text->text(), "2000");
    formatted->Activate();
    // The counter follows again after Activate: 2000 + 500 is 2500, shown as 2.5K, so the change
    // it missed is included.
    CurrenciesController::Add(CurrencyType::Wood, 500);
    EXPECT_EQ(formatted->text->text(), "2.5K");

    CurrencyUIPanelSimple* late = MakeCounter(true);
    EXPECT_TRUE(late->IsInitialised()) << "made once the currencies are up: at once";
    EXPECT_EQ(late->text->text(), "2.5K");
}

}  // namespace
