/*
 * Animates one ring as a tween: Invoke turns the tween's state into a fraction, Apply writes the
 * matching colour and uniform scale, and DefaultComplete sets the end values and switches the ring
 * off. The ring is held through a Ref, so once it is gone Apply does nothing.
 */
#include "game/effects/RingEffectCase.h"

#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace Veltrane {

int RingEffectCase::SHADER_SCALE_PROPERTY() {
    static const int id = engine::Shader::PropertyToID("_Scale");
    return id;
}

int RingEffectCase::SHADER_COLOR_PROPERTY() {
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}

RingEffectCase::RingEffectCase(engine::GameObject& ring, engine::Gradient gradient, float size)
    : ringGameObject(&ring), targetSize(size), targetGradient(std::move(gradient)) {
    ringMeshRenderer = ring.GetComponent<engine::MeshRenderer>();
    // Reads the member because the gradient parameter has been moved from by now.
    materialPropertyBlock.SetColor(SHADER_COLOR_PROPERTY(), targetGradient.Evaluate(0.0f));
    if (engine::MeshRenderer* renderer = ringMeshRenderer.get()) renderer->SetPropertyBlock(materialPropertyBlock);
}

void RingEffectCase::Apply(float t, float size) {
    engine::GameObject* ring = ringGameObject.get();
    if (ring == nullptr) return;
    materialPropertyBlock.SetColor(SHADER_COLOR_PROPERTY(), targetGradient.Evaluate(t));
    if (engine::MeshRenderer* renderer = ringMeshRenderer.get()) renderer->SetPropertyBlock(materialPropertyBlock);
    ring->transform()->setLocalScale({size, size, size});
}

void RingEffectCase::Invoke(float) {
    const float t = Interpolate(state);
    // Linear from kStartSize to targetSize: for a target of 5.1, t = 0.5 gives 5.0 * 0.5 + 0.1 =
    // 2.6.
    Apply(t, (targetSize - kStartSize) * t + kStartSize);
}

void RingEffectCase::DefaultComplete() {
    Apply(1.0f, targetSize);
    if (engine::GameObject* ring = ringGameObject.get()) ring->SetActive(false);
}

}  // namespace Veltrane
