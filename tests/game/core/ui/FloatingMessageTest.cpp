/*
 * Shows short messages on a canvas built in code and follows them through hold, fade and hiding by
 * stepping time and reading the window's opacity and active state. The fixture starts the tween
 * component first. Tests that need a visible message then call StartModule, which lets the init
 * module create the canvas and makes the shared FloatingMessage instance available. One test
 * leaves that step out to see what a message does without an instance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/FloatingMessage.h"
#include "game/core/ui/FloatingMessageInitModule.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::LogLevel;
using Veltrane::FloatingMessage;

// The message canvas: a window with its opacity group, the bubble and the
// text over it, switched off until a message shows.
void BuildCanvas(engine::GameObject& root) {
    engine::GameObject* window = engine::GameObject::Create("Window", root.transform());
    // The component sits on the root and not on the window, so switching the window off leaves the
    // message object itself active.
    auto* message = root.AddComponent<FloatingMessage>();
    message->windowRectTransform = engine::RectTransform::Of(*window);
    message->windowCanvasGroup = window->AddComponent<engine::CanvasGroup>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", window->transform());
    message->panelImage = panel->AddComponent<engine::Image>();
    engine::GameObject* text = engine::GameObject::Create("Text", window->transform());
    message->floatingText = text->AddComponent<engine::Text>();
    // The offset gives the text a position of its own, while the panel gets none here. The later
    // check that both positions match therefore depends on the message moving the panel.
    engine::RectTransform::Of(*text)->setAnchoredPosition({0.0f, 40.0f});
    window->SetActive(false);
}

class FloatingMessageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
    }

    // The module needs its canvas template before CreateComponent, which places the canvas under
    // the holder. Window() and Opacity() go through the instance without a null check, so call
    // this before either of them.
    FloatingMessage* StartModule() {
        module.canvas = &canvas;
        holder = engine::GameObject::Create("Initialiser");
        module.CreateComponent(*holder);
        return FloatingMessage::Instance();
    }

    engine::GameObject* Window() const { return FloatingMessage::Instance()->windowRectTransform->gameObject(); }
    float Opacity() const { return FloatingMessage::Instance()->windowCanvasGroup->alpha(); }

    engine::ObjectTemplate canvas{"Message Canvas", &BuildCanvas};
    Veltrane::FloatingMessageInitModule module{"Floating Message Module"};
    engine::GameObject* holder = nullptr;
};

// ShowMessage is static and must cope without an instance: the text still reaches the log as
// information, next to the error about the module.
TEST_F(FloatingMessageTest, WithoutTheModuleTheMessageIsOnlyLoggedWithAnError) {
    FloatingMessage::ShowMessage("Chest is locked");
    EXPECT_TRUE(log->Contains(LogLevel::Info, "[Floating Message]: Chest is locked"));
    EXPECT_TRUE(log->Contains(LogLevel::Error,
                              "[Floating Message]: ShowMessage() method has called, but module isn't initialized! "
                              "Add Floating Message module to Project Init Settings."));
}

TEST_F(FloatingMessageTest, TheModulePlacesTheCanvasAndAMessageShowsFitsHoldsAndFades) {
    FloatingMessage* message = StartModule();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->transform()->parent(), holder->transform());
    EXPECT_FALSE(Window()->activeSelf());

    FloatingMessage::ShowMessage("Not enough wood");
    EXPECT_TRUE(Window()->activeSelf());
    EXPECT_EQ(Window()->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Opacity(), 1.0f);
    EXPECT_EQ(message->floatingText->text(), "Not enough wood");

    // The sizes are read one step after the call. The panel is the text's preferred size plus 30
    // by 25, so a text of 100 by 20 would get a panel of 130 by 45.
    Step();
    engine::RectTransform* text = engine::RectTransform::Of(*message->floatingText->gameObject());
    engine::RectTransform* panel = engine::RectTransform::Of(*message->panelImage->gameObject());
    EXPECT_EQ(text->sizeDelta(),
              (engine::Vector2{message->floatingText->preferredWidth(), message->floatingText->preferredHeight()}));
    EXPECT_EQ(panel->sizeDelta(), (text->sizeDelta() + engine::Vector2{30.0f, 25.0f}));
    EXPECT_EQ(panel->anchoredPosition(), text->anchoredPosition());

    // These steps bracket the timing: full opacity after 1.4 s, fading but still visible after 1.7
    // s, and switched off by 2.1 s.
    StepSeconds(1.4f);
    EXPECT_EQ(Opacity(), 1.0f);
    StepSeconds(0.3f);
    EXPECT_LT(Opacity(), 1.0f);
    EXPECT_TRUE(Window()->activeSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(Window()->activeSelf());
}

TEST_F(FloatingMessageTest, TheTimeMultiplierStretchesTheHoldAndTheFadeOnUnscaledTime) {
    StartModule();
    // With a time scale of zero, scaled time stands still, so a hold or fade that ran on it would
    // never end.
    engine::Time::setTimeScale(0.0f);  // the game is paused
    FloatingMessage::ShowMessage("Saved", 2.0f);
    // An unstretched message is already fading at 1.7 s, so full opacity at 2.9 s shows the
    // doubled hold. The fade is under way at 3.7 s and over by 4.1 s.
    StepSeconds(2.9f);
    EXPECT_EQ(Opacity(), 1.0f);
    StepSeconds(0.8f);
    EXPECT_GT(Opacity(), 0.0f);
    EXPECT_LT(Opacity(), 1.0f);
    StepSeconds(0.4f);
    EXPECT_FALSE(Window()->activeSelf());
}

TEST_F(FloatingMessageTest, ANewMessageRestartsTheHoldAndATapFadesItQuickly) {
    FloatingMessage* message = StartModule();
    FloatingMessage::ShowMessage("First");
    StepSeconds(1.0f);
    FloatingMessage::ShowMessage("Second");
    // This is 2.4 s after the first message, whose own hold would have ended by 1.7 s, but only
    // 1.4 s after the second.
    StepSeconds(1.4f);
    EXPECT_EQ(Opacity(), 1.0f) << "the first hold was killed";
    EXPECT_EQ(message->floatingText->text(), "Second");

    // BuildCanvas adds no trigger to the text, so finding one shows that it was attached during
    // start-up or display. Its click entry is invoked directly, with no pointer input simulated.
    engine::EventTrigger* trigger = message->floatingText->gameObject()->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    engine::PointerEventData tap;
    trigger->Entry(engine::EventTrigger::EventTriggerType::PointerClick).Invoke(tap);
    StepSeconds(0.2f);
    EXPECT_TRUE(Window()->activeSelf());
    EXPECT_LT(Opacity(), 1.0f);
    StepSeconds(0.15f);
    EXPECT_FALSE(Window()->activeSelf()) << "gone 0.3 s after the tap, before the hold would have ended";
}

}  // namespace
