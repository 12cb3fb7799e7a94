/*
 * Destroys its own object on waking, and asks the application to quit when clicked.
 */
#include "game/pages/PauseQuitItem.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace Veltrane {

void PauseQuitItem::OnWake() { engine::GameObject::Destroy(gameObject()); }

void PauseQuitItem::Click() { engine::Application::Quit(); }

}  // namespace Veltrane
