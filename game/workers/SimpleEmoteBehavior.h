#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/workers/EmoteType.h"

namespace Veltrane {

class TweenCase;

// The bubble over a worker's head. It is taken off the worker once set up,
// so it follows the worker's position without turning with it, and pops in
// when it shows a new emote.
class SimpleEmoteBehavior {
public:
    static constexpr float kShowDuration = 0.3f;

    using EmoteType = Veltrane::EmoteType;

    // The icon the bubble shows for one emote.
    struct EmoteData {
        EmoteType emoteType = EmoteType::StorageIsFull;
        engine::Ref<engine::Sprite> icon;
    };

    // Set on the worker.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> emoteImage;
    std::vector<EmoteData> emotes;
    // For an emote that `emotes` does not list.
    engine::Ref<engine::Sprite> defaultEmoteIcon;

    void Initialise();
    void Update();
    void Show(EmoteType type);
    void Hide();
    void Unload();
    engine::Sprite* GetEmote(EmoteType type) const;

    bool IsActive() const { return isActive; }
    EmoteType LastEmote() const { return lastEmote; }

private:
    void Place();
    void StopTween();

    engine::Ref<engine::Transform> panelRectTransform;
    engine::Ref<engine::Transform> parentTransform;
    engine::Vector3 defaultScale = engine::Vector3::one();
    engine::Vector3 defaultOffset;
    engine::Quaternion defaultRotate = engine::Quaternion::identity();
    std::shared_ptr<TweenCase> scaleTweenCase;
    EmoteType lastEmote = EmoteType::StorageIsFull;
    bool isActive = false;
};

}  // namespace Veltrane
