#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Veltrane {

class PlayerBehavior;

// A stand-alone counter of what the player carries against the limit.
class InventoryUIPanel : public engine::Component {
public:
    static constexpr const char* kFullText = "FULL!";

    // Set on the panel (scene data).
    engine::Ref<engine::Text> amountText;

    // Follows the current player's inventory.
    void Initialise();
    void UpdateUI();
    void ShowFullMessage();

protected:
    void OnDestroy() override;

private:
    void Unbind();

    engine::Ref<PlayerBehavior> player;
};

}  // namespace Veltrane
