#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/pools/Pool.h"
#include "game/navigation/ArrowLinePointerCase.h"
#include "game/navigation/ArrowPointerCase.h"
#include "game/navigation/DirecitonPointersController.h"
#include "game/navigation/PositionPointerCase.h"

namespace Veltrane {

// The guidance pointers that lead the player to a mission's target: pointers
// standing over a target, and arrows and lines travelling with the player.
// It comes up with the game scene, drives the arrows and lines late in every
// frame and takes every pointer back when a world unloads.
class NavigationHelper : public engine::Component {
public:
    static engine::Ref<NavigationHelper> instance;

    // Set on the component.
    engine::Ref<engine::ObjectTemplate> positionPointerPrefab;
    DirecitonPointersController directionPointersController;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    static std::shared_ptr<PositionPointerCase> CreatePositionPointer(engine::Vector3 position);
    static std::shared_ptr<ArrowPointerCase> CreateGuidingArrow(engine::Vector3 position);
    static std::shared_ptr<ArrowLinePointerCase> CreateGuidingLine(engine::Vector3 position);
    // Position pointers standing and arrows and lines not disabled.
    static int ActivePointersCount();

    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

protected:
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    Pool* PositionPointerPool() const { return positionPointerPool.get(); }

    bool isInitialised = false;
    std::shared_ptr<Pool> positionPointerPool;
    static int unloadCount;
    // Every position pointer handed out since the last unload.
    static std::vector<std::weak_ptr<PositionPointerCase>> positionPointers;
};

}  // namespace Veltrane
