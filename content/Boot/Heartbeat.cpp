/*
 * Compares game time with the last logged second and logs when it has grown.
 */
#include "content/Boot/Heartbeat.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace content {

void Heartbeat::OnFrame() {
    int now = static_cast<int>(engine::Time::time());
    // Time 2.9 truncates to 2; a jump to 5.1 logs only 5.
    if (now <= seconds_) return;
    seconds_ = now;
    engine::Log::Info("[Heartbeat]: " + std::to_string(seconds_) + " s, frame " +
                      std::to_string(engine::Time::frameCount()));
}

}  // namespace content
