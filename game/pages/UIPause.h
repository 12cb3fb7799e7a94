#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIPage.h"
#include "game/pages/PauseItem.h"

namespace Veltrane {

class TweenCase;

// The pause page: it stops the game while it is open (time scale 0, eased in
// and out over real time) and lists the settings and exits.
class UIPause : public UIPage {
public:
    static constexpr float kAnimationDuration = 0.3f;
    static constexpr float kFadeAlpha = 0.6f;
    static constexpr float kPanelPadding = 165.0f;
    static constexpr float kClosingTimeScale = 0.1f;

    // Set on the page (scene data).
    engine::Ref<engine::RectTransform> panelRect;
    float panelHiddenY = -1500.0f;
    float panelShownY = 0.0f;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Image> blackFade;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<PauseItem>> items;

    int SelectedItemId() const { return selectedItemId; }
    PauseItem* SelectedItem() const;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnCloseButtonClicked();

protected:
    void OnFrame() override;

private:
    void DropMissingItems();
    void FitPanelToItems();
    void MoveSelection(int step);
    void KillTweens();
    void TweenTimeScale(float from, float to);

    int selectedItemId = 0;
    std::vector<std::shared_ptr<TweenCase>> tweens;
};

}  // namespace Veltrane
