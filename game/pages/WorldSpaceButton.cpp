/*
 * Makes a button clickable through its box collider. It is listed with the raycaster only while
 * enabled; the raycaster asks it for a hit distance and presses the nearest one.
 */
#include "game/pages/WorldSpaceButton.h"

#include "engine/physics/RaycastHit.h"
#include "game/pages/UIExtensions.h"
#include "game/pages/WorldSpaceRaycaster.h"

namespace Veltrane {

void WorldSpaceButton::Init() {
    // A collider set beforehand is kept; the lookup only fills an empty field.
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
    isInitialised = true;
}

void WorldSpaceButton::OnEnable() { WorldSpaceRaycaster::AddWorldSpaceButton(this); }

void WorldSpaceButton::OnDisable() { WorldSpaceRaycaster::RemoveWorldSpaceButton(this); }

bool WorldSpaceButton::Raycast(const engine::Ray& ray, float maxDistance, float& distance) const {
    if (!boxCollider) return false;
    engine::RaycastHit hit;
    if (!boxCollider->Raycast(ray, hit, maxDistance)) return false;
    // Written on a hit only, so after a false result the caller's value is unchanged.
    distance = hit.distance;
    return true;
}

void WorldSpaceButton::Press() {
    // Added listeners run before the click on the button beside this component.
    onClick.Invoke();
    if (engine::Button* button = GetComponent<engine::Button>()) UIExtensions::ClickButton(button);
}

void WorldSpaceButton::AddOnClickListener(SimpleCallback callback) {
    onClick.Add([callback]() mutable { callback.Invoke(); });
}

}  // namespace Veltrane
