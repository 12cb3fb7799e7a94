/*
 * Gives each kind of work a fixed name. UnlockableTool builds its save keys from these names, so
 * changing one makes a tool look for its flag under another key.
 */
#include "game/tools/InteractionAnimationType.h"

namespace Veltrane {

std::string_view ToString(InteractionAnimationType type) {
    switch (type) {
    case InteractionAnimationType::Default:
        return "Default";
    case InteractionAnimationType::Chopping:
        return "Chopping";
    case InteractionAnimationType::Mining:
        return "Mining";
    case InteractionAnimationType::Pulling:
        return "Pulling";
    case InteractionAnimationType::Shaking:
        return "Shaking";
    case InteractionAnimationType::Cutting:
        return "Cutting";
    case InteractionAnimationType::Building:
        return "Building";
    case InteractionAnimationType::Fishing:
        return "Fishing";
    case InteractionAnimationType::Clearing:
        return "Clearing";
    case InteractionAnimationType::Digging:
        return "Digging";
    }
    // Reached by a number without an enumerator, such as 5. With no default label, a compiler can
    // warn about a kind left out above.
    return "";
}

}  // namespace Veltrane
