#pragma once

#include <string_view>

namespace services {

// The primary network's full-screen formats. Interstitial units serve both the
// interstitial and the rewarded interstitial: they differ only in unit id.
enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };

constexpr std::string_view NameOf(FullScreenFormat format) {
    switch (format) {
    case FullScreenFormat::Interstitial:
        return "Interstitial";
    case FullScreenFormat::Rewarded:
        return "Rewarded";
    case FullScreenFormat::AppOpen:
        return "AppOpen";
    }
    return "Unknown";
}

}  // namespace services
