#pragma once

#include <string>

// Shared flags of the ad scripts; nothing reads them.
struct Constantss {
    static inline std::string adsRemoteConfigStatus = "1";
    static inline bool isGamePaused = false;
    static inline bool isAdPlaying = false;
    static inline bool showInterstitial = true;
    static inline bool ChangeMode = true;

    static void ResetStatics();
};
