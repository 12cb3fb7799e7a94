/*
 * Each active frame samples the navigation mesh under the player, then re-samples some ring points
 * in turn, and last decides between dry, wading and swimming. Ring points keep their last known
 * surface between samples, so the decision may rest on readings a few frames old. Listeners hear
 * only of changes, and the water sound fades in and out with swimming.
 */
#include "game/player/PlayerWaterDetector.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

namespace {

// The ring starts off the player's axes, so no probe sits straight ahead.
constexpr float kFirstPointAngle = 20.0f;

engine::AudioClip* WaterSound() {
    Veltrane::AudioClips* clips = AudioController::AudioClips();
    return clips ? clips->waterSound.get() : nullptr;
}

}  // namespace

void PlayerWaterDetector::OnWake() {
    points.clear();
    const int count = std::max(pointsCount, 0);
    for (int i = 0; i < count; ++i) {
        // Spreads the points evenly round the vertical axis: with 3 points the angles are 20, 140
        // and 260 degrees.
        const float angle = (360.0f / static_cast<float>(count)) * static_cast<float>(i) + kFirstPointAngle;
        const engine::Vector3 offset =
            engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * engine::Vector3::forward() * pointOffset;
        points.push_back({offset, Surface::Ground});
    }
    pointsInumerator = 0;
}

void PlayerWaterDetector::OnFrame() {
    if (!IsActive) return;
    SampleUnderPlayer();
    // With 3 points and 1 per frame the whole ring is refreshed every 3 frames. An empty ring
    // skips the loop, which keeps the modulo in SampleNextPoint away from zero.
    for (int i = 0; i < pointsPerFrame && !points.empty(); ++i) SampleNextPoint();
    UpdateSwimming();
}

void PlayerWaterDetector::SampleUnderPlayer() {
    engine::NavMeshHit hit;
    // Off the mesh, the last position and water state stay as they were.
    if (!engine::NavMesh::SamplePosition(transform()->position(), hit, kSampleDistance, engine::NavMesh::AllAreas))
        return;
    playerNavMeshPosition = hit.position;
    const bool onWater = hit.mask == static_cast<int>(Surface::Water);
    if (onWater == isOnWater) return;
    isOnWater = onWater;
    IsPlayerOnWater.Invoke(isOnWater);
}

void PlayerWaterDetector::SampleNextPoint() {
    AdditionalPointData& point = points[static_cast<size_t>(pointsInumerator)];
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(transform()->position() + point.offset, hit, kSampleDistance,
                                        engine::NavMesh::AllAreas)) {
        for (Surface surface : SURFACES) {
            // The mask must equal one surface exactly; with no match, or no hit, the point keeps
            // its former surface.
            if (static_cast<int>(surface) != hit.mask) continue;
            point.surface = surface;
            break;
        }
    }
    pointsInumerator = (pointsInumerator + 1) % static_cast<int>(points.size());
}

int PlayerWaterDetector::CountPointsOn(Surface surface) const {
    return static_cast<int>(std::count_if(points.begin(), points.end(),
                                          [surface](const AdditionalPointData& p) { return p.surface == surface; }));
}

void PlayerWaterDetector::UpdateSwimming() {
    if (!isOnWater) {
        StopSwimming();
        if (submersionMultiplier != 0.0f) SetSubmersion(0.0f);
        return;
    }
    const int onWater = CountPointsOn(Surface::Water);
    const int onShore = CountPointsOn(Surface::Shore);
    // No shore point in the ring means open water, even if some points read ground. An empty ring
    // also lands here, so the division below never sees zero points. Swimming leaves the
    // submersion at its last value.
    if (onWater == static_cast<int>(points.size()) || onShore == 0) {
        StartSwimming();
        return;
    }
    StopSwimming();
    // With 2 of 3 points over water and 1 on the shore, the player wades at a submersion of about
    // 0.67.
    SetSubmersion(static_cast<float>(onWater) / static_cast<float>(points.size()));
}

void PlayerWaterDetector::SetSubmersion(float value) {
    if (value == submersionMultiplier) return;
    submersionMultiplier = value;
    OnSwimmingMultiplierChanged.Invoke(value);
}

void PlayerWaterDetector::StartSwimming() {
    if (isSwimming) return;
    // Listeners run before the flag changes, so IsSwimming() still answers false inside them.
    IsPlayerSwimming.Invoke(true);
    isSwimming = true;
    if (engine::AudioClip* clip = WaterSound()) {
        waterAudioHelper.DoVolume(maxVolume, soundTransitionDuration);
        waterAudioHelper.Play(clip);
    }
}

void PlayerWaterDetector::StopSwimming() {
    if (!isSwimming) return;
    IsPlayerSwimming.Invoke(false);
    isSwimming = false;
    if (!WaterSound()) return;
    if (auto fade = waterAudioHelper.DoVolume(0.0f, soundTransitionDuration)) {
        // The sound stops only once the fade has ended. The captured reference is tested because
        // the component may be gone by then.
        fade->OnComplete([this, self = engine::Ref<PlayerWaterDetector>(this)] {
            if (self) waterAudioHelper.StopPlaying();
        });
    } else {
        waterAudioHelper.StopPlaying();
    }
}

}  // namespace Veltrane
