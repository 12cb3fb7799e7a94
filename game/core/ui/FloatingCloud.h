#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pools/Pool.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/ui/FloatingCloudSettings.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// Flying currency icons: a burst of icons from one rectangle that spreads,
// then flies into a target, which bumps at each arrival. Cases are
// registered by name and found by the name's hash.
class FloatingCloud : public engine::Component {
public:
    static constexpr const char* kPoolPrefix = "FloatingCloud_";
    static constexpr int kPoolSize = 10;

    struct Data {
        std::string name;
        engine::Ref<engine::ObjectTemplate> prefab;
        engine::Ref<engine::AudioClip> appearAudioClip;
        engine::Ref<engine::AudioClip> collectAudioClip;
        float cloudRadius = FloatingCloudSettings::DEFAULT_RADIUS;
        std::shared_ptr<Pool> pool;
    };

    // One running burst.
    class Animation {
    public:
        std::int32_t hash = 0;
        SimpleCallback onHit;
        bool hitCalled = false;
        int iconsInFlight = 0;
        float pitch = 0.9f;
        engine::Ref<engine::RectTransform> target;
        engine::Ref<engine::AudioClip> collectAudioClip;
        std::vector<std::shared_ptr<TweenCase>> tweens;

        // Runs onHit unless it ran already.
        void CallHit();
        void KillTweens();
    };

    std::vector<Data> floatingCloudCases;
    engine::Ref<engine::Text> floatingText;

    static engine::Ref<FloatingCloud> floatingCloud;
    static std::map<std::int32_t, Data> floatingCloudLink;
    static std::vector<std::shared_ptr<Animation>> activeClouds;

    // Publishes this cloud and registers the cases set on it.
    void Initialise();

    static void RegisterCase(Data data);
    static void RegisterCase(const FloatingCloudSettings& settings);
    static bool IsRegistered(std::string_view name);

    // onHit runs once, when the first icon arrives. An earlier burst of the
    // same case still in flight is ended first, and its onHit runs if it had
    // not, so no reward is lost.
    static void SpawnCurrency(std::string_view key, engine::RectTransform* rectTransform,
                              engine::RectTransform* targetTransform, int elementsAmount, std::string text,
                              SimpleCallback onCurrencyHittedTarget = {});
    static void SpawnCurrency(std::int32_t hash, engine::RectTransform* rectTransform,
                              engine::RectTransform* targetTransform, int elementsAmount, std::string text,
                              SimpleCallback onCurrencyHittedTarget = {});

    static void FloatingText(std::string text, engine::RectTransform* targetRectTransform, engine::Vector3 position,
                             int fontSize);

    // Stops every burst (their callbacks do not run) and the floating text.
    static void Unload();
    // Unload, and forget every case.
    static void Clear();
    // Forgets every case and burst without paying anything out, as a new
    // process would start (the reset registry).
    static void Reset();

private:
    static void StartIcon(const std::shared_ptr<Animation>& animation, Data& data, engine::RectTransform* from);
    static void FlyToTarget(const std::shared_ptr<Animation>& animation, engine::GameObject* icon);
    static void OnIconArrived(const std::shared_ptr<Animation>& animation, engine::GameObject* icon);
    static void BumpTarget(engine::RectTransform* target);
    static void EndEarlierBursts(std::int32_t hash);
    static void ShowText(std::string text, engine::Transform* parent, const engine::Vector3* position,
                         float fadeDuration);
    static void StopText();
    static engine::Transform* Container();
    static engine::Text* SharedText();

    static std::vector<std::shared_ptr<TweenCase>> textTweens;
    struct Bump {
        engine::Ref<engine::RectTransform> target;
        std::shared_ptr<TweenCase> tweenCase;
    };
    static std::vector<Bump> bumps;
    static std::vector<std::unique_ptr<engine::ObjectTemplate>> spriteTemplates;
};

}  // namespace Veltrane
