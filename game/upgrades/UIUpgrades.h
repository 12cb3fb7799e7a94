#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ui/UIPage.h"
#include "game/upgrades/IUpgrade.h"
#include "game/upgrades/UpgradePanelHelper.h"

namespace Veltrane {

class TweenCase;

// The upgrades page: a panel that slides up over the game with a row per
// upgrade. Walking stops while it is open; its close button slides it away.
class UIUpgrades : public UIPage, public IUpgradePanel {
public:
    static constexpr float kAnimationDuration = 0.5f;
    static constexpr float kFadeAlpha = 0.25f;
    static constexpr float kScrollDuration = 0.2f;

    // Set on the page.
    engine::Vector2 DEFAULT_POSITION{0.0f, 95.0f};
    engine::Vector2 HIDE_POSITION{0.0f, -2000.0f};
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::RectTransform> panelRectTransform;
    // The visible part of the list; stretched over the panel, its height
    // offset is what the panel's frame takes.
    engine::Ref<engine::RectTransform> viewportRectTransform;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Transform> contentTransform;
    engine::Ref<engine::Button> closeButton;
    engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color highlightedColor{1.0f, 0.9f, 0.5f, 1.0f};
    engine::Sprite* buttonActiveSprite = nullptr;
    engine::Sprite* buttonDisableSprite = nullptr;
    bool showAllAfterUpgrade = false;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnCloseButtonClicked();

    // The rows to list the next time the page shows (the controller's lists).
    void SetUpgrades(const std::vector<IUpgrade*>& upgrades);
    UpgradePanelHelper* Helper() const { return upgradeHelper.get(); }
    int SelectedItemId() const { return selectedItemId; }

    // IUpgradePanel
    engine::Transform* ContentTransform() const override { return contentTransform.get(); }
    bool ShowAllAfterUpgrade() const override { return showAllAfterUpgrade; }
    void SetShowAllAfterUpgrade(bool value) override { showAllAfterUpgrade = value; }
    engine::Color DefaultColor() const override { return defaultColor; }
    engine::Color HighlightedColor() const override { return highlightedColor; }
    engine::Sprite* ButtonActiveSprite() const override { return buttonActiveSprite; }
    engine::Sprite* ButtonDisableSprite() const override { return buttonDisableSprite; }

protected:
    void OnFrame() override;

private:
    void EnsureHelper();
    // The panel shrinks to its rows when they do not fill the viewport.
    void FitPanelToRows();
    void Select(int index);
    void MoveSelection(int step);

    std::unique_ptr<UpgradePanelHelper> upgradeHelper;
    engine::Subscription hubSubscription;
    bool isSubscribed = false;
    int selectedItemId = 0;
    float panelHeight = 0.0f;
    float viewportHeight = 0.0f;
    std::shared_ptr<TweenCase> scrollCase;
};

}  // namespace Veltrane
