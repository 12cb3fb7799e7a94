#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

class Pool;

// Resources shown as objects stacked in a grid of rows × columns × layers,
// centred on the pile and growing upwards. The objects come from the
// resource's flying pool and pop in and out with a short scale tween.
class ResourcePileBehaviour : public engine::Component {
public:
    static constexpr float kScaleDuration = 0.3f;
    static constexpr float kStagger = 0.05f;

    // Set on the component.
    CurrencyType currencyToVisualise = CurrencyType::Wood;
    engine::Vector3 resourceRotation;
    engine::Vector3 resourceScale = engine::Vector3::one();
    engine::Vector3 elementSize = engine::Vector3::one();
    engine::Vector3 elementsOffset;
    int rows = 1;
    int columns = 1;
    int layers = 1;

    // Adds up to amount objects, never beyond the pile's capacity.
    void AddResources(int amount);
    // Takes up to amount objects off the top, the last placed first.
    void RemoveResources(int amount);
    // Where the object with this index stands, relative to the pile.
    engine::Vector3 GetElementLocalPosition(int index) const;
    // Every object back to its pool at once.
    void Unload();

    bool IsActive() const { return isActive; }
    int PileCapacity() const { return pileCapacity; }
    int ObjectsCount() const { return static_cast<int>(activeObjets.size()); }
    engine::Transform* Object(int index) const;

protected:
    void OnWake() override;

    std::vector<engine::Ref<engine::Transform>> activeObjets;

private:
    bool isActive = false;
    float rowSize = 0.0f;
    float columnSize = 0.0f;
    int pileCapacity = 0;
    std::shared_ptr<Pool> currencyObjectsPool;
};

}  // namespace Veltrane
