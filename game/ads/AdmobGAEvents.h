#pragma once

// Steps of loading and showing each ad kind at high, medium and low eCPM
// tiers, numbered 0 to 167. Only the steps named here are known by name; the
// others are kept as their numbers.
enum class AdmobGAEvents : int {
    Initializing = 0,
    Initialized = 1,
    LoadInterstitialHighAd = 2,
    ShowApp_Open_LowEcpm = 167,
};
