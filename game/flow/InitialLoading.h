#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The timed start-up screen: 6.5 s of real time after its first frame, the
// main menu replaces it, whatever the time scale.
class InitialLoading : public engine::Component {
public:
    static constexpr float kScreenTime = 6.5f;  // real time

protected:
    void OnFirstFrame() override;

private:
    engine::Routine OpenMainMenu();
};
