#pragma once

namespace engine {

enum class MouseButton { Left, Right, Middle, Count };

}  // namespace engine
