#pragma once

#include <string>

namespace Veltrane {

// Identifiers for data the authoring editor creates.
class UniqueIDUtils {
public:
    // A random (version 4) UUID as 36 characters: lower-case hexadecimal in
    // groups of 8, 4, 4, 4 and 12 joined by hyphens.
    static std::string GetUniqueID();
};

}  // namespace Veltrane
