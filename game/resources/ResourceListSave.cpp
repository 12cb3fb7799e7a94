/*
 * Copies entries between the saved vector and the working list.
 */
#include "game/resources/ResourceListSave.h"

namespace Veltrane {

void ResourceListSave::Init() { resources = ResourcesList(saveCost); }

// Replaces saveCost entirely, so a Flush before Init would lose the loaded entries.
void ResourceListSave::Flush() { saveCost.assign(resources.begin(), resources.end()); }

}  // namespace Veltrane
