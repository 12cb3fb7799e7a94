#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/tools/UnlockableTool.h"

namespace Veltrane {

// The kinds of work that need a tool first; a kind not listed needs none.
class UnlockableToolsDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::vector<UnlockableTool> unlockableTools;
};

}  // namespace Veltrane
