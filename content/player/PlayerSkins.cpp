/*
 * Serves one shared skins database, adding the explorer's entry only while the list is still
 * empty.
 */
#include "content/player/PlayerSkins.h"

#include "game/player/PlayerSkinsDatabase.h"

namespace content {

Veltrane::PlayerSkinsDatabase& PlayerSkins::Database() {
    static Veltrane::PlayerSkinsDatabase database("Player Skins");
    if (database.skins.empty()) database.skins.emplace_back(kExplorerId, nullptr);
    return database;
}

}  // namespace content
