/*
 * Shows texts by style through static calls that reach one shared controller. Inititalise has to
 * run first: it publishes the controller, makes the pools and fills the table that spawning
 * searches. A spawn goes from name to hash to style to pooled object, places the object and hands
 * over to its behaviour's Activate. Unload sends the texts back but keeps the pools and the table.
 */
#include "game/effects/FloatingTextController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/core/save/KeyHash.h"

namespace Veltrane {

engine::Ref<FloatingTextController> FloatingTextController::instance;
int FloatingTextController::unloadCount = 0;

void FloatingTextController::Inititalise() {
    instance = this;
    floatingTextLink.clear();
    for (std::size_t i = 0; i < floatingTextCases.size(); ++i) {
        floatingTextCases[i].Initialise();
        // Holds the style's index, so the styles must not be reordered or removed afterwards. If
        // two names share a hash, the later style replaces the earlier one.
        floatingTextLink[GetHash(floatingTextCases[i].Name())] = i;
    }
    isInitialised = true;
}

std::int32_t FloatingTextController::GetHash(std::string_view styleName) { return KeyHash::Of(styleName); }

FloatingTextCase* FloatingTextController::Find(std::int32_t styleHash) {
    const auto found = floatingTextLink.find(styleHash);
    return found != floatingTextLink.end() ? &floatingTextCases[found->second] : nullptr;
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(std::int32_t styleHash, const std::string& text,
                                                                     engine::Vector3 position,
                                                                     engine::Quaternion rotation, engine::Color color) {
    FloatingTextController* controller = instance.get();
    FloatingTextCase* style = controller != nullptr ? controller->Find(styleHash) : nullptr;
    Pool* pool = style != nullptr ? style->FloatingTextPool() : nullptr;
    // A missing controller, an unknown style and a style without a template all end here, since
    // each step above passes null along.
    if (pool == nullptr) return nullptr;
    engine::GameObject* object = pool->GetPooledObject(false);
    if (object == nullptr) return nullptr;
    // Placed before Activate, because FloatingTextBehaviour works out the end of its rise from the
    // current position.
    object->transform()->setPosition(position);
    object->transform()->setRotation(rotation);
    object->SetActive(true);
    auto* behaviour = object->GetComponent<FloatingTextBaseBehaviour>();
    if (behaviour == nullptr) return nullptr;
    behaviour->Activate(text, color);
    // Nothing is drawn here: the log is where a headless run shows its texts.
    engine::Log::Info("[Floating Text]: " + style->Name() + " \"" + text + "\"");
    return behaviour;
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(std::string_view styleName,
                                                                     const std::string& text, engine::Vector3 position,
                                                                     engine::Quaternion rotation, engine::Color color) {
    return SpawnFloatingText(GetHash(styleName), text, position, rotation, color);
}

void FloatingTextController::Unload() {
    // Counts each call, including those made while no controller is up.
    ++unloadCount;
    FloatingTextController* controller = instance.get();
    if (controller == nullptr) return;
    for (FloatingTextCase& style : controller->floatingTextCases)
        if (Pool* pool = style.FloatingTextPool()) pool->ReturnToPoolEverything();
}

void FloatingTextController::Reset() {
    // Static members outlive the scene, so they are cleared by hand; the styles and pools belong
    // to the component and are not touched.
    instance.reset();
    unloadCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"FloatingTextController", &FloatingTextController::Reset};

}  // namespace

}  // namespace Veltrane
