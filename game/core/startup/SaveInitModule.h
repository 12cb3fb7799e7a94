#pragma once

#include "game/core/startup/InitModule.h"

namespace Veltrane {

// Loads the save store when the process starts.
class SaveInitModule : public InitModule {
public:
    using InitModule::InitModule;

    // Saving on loss of focus happens either way.
    bool useAutoSave = false;

    std::string ModuleName() const override { return "Save Controller"; }
    void CreateComponent(engine::GameObject& holderObject) override;
};

}  // namespace Veltrane
