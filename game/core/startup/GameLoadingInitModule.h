#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/startup/InitModule.h"

namespace Veltrane {

// Puts the loading screen up and chooses how loading ends.
class GameLoadingInitModule : public InitModule {
public:
    using InitModule::InitModule;

    bool manualControlMode = false;
    // The loading screen's template; may be empty.
    engine::Ref<engine::ObjectTemplate> loadingCanvasObject;

    std::string ModuleName() const override { return "Game Loading Settings"; }
    void CreateComponent(engine::GameObject& holderObject) override;
};

}  // namespace Veltrane
