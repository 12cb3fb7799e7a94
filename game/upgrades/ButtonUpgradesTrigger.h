#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "game/navigation/IDistanceToggle.h"
#include "game/pages/WorldSpaceButton.h"
#include "game/tutorial/IGamepadInteraction.h"
#include "game/upgrades/UpgradesTrigger.h"

namespace Veltrane {

class TweenCase;

// A button over a building that pops up while the player is near and opens
// the building's upgrades (or the main page). With a gamepad the button
// stays hidden and the in-game prompt offers the same through its Y.
class ButtonUpgradesTrigger : public UpgradesTrigger, public IDistanceToggle, public IGamepadInteraction {
public:
    static constexpr float kDefaultHideDistance = 6.0f;

    // Set on the component.
    engine::Ref<WorldSpaceButton> worldSpaceButtonRef;
    engine::Ref<engine::Canvas> canvasRef;
    std::string gamepadDescription = "Upgrades";
    float canvasHideDistance = kDefaultHideDistance;

    bool IsCanvasShown() const;

    // The page opens, and the gamepad's buttons move from the game to it.
    void ShowUpgradesPanel() override;

    // IDistanceToggle
    bool DistanceToggleActivated() const override { return distanceToggleActivated; }
    bool IsDistanceToggleInCloseMode() const override { return isDistanceToggleInCloseMode; }
    float ActivationDistanceOfDT() const override { return canvasHideDistance; }
    engine::Vector3 OriginPositionOfDT() const override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    // IGamepadInteraction
    std::string Description() const override { return gamepadDescription; }
    void Interact() override { ShowUpgradesPanel(); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetCanvasShown(bool shown);

    bool distanceToggleActivated = false;
    bool isDistanceToggleInCloseMode = false;
    std::shared_ptr<TweenCase> canvasAppearCase;
    engine::Vector3 canvasDefaultScale = engine::Vector3::one();
};

}  // namespace Veltrane
