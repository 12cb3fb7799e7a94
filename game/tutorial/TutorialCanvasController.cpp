/*
 * Runs one overlay through static state that Initialise fills from the component, so callers need
 * no instance. Two features share its canvas: a single reused pointer, and one screen element
 * moved under the canvas and later put back from a recorded snapshot. ActivateTutorialCanvas and
 * ResetTutorialCanvas bracket the lifted element, while ResetPointer ends a pointer shown alone.
 * Either reset parks the pointer and switches the canvas off.
 */
#include "game/tutorial/TutorialCanvasController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolSettings.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

// The hashes come from state names, so these strings must match the states in the pointer's
// animator.
const int TutorialCanvasController::POINTER_DEFAULT = engine::Animator::StringToHash("Default");
const int TutorialCanvasController::POINTER_TOPDOWN = engine::Animator::StringToHash("Top Down");

engine::Ref<TutorialCanvasController> TutorialCanvasController::instance;
engine::Ref<engine::Canvas> TutorialCanvasController::tutorialCanvas;
engine::Ref<engine::RectTransform> TutorialCanvasController::canvasRectTransform;
// True from ActivateTutorialCanvas to ResetTutorialCanvas; showing a pointer alone does not set
// it.
bool TutorialCanvasController::isActive = false;
std::optional<TutorialCanvasController::TransformCase> TutorialCanvasController::activeTransformCase;
std::shared_ptr<TweenCase> TutorialCanvasController::fadeTweenCase;
std::shared_ptr<Pool> TutorialCanvasController::pointersPool;
// Kept after the pointer is parked, so the next request reuses the same object instead of asking
// the pool again.
engine::Ref<engine::GameObject> TutorialCanvasController::currentPointerRef;

void TutorialCanvasController::Reset() {
    instance.reset();
    tutorialCanvas.reset();
    canvasRectTransform.reset();
    isActive = false;
    activeTransformCase.reset();
    fadeTweenCase.reset();
    pointersPool.reset();
    currentPointerRef.reset();
}

// The element must not be null. The snapshot has to be taken before SetNewParent, which changes
// the parent and the sibling index.
TutorialCanvasController::TransformCase::TransformCase(engine::RectTransform* element)
    : rectTransform(element),
      parentTransform(element->transform()->parent()),
      anchoredPosition(element->anchoredPosition()),
      size(element->sizeDelta()),
      scale(element->transform()->localScale()),
      rotation(element->transform()->localRotation()),
      siblingIndex(element->transform()->GetSiblingIndex()) {}

void TutorialCanvasController::TransformCase::SetNewParent(engine::Transform* newParent, bool createDummy) {
    if (createDummy) {
        engine::GameObject* dummy = engine::GameObject::Create(kDummyName, parentTransform.get());
        auto* dummyRect = engine::RectTransform::Of(*dummy);
        // The placeholder takes the element's index while the element is still there. Lifting B
        // from A, B, C gives A, placeholder, B, C and then A, placeholder, C, so C keeps its slot.
        dummy->transform()->SetSiblingIndex(siblingIndex);
        dummyRect->setAnchorMin(rectTransform->anchorMin());
        dummyRect->setAnchorMax(rectTransform->anchorMax());
        dummyRect->setPivot(rectTransform->pivot());
        dummyRect->setAnchoredPosition(anchoredPosition);
        dummyRect->setSizeDelta(size);
        dummy->transform()->setLocalScale(scale);
        dummy->transform()->setLocalRotation(rotation);
        dummy->SetActive(true);
        dummyObject = dummy;
    }
    rectTransform->transform()->SetParent(newParent, true);
}

void TutorialCanvasController::TransformCase::Reset() {
    // Done before the null check, so the placeholder goes even when the element itself was
    // destroyed meanwhile.
    if (dummyObject) engine::Object::Destroy(dummyObject.get());
    dummyObject.reset();
    engine::RectTransform* element = rectTransform.get();
    if (element == nullptr) return;
    engine::Transform* transform = element->transform();
    // The parent comes first: the other values are relative to it, and keeping the world placement
    // rewrites the local ones. The saved values then overwrite that result.
    transform->SetParent(parentTransform.get(), true);
    element->setAnchoredPosition(anchoredPosition);
    element->setSizeDelta(size);
    transform->setLocalScale(scale);
    transform->setLocalRotation(rotation);
    transform->SetSiblingIndex(siblingIndex);
}

void TutorialCanvasController::Initialise() {
    instance = this;
    pointersPool.reset();
    currentPointerRef.reset();
    // Without a prefab there is no pool, TakePointer returns null and the pointer calls do
    // nothing.
    if (pointerPrefab)
        pointersPool =
            std::make_shared<Pool>(PoolSettings(pointerPrefab->name(), pointerPrefab.get(), 1, true, transform()));
    tutorialCanvas = GetComponent<engine::Canvas>();
    if (tutorialCanvas) tutorialCanvas->setEnabled(false);
    canvasRectTransform = GetComponent<engine::RectTransform>();
}

void TutorialCanvasController::SetCanvasEnabled(bool enabled) {
    if (tutorialCanvas) tutorialCanvas->setEnabled(enabled);
}

engine::GameObject* TutorialCanvasController::TakePointer() {
    // The reference reads empty once the pointer is destroyed, for example along with a screen
    // element it was attached to; another is then taken from the pool.
    if (!currentPointerRef && pointersPool) currentPointerRef = pointersPool->GetPooledObject(true);
    return currentPointerRef.get();
}

void TutorialCanvasController::PlayPointer(engine::GameObject& pointer, int animationHash) {
    if (auto* animator = pointer.GetComponentInChildren<engine::Animator>(true))
        animator->Play(animationHash, -1, 0.0f);
}

void TutorialCanvasController::ActivatePointer(engine::Vector3 worldPosition, int animationHash) {
    engine::GameObject* pointer = TakePointer();
    if (pointer == nullptr) return;
    pointer->SetActive(true);
    // Worked out once per call, so the pointer does not follow a moving target or camera. The
    // point is in canvas space, which fits a pointer that is a direct child of the overlay, where
    // ParkPointer puts it.
    const engine::Vector2 point =
        WorldToCanvasPosition(canvasRectTransform.get(), engine::Camera::main(), worldPosition);
    pointer->transform()->setLocalPosition({point.x, point.y, 0.0f});
    pointer->transform()->SetAsLastSibling();
    SetCanvasEnabled(true);
    PlayPointer(*pointer, animationHash);
}

void TutorialCanvasController::ActivatePointerScreenPos(engine::RectTransform* parrent, int animationHash) {
    if (parrent == nullptr) return;
    engine::GameObject* pointer = TakePointer();
    if (pointer == nullptr) return;
    pointer->SetActive(true);
    // As a child of the element the pointer moves along with it. The local position is zeroed
    // afterwards, because this call keeps the world position.
    pointer->transform()->SetParent(parrent->transform(), true);
    pointer->transform()->setLocalPosition(engine::Vector3::zero());
    pointer->transform()->SetAsLastSibling();
    SetCanvasEnabled(true);
    PlayPointer(*pointer, animationHash);
}

// Gives the point relative to the canvas pivot, or zero without a canvas or camera. For a 1920 by
// 1080 canvas at scale 1 with a centred pivot, screen point (1060, 540) becomes (100, 0); at scale
// 2 the same offset becomes (50, 0).
engine::Vector2 TutorialCanvasController::WorldToCanvasPosition(engine::RectTransform* canvasRect,
                                                                engine::Camera* camera, engine::Vector3 worldPosition) {
    if (canvasRect == nullptr || camera == nullptr) return engine::Vector2::zero();
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    // A screen-space canvas lays its rectangles out in screen pixels, so the
    // screen point is a world point of the canvas.
    const engine::Vector3 local = canvasRect->transform()->InverseTransformPoint({screen.x, screen.y, 0.0f});
    return {local.x, local.y};
}

void TutorialCanvasController::ActivateTutorialCanvas(engine::RectTransform* element, bool createDummy,
                                                      bool fadeImage) {
    // One element at a time: a call while another is lifted is ignored, and the first stays until
    // ResetTutorialCanvas.
    if (isActive || element == nullptr || !tutorialCanvas) return;
    isActive = true;
    activeTransformCase.emplace(element);
    activeTransformCase->SetNewParent(tutorialCanvas->transform(), createDummy);
    SetCanvasEnabled(true);
    engine::CanvasGroup* fade = FadeGroup();
    // The element is already lifted and the canvas on at this point; only the dimming is optional.
    if (!fadeImage || fade == nullptr) return;
    fade->gameObject()->SetActive(true);
    fade->setAlpha(0.0f);
    fadeTweenCase = UITweenCases::DOFade(fade, 1.0f, kFadeDuration);
}

// The fade group belongs to the component, so the static methods reach it through the instance.
engine::CanvasGroup* TutorialCanvasController::FadeGroup() {
    return instance ? instance->fadeCanvasGroup.get() : nullptr;
}

void TutorialCanvasController::ParkPointer() {
    engine::GameObject* pointer = currentPointerRef.get();
    if (pointer == nullptr) return;
    // Taken off the screen element it may hang on, so that it is not destroyed together with that
    // element.
    pointer->transform()->SetParent(instance ? instance->transform() : nullptr, true);
    pointer->SetActive(false);
}

void TutorialCanvasController::ResetTutorialCanvas() {
    // Does nothing when no element is lifted, even if a pointer is showing; ResetPointer handles
    // that case.
    if (!isActive) return;
    if (activeTransformCase) activeTransformCase->Reset();
    activeTransformCase.reset();
    // Killed before the alpha is cleared, or a fade still running would raise it again.
    TweenExtensions::KillActive(fadeTweenCase);
    fadeTweenCase.reset();
    if (engine::CanvasGroup* fade = FadeGroup()) {
        fade->setAlpha(0.0f);
        fade->gameObject()->SetActive(false);
    }
    ParkPointer();
    SetCanvasEnabled(false);
    isActive = false;
}

// Leaves isActive and the snapshot alone, so a lifted element still needs ResetTutorialCanvas to
// go back.
void TutorialCanvasController::ResetPointer() {
    ParkPointer();
    SetCanvasEnabled(false);
}

namespace {

const engine::ResetHook kResetHook{
    "TutorialCanvasController", &TutorialCanvasController::Reset, {&Tween::Reset, &PoolManager::Reset}};

}  // namespace

}  // namespace Veltrane
