/*
 * Holds an entrance's sub-world and two spawn points in its own Refs, so they can be read without
 * going back to the entrance.
 */
#include "game/world/SubworldEntranceData.h"

#include "game/world/SubworldBehavior.h"

namespace Veltrane {

SubworldEntranceData::SubworldEntranceData(Veltrane::SubworldBehavior* subworldBehavior,
                                           engine::Transform* subworldSpawnPoint, engine::Transform* exitSpawnPoint)
    : subworldBehavior(subworldBehavior), subworldSpawnPoint(subworldSpawnPoint), exitSpawnPoint(exitSpawnPoint) {}

// Asks the entrance once for each value; later changes to it do not show here.
SubworldEntranceData::SubworldEntranceData(const ISubworldEntrance& entrance)
    : SubworldEntranceData(entrance.SubworldBehavior(), entrance.SubworldSpawnPoint(), entrance.ExitSpawnPoint()) {}

}  // namespace Veltrane
