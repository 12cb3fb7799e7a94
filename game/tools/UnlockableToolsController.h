#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The tools that gate the kinds of work on a target. It comes up with the
// game scene; the tools and their unlocks join it later.
class UnlockableToolsController : public engine::Component {
public:
    static engine::Ref<UnlockableToolsController> instance;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    static void Reset();

private:
    bool isInitialised = false;
};

}  // namespace Veltrane
