#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/navigation/ArrowLinePointerCase.h"
#include "game/navigation/ArrowPointerCase.h"
#include "game/navigation/PositionPointerCase.h"

namespace Veltrane {

// The guidance pointers that lead the player to a mission's target. It comes
// up with the game scene and drops its pointers when a world unloads. For now
// the pointers are cases that remember their target; their objects, pools and
// per-frame motion join it later.
class NavigationHelper : public engine::Component {
public:
    static engine::Ref<NavigationHelper> instance;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    static std::shared_ptr<PositionPointerCase> CreatePositionPointer(engine::Vector3 position);
    static std::shared_ptr<ArrowPointerCase> CreateGuidingArrow(engine::Vector3 position);
    static std::shared_ptr<ArrowLinePointerCase> CreateGuidingLine(engine::Vector3 position);
    // The pointers made since the last unload that are not disabled.
    static int ActivePointersCount();

    // Disables every pointer made so far.
    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

private:
    bool isInitialised = false;
    static int unloadCount;
    static std::vector<std::shared_ptr<PositionPointerCase>> positionPointers;
    static std::vector<std::shared_ptr<BaseDirectionPointerCase>> directionPointers;
};

}  // namespace Veltrane
