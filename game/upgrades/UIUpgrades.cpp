#include "game/upgrades/UIUpgrades.h"

#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/GraphicTweenCases.h"
#include "game/core/tween/RectTransformTweenCases.h"
#include "game/core/ui/UIController.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"

namespace Veltrane {

void UIUpgrades::EnsureHelper() {
    if (!upgradeHelper) upgradeHelper = std::make_unique<UpgradePanelHelper>(*this);
}

void UIUpgrades::Initialise() {
    EnsureHelper();
    if (closeButton) closeButton->onClick.Add(this, [this] { OnCloseButtonClicked(); });
    if (engine::RectTransform* panel = panelRectTransform.get()) panel->setAnchoredPosition(HIDE_POSITION);
}

void UIUpgrades::SetUpgrades(const std::vector<IUpgrade*>& upgrades) {
    EnsureHelper();
    upgradeHelper->Reset();
    upgradeHelper->AddUpgrades(upgrades);
}

void UIUpgrades::PlayShowAnimation() {
    EnsureHelper();
    if (!isSubscribed) {
        hubSubscription = GlobalUpgradesEventsHandler::OnUpgraded.Add(
            this, [this](GlobalUpgradeType type, AbstactGlobalUpgrade* upgrade) {
                upgradeHelper->OnUpgraded(type, upgrade);
            });
        isSubscribed = true;
    }
    if (engine::Image* fade = fadeImage.get()) {
        engine::Color clear = fade->color();
        clear.a = 0.0f;
        fade->setColor(clear);
        GraphicTweenCases::DOFade(fade, kFadeAlpha, kAnimationDuration);
    }
    if (engine::RectTransform* panel = panelRectTransform.get()) {
        panel->setAnchoredPosition(HIDE_POSITION);
        RectTransformTweenCases::DOAnchoredPosition(panel, DEFAULT_POSITION, kAnimationDuration)
            ->SetEasing(Ease::Type::CircOut);
    }
    upgradeHelper->Show();
    upgradeHelper->Redraw(true);
    Control::DisableMovementControl();
    for (UpgradeUIPanel* row : upgradeHelper->Rows()) {
        IUpgrade* upgrade = row->Upgrade();
        engine::Log::Info("[Upgrades]: " + upgrade->Title() + " " + row->levelText->text() +
                          (upgrade->IsMaxedOut() ? ", max" : ", " + row->priceText->text()));
    }
    UIController::OnPageOpened(this);
}

void UIUpgrades::PlayHideAnimation() {
    if (isSubscribed) {
        GlobalUpgradesEventsHandler::OnUpgraded.Remove(hubSubscription);
        isSubscribed = false;
    }
    if (engine::Image* fade = fadeImage.get()) GraphicTweenCases::DOFade(fade, 0.0f, kAnimationDuration);
    engine::Ref<UIUpgrades> self(this);
    auto closed = [self] {
        if (UIUpgrades* page = self.get()) UIController::OnPageClosed(page);
    };
    if (engine::RectTransform* panel = panelRectTransform.get()) {
        RectTransformTweenCases::DOAnchoredPosition(panel, HIDE_POSITION, kAnimationDuration)
            ->SetEasing(Ease::Type::CircIn)
            ->OnComplete(closed);
    } else {
        closed();
    }
    if (upgradeHelper) upgradeHelper->DisableAll();
    Control::EnableMovementControl();
}

void UIUpgrades::OnCloseButtonClicked() {
    if (AudioClips* clips = AudioController::AudioClips())
        if (clips->buttonSound) AudioController::PlaySound(clips->buttonSound.get(), 1.0f);
    engine::Log::Info("[Upgrades]: the upgrades page is closed");
    UIController::HidePage(this);
}

}  // namespace Veltrane
