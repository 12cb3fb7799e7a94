/*
 * Starts the scene load with activation held, then a per-frame routine fills the bar and lifts the
 * hold once.
 */
#include "game/flow/Loading.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"

void Loading::OnFirstFrame() {
    engine::Log::Info("[Loading]: loading scene '" + NextScene + "'");
    async = engine().LoadSceneAsync(NextScene);
    if (async) async->allowSceneActivation = false;
    oneCall = true;
    StartRoutine(FillBar());
}

engine::Routine Loading::FillBar() {
    while (true) {
        engine::Image* bar = LoadingIMG.get();
        // A missing bar counts as full, so the hold is lifted on the first pass.
        const float fill = bar != nullptr ? bar->fillAmount() : 1.0f;
        if (fill < 1.0f) {
            // A 0.02 s frame adds 0.004, and a paused time scale does not stop it.
            bar->setFillAmount(fill + engine::Time::unscaledDeltaTime() / kFillSeconds);
        } else if (oneCall) {
            oneCall = false;
            if (bar != nullptr) bar->setFillAmount(1.0f);
            if (async) async->allowSceneActivation = true;
        }
        co_await engine::Wait::NextFrame();
    }
}
