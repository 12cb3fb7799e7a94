/*
 * Lists the full-screen formats with their names, which the fakes append to "Load", "Show" and
 * "Destroy" in log entries.
 */
#pragma once

#include <string_view>

namespace services {

// The full-screen formats of the secondary network.
enum class FullScreenAdKind { Interstitial, RewardedInterstitial, Rewarded, AppOpen };

constexpr std::string_view NameOf(FullScreenAdKind kind) {
    switch (kind) {
    case FullScreenAdKind::Interstitial:
        return "Interstitial";
    case FullScreenAdKind::RewardedInterstitial:
        return "RewardedInterstitial";
    case FullScreenAdKind::Rewarded:
        return "Rewarded";
    case FullScreenAdKind::AppOpen:
        return "AppOpen";
    }
    // Reached just for a value outside the enumerators.
    return "Interstitial";
}

}  // namespace services
