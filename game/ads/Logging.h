#pragma once

#include <string_view>

// The ad and analytics scripts' one-line log helper.
class Logging {
public:
    static void Log(std::string_view message);
};
