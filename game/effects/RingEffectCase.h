#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

// An expanding ring: the tween grows it from 0.1 to its target size and runs
// its colour along the gradient; at the end the ring goes back to its pool.
class RingEffectCase : public TweenCase {
public:
    static constexpr float kStartSize = 0.1f;
    static int SHADER_SCALE_PROPERTY();
    static int SHADER_COLOR_PROPERTY();

    RingEffectCase(engine::GameObject& ring, engine::Gradient gradient, float targetSize);

    bool Validate() override { return true; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

    engine::GameObject* RingObject() const { return ringGameObject.get(); }

private:
    void Apply(float t, float size);

    engine::Ref<engine::GameObject> ringGameObject;
    engine::Ref<engine::MeshRenderer> ringMeshRenderer;
    engine::MaterialPropertyBlock materialPropertyBlock;
    float targetSize = 1.0f;
    engine::Gradient targetGradient;
};

}  // namespace Veltrane
