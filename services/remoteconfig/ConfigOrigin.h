#pragma once

namespace services {

// Where the values of a completed fetch came from.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

}  // namespace services
