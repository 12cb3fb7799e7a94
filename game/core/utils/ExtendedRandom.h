#pragma once

namespace Veltrane {

// Random answers beyond the engine generator's own draws.
class ExtendedRandom {
public:
    // An integer draw from 0 to 2 that gives 0.
    static bool TrueFalse();
};

}  // namespace Veltrane
