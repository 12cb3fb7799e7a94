#pragma once

#include "game/core/utils/DuoFloat.h"
#include "game/core/utils/DuoInt.h"

namespace Veltrane {

// Range draws over pairs. Note the difference from DuoInt::Random: here the
// second end is excluded, so (3, 5) gives 3 or 4.
class DuoTypesExtensions {
public:
    static int Range(const DuoInt& pair);
    static float Range(const DuoFloat& pair);
};

}  // namespace Veltrane
