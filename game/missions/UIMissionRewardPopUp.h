#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIFadeAnimation.h"
#include "game/core/ui/UIScaleAnimation.h"

namespace Veltrane {

class Mission;

// The pop-up that presents a tool or other unlock won by a mission and
// claims it when closed (its backdrop or its button).
class UIMissionRewardPopUp : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.4f;
    static constexpr float kScaleDuration = 0.5f;
    static constexpr float kScaleMultiplier = 1.1f;

    // What the pop-up shows for one reward.
    struct RewardInfo {
        std::string headerText = "YOU UNLOCKED";
        engine::Ref<engine::Sprite> previewIcon;
        std::string mainText;
        std::string buttonText = "AWESOME";

        const std::string& HeaderText() const { return headerText; }
        engine::Sprite* PreviewIcon() const { return previewIcon.get(); }
        const std::string& MainText() const { return mainText; }
        const std::string& ButtonText() const { return buttonText; }
    };

    // Set on the component.
    UIFadeAnimation fadeAnimation{nullptr};
    UIScaleAnimation panelBackScaleAnimation{nullptr};
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Image> previewIcon;
    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> fadeButton;
    engine::Ref<engine::Button> continueButton;

    // Opens for tool and generic rewards only.
    void OnMissionFinished(Mission* mission);
    void Show(const RewardInfo& info);
    void Hide();
    // Closing claims the reward.
    void ClosePanelButton();

    // Between Show and Hide (the object stays up while it shrinks away).
    bool IsShown() const { return isShown; }
    const RewardInfo& Shown() const { return shown; }

protected:
    void OnWake() override;

private:
    // The buttons may be set after the component woke.
    void RegisterButtons();

    RewardInfo shown;
    bool isShown = false;
    bool fadeButtonRegistered = false;
    bool continueButtonRegistered = false;
};

}  // namespace Veltrane
