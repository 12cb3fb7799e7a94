/*
 * Plays a squash-and-stretch bounce by scaling a transform along three curves. Bounce stops a
 * running case, deepens the effect, finds a matching start time and starts a new case that is
 * given this object.
 */
#include "game/core/tween/JuicyBounce.h"

#include <cmath>

#include "engine/math/Maths.h"
#include "game/core/tween/TweenCaseJuicyBounce.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {
namespace {

constexpr float kDepthStep = 0.05f;
constexpr float kMatch = 0.01f;
// Finer and finer walks always meet a continuous curve; this only bounds a
// curve with jumps.
constexpr int kMaxRefinements = 20;

}  // namespace

void JuicyBounce::Initialise(engine::Transform* target) { transform = target; }

void JuicyBounce::Bounce() {
    if (TweenExtensions::KillActive(bounceTweenCase)) {
        // Hits during a bounce raise the exponent from 1 to 1.05, then 1.1, up to the cap.
        bounceDepth = engine::Maths::Min(bounceDepth + kDepthStep, maxBounceDepth);
    }
    const float startTime = GetStartBounceTime(0.0f);
    bounceTweenCase = std::make_shared<TweenCaseJuicyBounce>(startTime, 1.0f, this);
    bounceTweenCase->SetDuration(bounceDuration);
    bounceTweenCase->StartTween();
}

void JuicyBounce::Clear() { TweenExtensions::KillActive(bounceTweenCase); }

// Here depth sets the fineness of the search, not the bounce's exponent: 0 steps by 0.01, 1 by
// 0.001, 2 by 0.0005. At rest, time 0 matches at once.
float JuicyBounce::GetStartBounceTime(float depth) const {
    const float reached = bounceScaleY.Evaluate(bounceValue);
    for (int refinement = 0; refinement < kMaxRefinements; ++refinement, depth += 1.0f) {
        const float step = depth > 0.0f ? kMatch / (10.0f * depth) : kMatch;
        for (float t = 0.0f; t <= 1.0f; t += step) {
            if (std::fabs(bounceScaleY.Evaluate(t) - reached) < kMatch) return t;
        }
    }
    return bounceValue;
}

void JuicyBounce::ApplyBounce(float t) {
    bounceValue = t;
    if (!transform) return;
    transform->setLocalScale(engine::Vector3(std::pow(bounceScaleX.Evaluate(t), bounceDepth),
                                             std::pow(bounceScaleY.Evaluate(t), bounceDepth),
                                             std::pow(bounceScaleZ.Evaluate(t), bounceDepth)));
}

void JuicyBounce::OnBounceEnded() {
    bounceValue = 0.0f;
    bounceDepth = 1.0f;
}

}  // namespace Veltrane
