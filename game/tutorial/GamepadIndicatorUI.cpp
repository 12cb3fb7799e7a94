/*
 * Keeps a list of interactions with a selected position in it and draws the selected one as a
 * prompt. Adding, removing and moving the selection end in RedrawUI, which hides the prompt while
 * the list is empty or another input type is in use. OnFrame polls the buttons and drops entries
 * whose object has died. Init has to run before the first interaction is added, because it empties
 * the list.
 */
#include "game/tutorial/GamepadIndicatorUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"

namespace Veltrane {

engine::Ref<GamepadIndicatorUI> GamepadIndicatorUI::instance;

void GamepadIndicatorUI::Reset() { instance.reset(); }

IGamepadInteraction* GamepadIndicatorUI::SelectedInteraction() const {
    if (selectedInteractionId < 0 || selectedInteractionId >= InteractionsCount()) return nullptr;
    return interactions[selectedInteractionId].ref.get();
}

void GamepadIndicatorUI::Init() {
    instance = this;
    interactions.clear();
    selectedInteractionId = 0;
    if (rbImage) rbImage->setEnabled(false);
    if (lbImage) lbImage->setEnabled(false);
    // Removing first keeps a repeated Init from subscribing twice.
    Control::OnInputChanged.RemoveOwner(this);
    Control::OnInputChanged.Add(this, [this](InputType type) { OnInputChanged(type); });
    SetPromptActive(false);
}

void GamepadIndicatorUI::OnDestroy() { Control::OnInputChanged.RemoveOwner(this); }

void GamepadIndicatorUI::SetPromptActive(bool active) {
    // Forgetting the text lets the same prompt be logged again the next time it shows.
    if (!active) loggedPrompt.clear();
    if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}

// Drawn afresh when the gamepad takes over: the list may have changed while
// the prompt was hidden, and a hidden prompt is not redrawn.
void GamepadIndicatorUI::OnInputChanged(InputType type) {
    const bool shown = type == InputType::Gamepad && !interactions.empty();
    SetPromptActive(shown);
    if (shown) RedrawUI();
}

void GamepadIndicatorUI::AddGamepadInteractiopPoint(IGamepadInteraction* interaction) {
    if (interaction == nullptr) return;
    DropDestroyedEntries();
    interactions.push_back({interaction, interaction});
    RedrawUI();
}

void GamepadIndicatorUI::RemoveGamepadInteractiopPoint(IGamepadInteraction* interaction) {
    auto listed = std::find_if(interactions.begin(), interactions.end(),
                               [interaction](const Entry& entry) { return entry.address == interaction; });
    // The selection is a position, so erasing an earlier entry moves it on to the following
    // interaction.
    if (listed != interactions.end()) interactions.erase(listed);
    DropDestroyedEntries();
    ClampSelection();
    RedrawUI();
}

// An interaction destroyed without taking itself out can neither be shown
// nor run.
bool GamepadIndicatorUI::DropDestroyedEntries() {
    return std::erase_if(interactions, [](const Entry& entry) { return !entry.ref; }) > 0;
}

void GamepadIndicatorUI::ClampSelection() {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <=
    // high. With position 2 and two entries left, the result is 1.
    selectedInteractionId = std::clamp(selectedInteractionId, 0, std::max(0, InteractionsCount() - 1));
}

void GamepadIndicatorUI::RedrawUI() {
    // A removal can arrive while this component is itself going away; nothing is drawn then.
    if (gameObject() == nullptr || !engine::Ref<GamepadIndicatorUI>(this)) return;
    if (interactions.empty() || Control::InputType() != InputType::Gamepad) {
        SetPromptActive(false);
        return;
    }
    SetPromptActive(true);
    const int count = InteractionsCount();
    const bool several = count >= 2;
    // Each image is lit only if its button can move: of three entries, the first lights RB, the
    // middle both, the last LB.
    if (rbImage) rbImage->setEnabled(several && selectedInteractionId < count - 1);
    if (lbImage) lbImage->setEnabled(several && selectedInteractionId > 0);
    IGamepadInteraction* selected = SelectedInteraction();
    const std::string description = selected != nullptr ? selected->Description() : std::string();
    if (descriptionText) descriptionText->setText(description);
    // Positions count from 0 but read from 1: position 0 of three entries gives "(1 of 3)".
    const std::string prompt =
        "Y: " + description + " (" + std::to_string(selectedInteractionId + 1) + " of " + std::to_string(count) + ")";
    if (prompt != loggedPrompt) {
        loggedPrompt = prompt;
        engine::Log::Info("[GamepadIndicatorUI]: " + prompt);
    }
}

void GamepadIndicatorUI::OnFrame() {
    // Polled each frame because a destroyed interaction may not report itself; the redraw also
    // hides the prompt if none is left.
    if (DropDestroyedEntries()) {
        ClampSelection();
        RedrawUI();
    }
    if (interactions.empty()) return;
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::Y))
        if (IGamepadInteraction* selected = SelectedInteraction()) selected->Interact();
    // Interact may have taken entries out (an opened chest leaves the list):
    // the checks below read the count and the clamped selection afresh.
    if (InteractionsCount() < 2) return;
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::RB) &&
        selectedInteractionId < InteractionsCount() - 1) {
        ++selectedInteractionId;
        RedrawUI();
    }
    // Tested after RB has moved the selection, so pressing both at position 0 of two goes to 1 and
    // back to 0.
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::LB) && selectedInteractionId > 0) {
        --selectedInteractionId;
        RedrawUI();
    }
}

namespace {

const engine::ResetHook kResetHook{"GamepadIndicatorUI", &GamepadIndicatorUI::Reset, {&Control::Reset}};

}  // namespace

}  // namespace Veltrane
