/*
 * Names enemy types for the error lines of the database and the spawn points.
 */
#include "game/enemies/EnemyType.h"

namespace Veltrane {

std::string ToString(EnemyType type) {
    switch (type) {
    case EnemyType::Skeleton:
        return "Skeleton";
    case EnemyType::ForestMan:
        return "ForestMan";
    case EnemyType::TuntTung:
        return "TuntTung";
    }
    // A spawn point's default type, 0, has no case above and comes out as "0".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Veltrane
