/*
 * Looks up a colour at a given time from two independent key lists, one for colour and one for
 * alpha. SetKeys stores both lists sorted, and Evaluate runs the same Sample lookup on each with
 * the shared mode, then joins the results. Sample needs at least one key, which the constructor
 * and SetKeys ensure for colours and Evaluate checks for alpha.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Shared lookup for both key kinds: finds the keys around `time` and mixes
// their values with `mix(a, b, fraction)`.
template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix) {
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // First key strictly after time; there is always one before it here.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    const auto previous = next - 1;
    // With keys at 0 and 1, time 0.3 takes the key at 1; only an exact hit takes the key found
    // before.
    if (mode == GradientMode::Fixed) return previous->time == time ? get(*previous) : get(*next);
    const float span = next->time - previous->time;
    // Between keys at 0.2 and 0.6, time 0.3 gives a fraction of 0.25.
    const float fraction = span > 0.0f ? (time - previous->time) / span : 1.0f;
    return mix(get(*previous), get(*next), fraction);
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(const std::vector<GradientColorKey>& colorKeys, const std::vector<GradientAlphaKey>& alphaKeys) {
    // Rejected before anything is assigned, so the alpha keys stay as they were too.
    if (colorKeys.empty()) {
        Log::Warning("Gradient::SetKeys: no colour keys given; keeping the previous keys");
        return;
    }
    colorKeys_ = colorKeys;
    alphaKeys_ = alphaKeys;
    // Stable sorting keeps keys with equal times in the given order, which allows a hard edge: the
    // first ends the blend on the left, the last starts the one on the right.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color color = Sample<GradientColorKey, Color>(
        colorKeys_, time, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    // Overwrites the alpha that came from the colour keys, so alpha set in a key's colour has no
    // effect.
    color.a = alphaKeys_.empty() ? 1.0f
                                 : Sample<GradientAlphaKey, float>(
                                       alphaKeys_, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
                                       [](float a, float b, float t) { return Maths::LerpUnclamped(a, b, t); });
    return color;
}

}  // namespace engine
