#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/control/InputType.h"
#include "game/tutorial/IGamepadInteraction.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Veltrane {

// The gamepad prompt of the in-game page. While the player stands in reach
// of gamepad interactions it shows the selected one's description; RB and LB
// move the selection (without wrapping) and Y runs it. It shows only while
// the gamepad steers. The component sits on the prompt object itself, so it
// only listens to the buttons while the prompt is up.
class GamepadIndicatorUI : public engine::Component {
public:
    static GamepadIndicatorUI* Instance() { return instance.get(); }

    // Set on the component.
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> rbImage;
    engine::Ref<engine::Image> lbImage;

    int SelectedInteractionId() const { return selectedInteractionId; }
    // The selected entry; none when the list is empty or the entry is gone.
    IGamepadInteraction* SelectedInteraction() const;
    int InteractionsCount() const { return static_cast<int>(interactions.size()); }

    // Called once by the in-game page.
    void Init();
    // Listed in the order added; an interaction added twice is listed twice.
    void AddGamepadInteractiopPoint(IGamepadInteraction* interaction);
    // Takes out the first listing and keeps the selection inside the list.
    void RemoveGamepadInteractiopPoint(IGamepadInteraction* interaction);
    void RedrawUI();
    void OnInputChanged(InputType type);

    static void Reset();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The interaction as listed: its reference tells whether it still lives,
    // the address finds it again when it takes itself out while being
    // destroyed (its reference already reads empty then).
    struct Entry {
        engine::Ref<IGamepadInteraction> ref;
        const IGamepadInteraction* address = nullptr;
    };

    // True when any was dropped.
    bool DropDestroyedEntries();
    void ClampSelection();
    void SetPromptActive(bool active);

    static engine::Ref<GamepadIndicatorUI> instance;

    std::vector<Entry> interactions;
    int selectedInteractionId = 0;
    // What the log last said the prompt shows, so that a redraw that changes
    // nothing is not logged again.
    std::string loggedPrompt;
};

}  // namespace Veltrane
