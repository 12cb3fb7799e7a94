/*
 * Reads and writes single points after checking the index, so a line must be grown before new
 * points are set.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3::zero();
}

}  // namespace engine
