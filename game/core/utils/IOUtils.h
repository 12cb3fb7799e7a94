#pragma once

#include <string_view>

namespace Veltrane {

// File-system helpers.
class IOUtils {
public:
    // Makes sure the directory path exists, creating each missing level.
    // An absolute path keeps its root; empty parts (doubled or trailing
    // separators) are skipped. Failures are logged.
    static void CreatePath(std::string_view path, char separator = '/');
};

}  // namespace Veltrane
