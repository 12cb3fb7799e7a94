#pragma once

#include <map>
#include <string>

namespace services {

// Attributes sent with a fetch (of the user or of the application). The game
// sends none today; the record exists so that the fetch keeps its shape.
struct ConfigAttributes {
    std::map<std::string, std::string> values;
};

}  // namespace services
