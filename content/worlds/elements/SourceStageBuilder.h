#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace Veltrane {
class ResourceHarvestStageData;
}

namespace content {

// The visual stages of a resource source: each a child with a stage id and
// its pieces, one renderer each, which fly apart when the stage breaks.
class SourceStageBuilder {
public:
    struct Piece {
        engine::Vector3 localPosition;
        engine::Vector3 size;
    };

    static void AddStage(engine::GameObject& source, const char* name, int id, const std::vector<Piece>& pieces);
    // How the pieces of every stage in the demo fly apart.
    static std::shared_ptr<const Veltrane::ResourceHarvestStageData> PieceData();
};

}  // namespace content
