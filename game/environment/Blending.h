#pragma once

namespace Veltrane {

// How a weather modifies one value of the part of the day it falls on.
enum class Blending { None = 0, Override = 1, Multiply = 2, Additive = 3, Subtract = 4 };

}  // namespace Veltrane
