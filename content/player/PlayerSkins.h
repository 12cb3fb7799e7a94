#pragma once

namespace Veltrane {
class PlayerSkinsDatabase;
}

namespace content {

// The skins the game ships: one, the explorer, who wears the model the player
// template is built with.
struct PlayerSkins {
    static constexpr const char* kExplorerId = "explorer";

    static Veltrane::PlayerSkinsDatabase& Database();
};

}  // namespace content
