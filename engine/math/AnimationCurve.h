#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// Tangents are slopes (dvalue/dtime). An infinite tangent makes the segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// Piecewise cubic Hermite curve through keys sorted by time. Outside the key
// range it holds the first/last value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    // Index of the new key, or -1 when a key already sits at that time (nothing added).
    // The two-argument form uses flat tangents.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index`; returns its index after re-sorting. -1 (curve unchanged)
    // when the index is out of range or another key already has the new time.
    int MoveKey(int index, const Keyframe& key);
    // Out-of-range indices are logged and ignored.
    void RemoveKey(int index);

    // 0 without keys, the value of a single key everywhere.
    float Evaluate(float time) const;

    // Straight line: both keys carry the slope as their tangents.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
