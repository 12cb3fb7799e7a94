#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/save/SaveController.h"

namespace Veltrane {

// Lives on the hidden object kept across scene loads: saves when the
// application loses focus and hosts the auto-save routine.
class SaveController::SaveCallbackReceiver : public engine::Component {
public:
    void StartAutoSave();

protected:
    void OnFocusChanged(bool hasFocus) override;
    // The process is ending (or the object is going): let a pending write finish.
    void OnDestroy() override;

private:
    engine::Routine AutoSave();
    bool autoSaving_ = false;
};

}  // namespace Veltrane
