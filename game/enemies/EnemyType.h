#pragma once

#include <string>

namespace Veltrane {

// The kinds of enemy the database can list. Only the skeleton has a
// behaviour of its own.
enum class EnemyType : int {
    Skeleton = 1,
    ForestMan = 2,
    TuntTung = 3,
};

// The enum's own name; an unlisted value reads as its number.
std::string ToString(EnemyType type);

}  // namespace Veltrane
