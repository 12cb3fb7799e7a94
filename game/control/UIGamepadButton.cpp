#include "game/control/UIGamepadButton.h"

namespace Veltrane {

UIGamepadButtonTag UIGamepadButton::ActiveButtonTags = UIGamepadButtonTag::MainMenu;

void UIGamepadButton::EnableTag(UIGamepadButtonTag tags) { ActiveButtonTags = ActiveButtonTags | tags; }

void UIGamepadButton::DisableTag(UIGamepadButtonTag tags) { ActiveButtonTags = ActiveButtonTags & ~tags; }

void UIGamepadButton::DisableAllTags() { ActiveButtonTags = UIGamepadButtonTag::None; }

void UIGamepadButton::Reset() { ActiveButtonTags = UIGamepadButtonTag::MainMenu; }

}  // namespace Veltrane
