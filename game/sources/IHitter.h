#pragma once

#include "game/sources/IResourcePicker.h"

namespace Veltrane {

// The actor that strikes a hittable: the player or a worker.
class IHitter : public IResourcePicker {};

}  // namespace Veltrane
