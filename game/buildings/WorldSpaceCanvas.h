#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/navigation/IDistanceToggle.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Veltrane {

class TweenCase;

// A small panel floating over something in the world (a purchase point, a
// storage, a converter). It pops up when the player comes within its hide
// distance and shrinks away when the player walks off; it is hidden from the
// moment it wakes until the player first comes near. Its owner may switch it
// off through Visible: it stays watched all the same.
class WorldSpaceCanvas : public engine::Component, public IDistanceToggle {
public:
    static constexpr float kDefaultHideDistance = 6.0f;

    // Set on the component.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> background;
    float canvasHideDistance = kDefaultHideDistance;

    // Where the player's distance is measured from: the canvas's own place
    // when it woke, unless its owner moves it.
    engine::Vector3 distanceToggleOriginPosition;

    // Whether the canvas's object is active.
    bool Visible() const;
    void SetVisible(bool visible);

    void OverrideOriginPositionOfDT(engine::Vector3 position) { distanceToggleOriginPosition = position; }
    // Hides the background, when there is one.
    void Disable();

    engine::Vector3 CanvasDefaultScale() const { return canvasDefaultScale; }

    // IDistanceToggle
    bool DistanceToggleActivated() const override { return distanceToggleActivated; }
    bool IsDistanceToggleInCloseMode() const override { return isDistanceToggleInCloseMode; }
    float ActivationDistanceOfDT() const override { return canvasHideDistance; }
    engine::Vector3 OriginPositionOfDT() const override { return distanceToggleOriginPosition; }
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

protected:
    void OnWake() override;
    void OnDestroy() override;

    bool distanceToggleActivated = false;
    bool isDistanceToggleInCloseMode = false;
    std::shared_ptr<TweenCase> canvasAppearCase;
    engine::Vector3 canvasDefaultScale = engine::Vector3::one();
};

}  // namespace Veltrane
