#pragma once

#include <string>
#include <string_view>

#include "game/ads/AdmobGAEvents.h"

// Writes ad steps to the log; nothing calls it.
class AdmobGA_Helper {
public:
    static constexpr int kEventCount = 168;

    // The step's fixed text, or "Admob_GA_Event_<n>" for a step known only by number.
    static std::string TextOf(AdmobGAEvents log);
    void GA_Log(AdmobGAEvents log) const;
    void LogGAEvent(std::string_view log) const;
};
