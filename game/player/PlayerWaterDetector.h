#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/core/audio/AudioClipHandler.h"
#include "game/core/utils/SimpleBoolCallback.h"
#include "game/core/utils/SimpleFloatCallback.h"

namespace Veltrane {

// Decides from the navigation mesh whether the player stands in water and
// whether it swims: under the player it asks for the area, and around it a
// ring of probe points, a few re-sampled each frame, tells the open water
// from the water's edge. Near the shore the player wades instead of swimming,
// sunk by the share of probe points over water.
class PlayerWaterDetector : public engine::Component {
public:
    // Navigation-mesh area masks of the world's ground, water and water edge.
    enum class Surface : int { None = 0, Ground = 1, Water = 8, Shore = 16 };
    static constexpr std::array<Surface, 4> SURFACES = {Surface::None, Surface::Ground, Surface::Water, Surface::Shore};
    static constexpr float kSampleDistance = 0.4f;

    struct AdditionalPointData {
        engine::Vector3 offset;
        Surface surface = Surface::Ground;
    };

    // Set on the component.
    int pointsCount = 3;
    int pointsPerFrame = 1;
    float pointOffset = 0.5f;
    AudioClipHandler waterAudioHelper;
    float maxVolume = 0.5f;
    float soundTransitionDuration = 0.3f;

    bool IsActive = false;

    SimpleBoolCallback IsPlayerOnWater;
    SimpleBoolCallback IsPlayerSwimming;
    SimpleFloatCallback OnSwimmingMultiplierChanged;

    bool IsOnWater() const { return isOnWater; }
    bool IsSwimming() const { return isSwimming; }
    float SubmersionMultiplier() const { return submersionMultiplier; }
    engine::Vector3 PlayerNavMeshPosition() const { return playerNavMeshPosition; }
    const std::vector<AdditionalPointData>& Points() const { return points; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void SampleUnderPlayer();
    void SampleNextPoint();
    void UpdateSwimming();
    void SetSubmersion(float value);
    void StartSwimming();
    void StopSwimming();
    int CountPointsOn(Surface surface) const;

    std::vector<AdditionalPointData> points;
    int pointsInumerator = 0;
    bool isOnWater = false;
    bool isSwimming = false;
    float submersionMultiplier = 0.0f;
    engine::Vector3 playerNavMeshPosition;
};

}  // namespace Veltrane
