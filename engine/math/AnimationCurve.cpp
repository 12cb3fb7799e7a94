/*
 * Computes a value over time by blending between sorted keys. The constructors and SetKeys sort
 * what they are given, AddKey inserts at the sorted place, and MoveKey removes a key and adds it
 * anew, so Evaluate can rely on the order for its binary search. Keys given in bulk may share a
 * time, while AddKey and MoveKey refuse a duplicate.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

// Stable, so keys with equal times keep the order they were given in; between the end keys the
// curve then jumps from the first one's value to the last one's.
void AnimationCurve::Sort() { std::stable_sort(keys_.begin(), keys_.end(), EarlierKey); }

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    // The lower bound is the first key not earlier than the new one, so a duplicate time can only
    // sit right here.
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Log::Warning("AnimationCurve::MoveKey: index " + std::to_string(index) + " out of range (" +
                     std::to_string(length()) + " keys)");
        return -1;
    }
    // Checked before the erase: if AddKey refused the time afterwards, the old key would already
    // be lost. The key itself is skipped so that it can keep its time and change only its value.
    for (int i = 0; i < length(); ++i)
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Log::Warning("AnimationCurve::RemoveKey: index " + std::to_string(index) + " out of range (" +
                     std::to_string(length()) + " keys)");
        return;
    }
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key after the time. The end checks above guarantee that this key and the one
    // before it exist.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float span = k1.time - k0.time;
    if (!(span > 0.0f)) return k1.value;
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    // An infinite tangent would turn the sum below into infinity or NaN, so the segment holds its
    // left value until the next key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    // With flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25 and h01 = 0.15625, so the result
    // is 1.5625.
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time, the basis is per unit of s: scale by the span.
    return h00 * k0.value + h10 * span * m0 + h01 * k1.value + h11 * span * m1;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so one key with the start value remains.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, value, 0.0f, 0.0f}};
    return AnimationCurve{Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}};
}

}  // namespace engine
