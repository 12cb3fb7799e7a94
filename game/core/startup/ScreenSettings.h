#pragma once

#include "engine/platform/Screen.h"
#include "game/core/startup/InitModule.h"

namespace Veltrane {

// Screen sleep and the target frame rate.
class ScreenSettings : public InitModule {
public:
    using InitModule::InitModule;

    // The value is the frames per second.
    enum class AllowedFrameRates : int { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;  // read by nothing
    // -1: the screen never dims while the game runs.
    int sleepTimeout = -1;

    std::string ModuleName() const override { return "Screen Settings"; }
    void CreateComponent(engine::GameObject& holderObject) override;

    // The display's rate rounded half to even when it reports a usable
    // fraction and automatic mode is on; else the default rate.
    int ChooseFrameRate(engine::Screen::RefreshRate display) const;
};

}  // namespace Veltrane
