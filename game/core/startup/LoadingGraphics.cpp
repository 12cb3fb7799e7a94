/*
 * Connects the loading screen to GameLoading's events: loading messages go to the text, and the
 * finished event starts a fade whose completion destroys the object. The subscriptions are taken
 * on enable and dropped on disable, so a disabled screen neither changes its text nor starts to
 * fade.
 */
#include "game/core/startup/LoadingGraphics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/startup/GameLoading.h"
#include "game/core/tween/GraphicTweenCases.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

void LoadingGraphics::OnWake() {
    engine::Engine::Current().KeepAcrossLoads(gameObject());
    // An aspect of 0.75 is above the limit and gives 1; 0.5, or exactly 0.5625, gives 0.
    if (canvasScaler && loadingCamera)
        canvasScaler->setMatchWidthOrHeight(loadingCamera->aspect() > kTabletAspect ? 1.0f : 0.0f);
    if (loadingText) loadingText->setText("Loading..");
}

void LoadingGraphics::OnEnable() {
    loadingSubscription_ =
        GameLoading::AddOnLoading([this](float state, const std::string& message) { OnLoading(state, message); });
    finishedSubscription_ = GameLoading::AddOnLoadingFinished([this] { OnLoadingFinished(); });
}

void LoadingGraphics::OnDisable() {
    GameLoading::RemoveOnLoading(loadingSubscription_);
    GameLoading::RemoveOnLoadingFinished(finishedSubscription_);
}

void LoadingGraphics::OnLoading(float /*state*/, const std::string& message) {
    if (loadingText) loadingText->setText(message);
}

void LoadingGraphics::OnLoadingFinished() {
    if (loadingText) GraphicTweenCases::DOFade(loadingText.get(), 0.0f, kFadeDuration, 0.0f, true);
    // Without a background there is no fade to wait for, so the object goes at once.
    if (!backgroundImage) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // The completion callback captures this reference instead of `this`, so it does not depend on
    // the component.
    engine::Ref<engine::GameObject> screen(gameObject());
    auto fade = GraphicTweenCases::DOFade(backgroundImage.get(), 0.0f, kFadeDuration, 0.0f, true);
    if (fade) fade->OnComplete([screen] { engine::Object::Destroy(screen.get()); });
}

}  // namespace Veltrane
