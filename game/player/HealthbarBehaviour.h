#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

class IHealth;

// The world-space bar over a character that shows one of its meters. It
// fades in when enabled and out when disabled, and turns to face the camera.
class HealthbarBehaviour : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.3f;

    // Set on the bar.
    engine::Ref<engine::Transform> healthBarTransform;
    engine::Vector3 healthbarOffset;
    engine::Ref<engine::CanvasGroup> healthBarCanvasGroup;
    engine::Ref<engine::Image> healthFillImage;
    engine::Ref<engine::Image> maskFillImage;
    engine::Ref<engine::Text> healthText;
    engine::Color standartHealthbarColor = engine::Color::green();

    void Initialise(engine::Transform* parentTransform, IHealth* targetHealth, bool showAlways);
    void EnableBar();
    void DisableBar();
    void RedrawHealth();
    // Hides the bar at once, without the fade (an enemy going back to its pool).
    void ForceDisable();
    // Turns the bar to the main camera's rotation.
    void FaceCamera();

    bool IsDisabled() const { return isDisabled; }
    bool IsInitialised() const { return isInitialised; }
    bool ShowAlways() const { return showAlways; }
    engine::Transform* ParentTransform() const { return parentTransform.get(); }

private:
    engine::GameObject* BarObject() const;

    IHealth* targetHealth = nullptr;
    engine::Ref<engine::Transform> parentTransform;
    bool showAlways = false;
    bool isInitialised = false;
    bool isPanelActive = false;
    bool isDisabled = false;
    std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Veltrane
