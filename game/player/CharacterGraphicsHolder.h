/*
 * Swaps the model shown under a character, either by instantiating a template or by adopting a
 * scene object. Initialise comes first, as both ways do nothing without an owner. Each swap tells
 * the owner that the old model is leaving, destroys it, then announces the new one, so the owner
 * can move its references across.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/player/ICharacterGraphics.h"

namespace Veltrane {

// Keeps one live model under a character and exchanges it: the old model is
// announced to the character and destroyed before the new one is announced.
template <class T>
class CharacterGraphicsHolder {
public:
    void Initialise(ICharacterGraphics<T>* owner, engine::ObjectTemplate* defaultModel) {
        holder = owner;
        if (defaultModel != nullptr) SetGraphics(defaultModel);
    }

    void SetGraphics(engine::ObjectTemplate* model) {
        // Asking for the template already shown changes nothing, so the live model isn't rebuilt.
        if (holder == nullptr || model == nullptr || playerPrefabGraphics == model) return;
        // Recorded before the unload, so ShownTemplate() already names the new template while the
        // owner is told about the old model.
        playerPrefabGraphics = model;
        UnloadCurrent();
        engine::GameObject* object = model->Instantiate(holder->Transform());
        object->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        object->transform()->setLocalRotation(engine::Quaternion::identity());
        object->SetActive(true);
        characterGraphics = object->GetComponent<T>();
        if (T* graphics = characterGraphics.get()) holder->OnGraphicsUpdated(graphics);
    }

    // Adopts a model that is already in the scene.
    void LinkGraphics(T* graphics) {
        if (holder == nullptr || graphics == nullptr || characterGraphics == graphics) return;
        // An adopted model has no template. Clearing the field lets a later SetGraphics bring back
        // the template shown before, which would otherwise count as unchanged.
        playerPrefabGraphics.reset();
        UnloadCurrent();
        characterGraphics = graphics;
        holder->OnGraphicsUpdated(graphics);
    }

    void SetGraphicsState(bool active) {
        if (T* graphics = characterGraphics.get()) graphics->gameObject()->SetActive(active);
    }

    static constexpr float kSpawnScaleSeconds = 0.3f;

    // The model grows from nothing into its place.
    void PlaySpawnAnimation() {
        T* graphics = characterGraphics.get();
        if (graphics == nullptr) return;
        // A second spawn within 0.3 seconds would leave two tweens driving one scale, so the
        // earlier one is ended.
        if (scaleTweenCase) scaleTweenCase->Kill();
        graphics->transform()->setLocalScale(engine::Vector3::zero());
        scaleTweenCase = TransformTweenCases::DOScale(graphics, 1.0f, kSpawnScaleSeconds);
        if (scaleTweenCase) scaleTweenCase->SetEasing(Ease::Type::BackOut);
    }

    T* CharacterGraphics() const { return characterGraphics.get(); }
    engine::ObjectTemplate* ShownTemplate() const { return playerPrefabGraphics.get(); }

private:
    void UnloadCurrent() {
        T* current = characterGraphics.get();
        // Cleared before the owner is told, so CharacterGraphics() returns null during that call;
        // the owner gets the old model as the argument, still undestroyed.
        characterGraphics.reset();
        if (current == nullptr) return;
        holder->OnGraphicsUnloaded(current);
        engine::Object::Destroy(current->gameObject());
    }

    engine::Ref<engine::ObjectTemplate> playerPrefabGraphics;
    engine::Ref<T> characterGraphics;
    // Not owned: the character must outlive its use here, since each swap calls back into it.
    ICharacterGraphics<T>* holder = nullptr;
    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Veltrane
