#pragma once

#include "engine/core/Component.h"

namespace content {

// Logs a line once a second of game time, so a run shows the loop working.
class Heartbeat : public engine::Component {
protected:
    void OnFrame() override;

private:
    int seconds_ = 0;
};

}  // namespace content
