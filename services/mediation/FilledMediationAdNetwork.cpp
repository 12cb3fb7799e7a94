/*
 * Drives the fake's own script verbs so that loads and shows are answered without a test; each
 * verb posts its event, so the order of the calls in Show is the order in which listeners receive
 * them.
 */
#include "services/mediation/FilledMediationAdNetwork.h"

#include <string>

#include "engine/platform/Log.h"

namespace services {

FilledMediationAdNetwork::FilledMediationAdNetwork() { SetDefaultLoadPolicy(LoadPolicy::Succeed); }

void FilledMediationAdNetwork::InitializeSdk() {
    FakeMediationAdNetwork::InitializeSdk();
    CompleteInitialize();
}

void FilledMediationAdNetwork::Show(FullScreenFormat format, std::string_view unit) {
    // Read before the base call, which uses up the ad and would make a ready one look missing.
    const bool ready = IsReady(format, unit);
    FakeMediationAdNetwork::Show(format, unit);
    const std::string what(NameOf(format));
    if (!ready) {
        engine::Log::Info("[Ad network]: no " + what + " ad is ready to show");
        FailDisplay(unit);
        return;
    }
    engine::Log::Info("[Ad network]: " + what + " ad shown to its end and tapped once");
    Display(unit);
    PayRevenue(unit, kRevenue);
    Click(unit);
    if (format == FullScreenFormat::Rewarded) GrantReward(unit);
    Hide(unit);
}

}  // namespace services
