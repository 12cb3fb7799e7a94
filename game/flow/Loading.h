#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

// The loading panel: the first time it is activated it loads `NextScene` in
// the background with activation held, and fills its bar over 5 s of real
// time whatever the load's own progress; once the bar is full the new scene
// may replace the current ones as soon as its load is complete.
class Loading : public engine::Component {
public:
    static constexpr float kFillSeconds = 5.0f;  // real time

    // Set by whoever opens the panel, before it is first activated.
    std::string NextScene;
    // Set on the component: the bar.
    engine::Ref<engine::Image> LoadingIMG;

    std::shared_ptr<engine::AsyncOperation> async;
    // True while the scene's activation is still to be allowed.
    bool oneCall = true;

protected:
    void OnFirstFrame() override;

private:
    engine::Routine FillBar();
};
