#pragma once

namespace engine {

// Single unloads every loaded scene first; Additive adds to them.
enum class LoadSceneMode { Single, Additive };

}  // namespace engine
