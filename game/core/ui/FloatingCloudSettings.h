#pragma once

#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Veltrane {

// How another module describes a flying-icon case: an icon template, or a
// sprite shown at a size. The setters return the settings so calls chain.
class FloatingCloudSettings {
public:
    static constexpr float DEFAULT_RADIUS = 200.0f;

    FloatingCloudSettings(std::string name, engine::ObjectTemplate* prefab) : name(std::move(name)), prefab(prefab) {}
    FloatingCloudSettings(std::string name, engine::Sprite* sprite, engine::Vector2 size)
        : name(std::move(name)), sprite(sprite), size(size) {}

    FloatingCloudSettings& SetAudio(engine::AudioClip* appear, engine::AudioClip* collect) {
        appearAudioClip = appear;
        collectAudioClip = collect;
        return *this;
    }
    FloatingCloudSettings& SetRadius(float radius) {
        cloudRadius = radius;
        return *this;
    }

    std::string name;
    float cloudRadius = DEFAULT_RADIUS;
    engine::Ref<engine::ObjectTemplate> prefab;
    engine::Ref<engine::Sprite> sprite;
    engine::Vector2 size{100.0f, 100.0f};
    engine::Ref<engine::AudioClip> appearAudioClip;
    engine::Ref<engine::AudioClip> collectAudioClip;
};

}  // namespace Veltrane
