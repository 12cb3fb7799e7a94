#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/ui/IPopupWindow.h"
#include "game/core/ui/UIPage.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class FloatingCloud;
class NotchSaveArea;

// The page registry on the main canvas: every direct child with a UIPage is a
// page, found by its run-time type. Pages play their own animations and
// report back; the controller raises the opened and closed events. Only one
// hide callback is pending at a time: a later hide replaces it.
class UIController : public engine::Component {
public:
    using PageCallback = engine::Event<UIPage*, std::type_index>;
    using PopupWindowCallback = engine::Event<IPopupWindow*, bool>;

    engine::Ref<FloatingCloud> currencyCloud;
    engine::Ref<Veltrane::NotchSaveArea> notchSaveArea;

    static engine::Ref<UIController> uiController;
    static std::vector<engine::Ref<UIPage>> pages;
    static std::map<std::type_index, engine::Ref<UIPage>> pagesLink;
    static bool isTablet;
    static engine::Ref<engine::Canvas> mainCanvas;
    static engine::Ref<engine::Camera> mainCamera;
    static SimpleCallback localPageClosedCallback;

    static PageCallback OnPageOpenedEvent;
    static PageCallback OnPageClosedEvent;
    static PopupWindowCallback OnPoupWindowStateChanged;

    static engine::CanvasScaler* CanvasScaler() { return canvasScaler.get(); }

    void Initialise();
    void InitialisePages();

    template <class T>
    static void ShowPage() {
        ShowPage(GetPage<T>());
    }
    static void ShowPage(UIPage* page);
    template <class T>
    static void HidePage(SimpleCallback onPageClosed = {}) {
        HidePage(GetPage<T>(), std::move(onPageClosed));
    }
    static void HidePage(UIPage* page, SimpleCallback onPageClosed = {});
    // The registered page of exactly that type; none (logged) when there is none.
    template <class T>
    static T* GetPage() {
        return static_cast<T*>(GetPage(std::type_index(typeid(T))));
    }
    static UIPage* GetPage(std::type_index type);

    static void OnPageOpened(UIPage* page);
    static void OnPageClosed(UIPage* page);
    static void OnPopupWindowOpened(IPopupWindow* popupWindow);
    static void OnPopupWindowClosed(IPopupWindow* popupWindow);

    static void ResetPages();
    // Forgets everything, as a new process would start (the reset registry).
    static void Reset();
    // Screen point of the target plus the offset, taken onto the plane one
    // unit in front of the camera first.
    static engine::Vector3 FixUIElementToWorld(const engine::Transform* target, engine::Vector3 offset);

protected:
    void OnDestroy() override;

private:
    void RegisterPages();
    static std::type_index TypeOf(const UIPage& page) { return std::type_index(typeid(page)); }

    static engine::Ref<engine::CanvasScaler> canvasScaler;
};

}  // namespace Veltrane
