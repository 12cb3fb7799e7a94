#pragma once

#include <memory>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/pools/Pool.h"
#include "game/navigation/ArrowLinePointerCase.h"
#include "game/navigation/ArrowPointerCase.h"

namespace Veltrane {

// Keeps the guiding arrows and lines alive: each comes from its pool, is
// driven late in every frame and dropped once it has finished.
class DirecitonPointersController {
public:
    static constexpr const char* kArrowPoolName = "Arrow Pointer";
    static constexpr const char* kArrowLinePoolName = "Arrow Line Pointer";
    static constexpr int kPoolSize = 2;

    // Set on the navigation helper.
    engine::Ref<engine::ObjectTemplate> arrowDirectionPointerPrefab;
    engine::Ref<engine::ObjectTemplate> arrowsLineDirectionPointerPrefab;

    // The pointers' objects live under `holder`.
    void Initialise(engine::Transform* holder);
    std::shared_ptr<ArrowPointerCase> RegisterArrowPointer(engine::Transform* parent, engine::Vector3 target);
    std::shared_ptr<ArrowLinePointerCase> RegisterArrowLinePointer(engine::Transform* parent, engine::Vector3 target);
    void LateUpdate();
    // Drops every pointer and takes every object back.
    static void Unload();

    static const std::vector<std::shared_ptr<BaseDirectionPointerCase>>& ActivePointers() { return activePointers; }
    static Pool* ArrowPointerPool() { return arrowPointerPool.get(); }
    static Pool* ArrowLinePointerPool() { return arrowLinePointerPool.get(); }
    static void Reset();

private:
    static engine::GameObject* Take(const std::shared_ptr<Pool>& pool);

    static std::vector<std::shared_ptr<BaseDirectionPointerCase>> activePointers;
    static std::shared_ptr<Pool> arrowPointerPool;
    static std::shared_ptr<Pool> arrowLinePointerPool;
    static engine::Ref<engine::Transform> holder;
};

}  // namespace Veltrane
