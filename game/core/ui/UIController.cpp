/*
 * Keeps the registry of UI pages and drives their showing and hiding. Initialise fills the shared
 * statics, registers the pages and then starts the overlay; InitialisePages has to come later,
 * since it walks the pages registered there. A hide runs in two halves: HidePage stores the
 * callback and starts the page's animation, and OnPageClosed turns the canvas off, raises the
 * event and runs the callback. All this state is static and outlives the component, so OnDestroy
 * and Reset have to empty the registry.
 */
#include "game/core/ui/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Vector3.h"
#include "game/core/pools/PoolTypeName.h"
#include "game/core/ui/FloatingCloud.h"
#include "game/core/ui/NotchSaveArea.h"
#include "game/core/ui/Overlay.h"
#include "game/core/ui/UIUtils.h"

namespace Veltrane {

engine::Ref<UIController> UIController::uiController;
std::vector<engine::Ref<UIPage>> UIController::pages;
std::map<std::type_index, engine::Ref<UIPage>> UIController::pagesLink;
bool UIController::isTablet = false;
engine::Ref<engine::Canvas> UIController::mainCanvas;
engine::Ref<engine::Camera> UIController::mainCamera;
engine::Ref<engine::CanvasScaler> UIController::canvasScaler;
SimpleCallback UIController::localPageClosedCallback;
UIController::PageCallback UIController::OnPageOpenedEvent;
UIController::PageCallback UIController::OnPageClosedEvent;
UIController::PopupWindowCallback UIController::OnPoupWindowStateChanged;

void UIController::Initialise() {
    uiController = this;
    mainCanvas = GetComponent<engine::Canvas>();
    canvasScaler = GetComponent<engine::CanvasScaler>();
    mainCamera = engine::Camera::main();

    // A 9:16 phone matches the width; anything wider (a 3:4 tablet) the height.
    isTablet = UIUtils::IsWideScreen(mainCamera.get());
    if (canvasScaler) canvasScaler->setMatchWidthOrHeight(isTablet ? 1.0f : 0.0f);

    RegisterPages();
    Overlay::Initialise(*this);
}

void UIController::RegisterPages() {
    pages.clear();
    pagesLink.clear();
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        UIPage* page = root->GetChild(i)->gameObject()->GetComponent<UIPage>();
        if (page == nullptr) continue;
        page->CacheComponents();
        // A second page of the same type replaces the first in the map, yet both stay in the list.
        // GetPage then finds only the later one, while InitialisePages and ResetPages reach both.
        pagesLink[TypeOf(*page)] = page;
        pages.emplace_back(page);
    }
}

void UIController::InitialisePages() {
    if (notchSaveArea) notchSaveArea->Initialise();
    if (currencyCloud) currencyCloud->Initialise();
    for (const auto& page : pages) {
        if (!page) continue;
        page->Initialise();
        // Pages start hidden, whatever state their canvas had in the scene, and stay so until
        // ShowPage.
        page->DisableCanvas();
    }
}

UIPage* UIController::GetPage(std::type_index type) {
    auto it = pagesLink.find(type);
    // An entry whose page is gone counts as missing, so the caller gets null rather than a dead
    // page.
    if (it == pagesLink.end() || !it->second) {
        engine::Log::Error("[UIController]: No page of type " + PoolTypeName::Demangle(type.name()) + " is registered");
        return nullptr;
    }
    return it->second.get();
}

void UIController::ShowPage(UIPage* page) {
    if (page == nullptr || page->IsPageDisplayed()) return;
    page->PlayShowAnimation();
    page->EnableCanvas();
    // HidePage turned the raycaster off, so without this a page shown for the second time would
    // take no input.
    if (engine::GraphicRaycaster* raycaster = page->GraphicRaycaster()) raycaster->setEnabled(true);
}

void UIController::HidePage(UIPage* page, SimpleCallback onPageClosed) {
    // No animation will run here, so the callback is invoked directly. One already pending for
    // another page is left alone.
    if (page == nullptr || !page->IsPageDisplayed()) {
        onPageClosed.Invoke();
        return;
    }
    localPageClosedCallback = std::move(onPageClosed);
    // Input stops at once, while the page still animates out.
    if (engine::GraphicRaycaster* raycaster = page->GraphicRaycaster()) raycaster->setEnabled(false);
    // Comes after the callback is stored, because a page may report OnPageClosed from inside this
    // call.
    page->PlayHideAnimation();
}

void UIController::OnPageOpened(UIPage* page) {
    if (page == nullptr) return;
    OnPageOpenedEvent.Invoke(page, TypeOf(*page));
}

void UIController::OnPageClosed(UIPage* page) {
    if (page == nullptr) return;
    // Done before the event, so listeners already see the page as not displayed.
    page->DisableCanvas();
    OnPageClosedEvent.Invoke(page, TypeOf(*page));
    // Taken before the call, so that the callback may start another hide.
    SimpleCallback pending = std::move(localPageClosedCallback);
    localPageClosedCallback = SimpleCallback{};
    pending.Invoke();
}

void UIController::OnPopupWindowOpened(IPopupWindow* popupWindow) {
    OnPoupWindowStateChanged.Invoke(popupWindow, true);
}

void UIController::OnPopupWindowClosed(IPopupWindow* popupWindow) {
    OnPoupWindowStateChanged.Invoke(popupWindow, false);
}

void UIController::ResetPages() {
    // The default Unload only turns the canvas off, so it raises no closed event and leaves a
    // pending hide callback in place.
    for (const auto& page : pages)
        if (page && page->IsPageDisplayed()) page->Unload();
}

engine::Vector3 UIController::FixUIElementToWorld(const engine::Transform* target, engine::Vector3 offset) {
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (target == nullptr || camera == nullptr) return engine::Vector3{};
    const engine::Vector3 forward = camera->transform()->forward();
    const engine::Vector3 planePoint = camera->transform()->position() + forward;
    const engine::Vector3 point = target->position() + offset;
    // Removes the part of the distance to the plane that lies along the view. With the camera at
    // the origin looking along z, the plane is at z = 1; the point (2, 3, 5) has a dot product of
    // 4 and becomes (2, 3, 1). A point behind the camera is brought in front of it the same way.
    const engine::Vector3 onPlane = point - forward * engine::Vector3::Dot(point - planePoint, forward);
    return camera->WorldToScreenPoint(onPlane);
}

void UIController::Reset() {
    uiController.reset();
    pages.clear();
    pagesLink.clear();
    isTablet = false;
    mainCanvas.reset();
    mainCamera.reset();
    canvasScaler.reset();
    localPageClosedCallback = SimpleCallback{};
    OnPageOpenedEvent.Clear();
    OnPageClosedEvent.Clear();
    OnPoupWindowStateChanged.Clear();
}

namespace {

const engine::ResetHook kResetHook{
    "UIController", &UIController::Reset, {&Overlay::Reset, &FloatingCloud::Reset, &NotchSaveArea::Reset}};

}  // namespace

void UIController::OnDestroy() {
    Overlay::Clear();
    FloatingCloud::Clear();
    // A controller that is no longer the current one must not empty the registry of the one that
    // took its place.
    if (uiController.get() != this) return;
    uiController.reset();
    pages.clear();
    pagesLink.clear();
    localPageClosedCallback = SimpleCallback{};
}

}  // namespace Veltrane
