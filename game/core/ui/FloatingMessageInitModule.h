#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/startup/InitModule.h"

namespace Veltrane {

// Start-up module "Floating Message": places the message canvas under the
// start-up object, where it stays for the whole run.
class FloatingMessageInitModule : public InitModule {
public:
    using InitModule::InitModule;

    // The message canvas; its root carries the FloatingMessage.
    engine::Ref<engine::ObjectTemplate> canvas;

    std::string ModuleName() const override { return "Floating Message"; }
    void CreateComponent(engine::GameObject& holderObject) override;
};

}  // namespace Veltrane
