#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Veltrane {

class ResourceConverterBuildingBehavior;
class SimpleResourceStorageBehavior;

// Shows a sample of a converter's finished product beside it for as long as
// its result storage holds any.
class FoodConverterAnimation : public engine::Component {
public:
    // Set on the component.
    engine::Ref<engine::Transform> resultPreviewSpawnPosition;
    engine::Vector3 resultPreviewRotation;

    engine::GameObject* ResultPreview() const { return resultPreview.get(); }
    void OnResultsChanged();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HidePreview();

    engine::Ref<ResourceConverterBuildingBehavior> converter;
    engine::Ref<SimpleResourceStorageBehavior> subscribedStorage;
    engine::Subscription resultsChanged;
    engine::Ref<engine::GameObject> resultPreview;
};

}  // namespace Veltrane
