#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/buildings/SimpleResourceIndicator.h"
#include "game/buildings/WorldSpaceCanvas.h"
#include "game/resources/ResourcesList.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Text;
class Transform;
}  // namespace engine

namespace Veltrane {

class Pool;

// A storage's world canvas as a row of indicators, taken from one pool that
// every such canvas shares; an empty storage shows "0/<capacity>" instead.
class HorizontalStorageCanvas : public WorldSpaceCanvas {
public:
    static constexpr int kPoolSize = 10;
    static constexpr const char* kEmptyFormat = "0/{0}";

    // Set on the component.
    engine::Ref<engine::ObjectTemplate> resourceIndicatorPrefab;
    engine::Ref<engine::Transform> indicatorsContainer;
    engine::Ref<engine::GameObject> emptyStorageIndicator;
    engine::Ref<engine::Text> emptyStorageText;

    std::vector<SimpleResourceIndicator*> Indicators() const;

    // A missing list reads as an empty one.
    void SetData(const ResourcesList* list, int capacity);

    static Pool* IndicatorsPool() { return indicatorsPool.get(); }
    static void Reset();

protected:
    void OnWake() override;

private:
    void ClearIndicators();

    std::vector<engine::Ref<SimpleResourceIndicator>> indicators;
    static std::shared_ptr<Pool> indicatorsPool;
};

}  // namespace Veltrane
