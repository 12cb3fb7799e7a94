#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class ObjectTemplate;
class RectTransform;
class Transform;
}  // namespace engine

namespace Veltrane {

class Pool;
class TweenCase;

// The tutorial overlay over the in-game page: an animated pointer hand over
// a world point or over a screen element, and one screen element lifted onto
// the overlay above a dimming image while a placeholder may keep its place
// in the layout. One overlay per game; the canvas is off until a pointer or
// a lifted element needs it.
class TutorialCanvasController : public engine::Component {
public:
    // The pointer's animator states.
    static const int POINTER_DEFAULT;
    static const int POINTER_TOPDOWN;
    static constexpr const char* kDummyName = "[TUTORIAL DUMMY]";
    static constexpr float kFadeDuration = 0.3f;

    // What a lifted element was, so that it can go back exactly there.
    struct TransformCase {
        engine::Ref<engine::RectTransform> rectTransform;
        engine::Ref<engine::Transform> parentTransform;
        engine::Vector2 anchoredPosition;
        engine::Vector2 size;
        engine::Vector3 scale;
        engine::Quaternion rotation;
        int siblingIndex = 0;
        engine::Ref<engine::GameObject> dummyObject;

        explicit TransformCase(engine::RectTransform* element);
        // Moves the element under the new parent keeping its place on the
        // screen; with a placeholder the layout it leaves does not close up.
        void SetNewParent(engine::Transform* newParent, bool createDummy);
        // The placeholder goes; the element is put back as it was.
        void Reset();
    };

    // Set on the component.
    engine::Ref<engine::CanvasGroup> fadeCanvasGroup;
    engine::Ref<engine::ObjectTemplate> pointerPrefab;

    static TutorialCanvasController* Instance() { return instance.get(); }
    static engine::Canvas* TutorialCanvas() { return tutorialCanvas.get(); }
    static bool IsActive() { return isActive; }
    static const std::optional<TransformCase>& ActiveTransformCase() { return activeTransformCase; }
    // The pointer object, once one was needed.
    static engine::GameObject* CurrentPointer() { return currentPointerRef.get(); }

    // Called once by the in-game page.
    void Initialise();

    static void ActivatePointer(engine::Vector3 worldPosition, int animationHash);
    // Puts the pointer on the pivot of a screen element.
    static void ActivatePointerScreenPos(engine::RectTransform* parrent, int animationHash);
    static void ActivateTutorialCanvas(engine::RectTransform* element, bool createDummy, bool fadeImage);
    static void ResetTutorialCanvas();
    static void ResetPointer();
    static engine::Vector2 WorldToCanvasPosition(engine::RectTransform* canvasRect, engine::Camera* camera,
                                                 engine::Vector3 worldPosition);

    static void Reset();

private:
    // The pointer object, taken from the pool the first time.
    static engine::GameObject* TakePointer();
    static void PlayPointer(engine::GameObject& pointer, int animationHash);
    static void ParkPointer();
    static engine::CanvasGroup* FadeGroup();
    static void SetCanvasEnabled(bool enabled);

    static engine::Ref<TutorialCanvasController> instance;
    static engine::Ref<engine::Canvas> tutorialCanvas;
    static engine::Ref<engine::RectTransform> canvasRectTransform;
    static bool isActive;
    static std::optional<TransformCase> activeTransformCase;
    static std::shared_ptr<TweenCase> fadeTweenCase;
    static std::shared_ptr<Pool> pointersPool;
    static engine::Ref<engine::GameObject> currentPointerRef;
};

}  // namespace Veltrane
