#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Veltrane {

class Mission;

// The pop-up that presents a tool or other unlock won by a mission and claims
// it when closed. For now it remembers what it shows; its animations, texts
// and buttons join it later, and ClosePanelButton stands in for its button.
class UIMissionRewardPopUp : public engine::Component {
public:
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

    // Opens for tool and generic rewards only.
    void OnMissionFinished(Mission* mission);
    void Show(const RewardInfo& info);
    void Hide();
    // Closing claims the reward.
    void ClosePanelButton();

    bool IsShown() const { return isShown; }
    const RewardInfo& Shown() const { return shown; }

private:
    RewardInfo shown;
    bool isShown = false;
};

}  // namespace Veltrane
