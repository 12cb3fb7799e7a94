/*
 * Gives hittable components their shared defaults: the component's own transform as approach
 * point, and the configured animation type for interactions.
 */
#include "game/sources/AbstractHitableBehavior.h"

#include "game/tools/Interaction.h"

namespace Veltrane {

engine::Transform* AbstractHitableBehavior::SnappingTransform() const { return transform(); }

void AbstractHitableBehavior::ActivateInteractionAnimation(Interaction& interaction) {
    interaction.Activate(interactionAnimationType);
}

}  // namespace Veltrane
