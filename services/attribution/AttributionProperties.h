#pragma once

#include <map>
#include <string>

namespace services {

// Free-form attributes of an attribution record or custom event.
using AttributionProperties = std::map<std::string, std::string>;

}  // namespace services
