#pragma once

#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/control/GamepadButtonType.h"

namespace Veltrane {

// The icons that screen buttons show for their gamepad buttons.
class GamepadData : public engine::Asset {
public:
    struct ButtonData {
        GamepadButtonType button = GamepadButtonType::A;
        engine::Ref<engine::Sprite> icon;
    };

    using engine::Asset::Asset;

    // Set on the asset; each button at most once.
    std::vector<ButtonData> data;

    // Builds the icon map from the list, in list order.
    void Initialise();
    // Null for a button without an icon.
    engine::Sprite* GetButtonIcon(GamepadButtonType button) const;

private:
    std::map<GamepadButtonType, engine::Ref<engine::Sprite>> iconsDictionary;
};

}  // namespace Veltrane
