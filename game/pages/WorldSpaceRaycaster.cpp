/*
 * Turns a pointer position into a press on the closest registered button. Buttons enter and leave
 * a shared list as they are enabled and disabled; a raycast tests them all, presses the winner and
 * remembers it until the pointer goes up.
 */
#include "game/pages/WorldSpaceRaycaster.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"
#include "game/pages/WorldSpaceButton.h"

namespace Veltrane {

std::vector<engine::Ref<WorldSpaceButton>> WorldSpaceRaycaster::buttons;
engine::Ref<WorldSpaceButton> WorldSpaceRaycaster::pressedButton;

void WorldSpaceRaycaster::AddWorldSpaceButton(WorldSpaceButton* button) {
    // A button is listed once, however often it is added.
    if (button != nullptr && std::find(buttons.begin(), buttons.end(), button) == buttons.end())
        buttons.emplace_back(button);
}

void WorldSpaceRaycaster::RemoveWorldSpaceButton(WorldSpaceButton* button) {
    // Entries whose button no longer exists are swept out along with the one named.
    std::erase_if(buttons, [button](const auto& listed) { return !listed || listed == button; });
}

bool WorldSpaceRaycaster::Raycast(engine::Vector2 screenPosition) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || buttons.empty()) return false;
    const engine::Ray ray(camera->ScreenPointToRayOrigin(screenPosition),
                          camera->ScreenPointToRayDirection(screenPosition));
    WorldSpaceButton* nearest = nullptr;
    float nearestDistance = kMaxDistance;
    // A copy: a press may change the list.
    const std::vector<engine::Ref<WorldSpaceButton>> candidates = buttons;
    for (const auto& button : candidates) {
        float distance = 0.0f;
        // An equal distance replaces the earlier find, so hits at 12, 7 and 7 choose the third
        // button, and one at exactly kMaxDistance still counts.
        if (button && button->Raycast(ray, kMaxDistance, distance) && distance <= nearestDistance) {
            nearest = button.get();
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) return false;
    // Remembered apart from the list, so a button that its own press disables can still be
    // released.
    pressedButton = nearest;
    nearest->Press();
    return true;
}

void WorldSpaceRaycaster::OnPointerUp() {
    if (pressedButton) pressedButton->Release();
    pressedButton.reset();
}

void WorldSpaceRaycaster::Reset() {
    buttons.clear();
    pressedButton.reset();
}

namespace {

const engine::ResetHook kResetHook{"WorldSpaceRaycaster", &WorldSpaceRaycaster::Reset};

}  // namespace

}  // namespace Veltrane
