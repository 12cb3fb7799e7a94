#pragma once

#include <string_view>

#include "services/mediation/FakeMediationAdNetwork.h"

namespace services {

// The primary network as a player with a good connection meets it, for runs
// of the program that show ads: initialised on the next frame, every
// full-screen load filled on the next frame, and every show of a ready ad
// played to its end on the next frame, one tap on it included: displayed,
// revenue paid, clicked, the reward (rewarded units only), hidden. A show of
// an ad that is not ready fails to display. Banners and medium rectangles
// stay empty. Each show is named in the log ("[Ad network]: ...") with its
// format, never its unit.
class FilledMediationAdNetwork : public FakeMediationAdNetwork {
public:
    // What each impression pays, in dollars.
    static constexpr double kRevenue = 0.01;

    FilledMediationAdNetwork();

    void InitializeSdk() override;
    void Show(FullScreenFormat format, std::string_view unit) override;
};

}  // namespace services
