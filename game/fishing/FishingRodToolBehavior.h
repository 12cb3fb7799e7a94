#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/tools/ToolBehavior.h"

namespace engine {
class LineRenderer;
}

namespace Veltrane {

// The rod in a character's hand: a line from its tip to where the float
// sits, shown with the float while the cast says so.
class FishingRodToolBehavior : public ToolBehavior {
public:
    static constexpr const char* EVENT_ENABLE_FISHING_FLOAT = "EnableFishingFloat";
    static constexpr const char* EVENT_DISABLE_FISHING_FLOAT = "DisableFishingFloat";

    // Set on the component.
    engine::Ref<engine::Transform> lineStartPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Transform> fishingFloat;

    // The float leaves the rod for the target's place.
    void SetTargetTransform(engine::Transform* target);
    engine::Transform* TargetTransform() const { return targetTransform.get(); }

    void OnToolEnabled() override;
    void OnCustomEventInvoked(const std::string& eventName) override;

protected:
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void ShowFloat(bool shown);

    engine::Ref<engine::Transform> targetTransform;
};

}  // namespace Veltrane
