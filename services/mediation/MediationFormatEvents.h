#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/mediation/MediationAdInfo.h"
#include "services/mediation/MediationError.h"
#include "services/mediation/MediationReward.h"

namespace services {

// The callbacks of one ad format of the primary network. Each passes the unit
// id first. A format raises only the events it has (banners are never hidden,
// only rewarded video grants rewards). All run on the main thread, posted.
struct MediationFormatEvents {
    engine::Event<const std::string&, const MediationAdInfo&> loaded;
    engine::Event<const std::string&, const MediationError&> loadFailed;
    engine::Event<const std::string&, const MediationAdInfo&> displayed;
    engine::Event<const std::string&, const MediationError&, const MediationAdInfo&> displayFailed;
    engine::Event<const std::string&, const MediationAdInfo&> hidden;
    engine::Event<const std::string&, const MediationAdInfo&> clicked;
    engine::Event<const std::string&, const MediationAdInfo&> revenuePaid;
    engine::Event<const std::string&, const MediationReward&, const MediationAdInfo&> rewardReceived;
};

}  // namespace services
