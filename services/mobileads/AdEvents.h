#pragma once

#include "engine/core/Event.h"
#include "services/mobileads/AdError.h"
#include "services/mobileads/AdValue.h"

namespace services {

// The events of one ad or banner view of the secondary network, posted to the
// main-thread queue. A destroyed ad raises nothing more.
struct AdEvents {
    engine::Event<const AdValue&> paid;
    engine::Event<> impressionRecorded;
    engine::Event<> clicked;
    engine::Event<> opened;
    engine::Event<> closed;
};

}  // namespace services
