#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/startup/InitModule.h"
#include "game/core/tween/CustomEasingFunction.h"

namespace Veltrane {

// Start-up module "Tween": puts the tween engine on the start-up object with
// the list capacities set here, then hands the named custom curves to Ease.
class TweenInitModule : public InitModule {
public:
    using InitModule::InitModule;

    std::string ModuleName() const override { return "Tween"; }
    void CreateComponent(engine::GameObject& holderObject) override;

    std::vector<std::shared_ptr<CustomEasingFunction>> customEasingFunctions;
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool verboseLogging = false;
};

}  // namespace Veltrane
