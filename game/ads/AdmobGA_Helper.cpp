/*
 * Turns ad steps into log text: two steps have fixed wording, the rest are written by number.
 */
#include "game/ads/AdmobGA_Helper.h"

#include "engine/platform/Log.h"

std::string AdmobGA_Helper::TextOf(AdmobGAEvents log) {
    switch (log) {
    case AdmobGAEvents::Initializing:
        return "Admob_Initializing";
    case AdmobGAEvents::LoadInterstitialHighAd:
        return "Admob_iAd_Request_H_Ecpm";
    default:
        break;
    }
    // Initialized, for example, has no case above and becomes "Admob_GA_Event_1".
    return "Admob_GA_Event_" + std::to_string(static_cast<int>(log));
}

void AdmobGA_Helper::GA_Log(AdmobGAEvents log) const { engine::Log::Info(TextOf(log)); }

void AdmobGA_Helper::LogGAEvent(std::string_view log) const { engine::Log::Info(log); }
