/*
 * Gives the engine the names of layers 6 to 12, using the header's constants so that numbers and
 * names are paired in one place.
 */
#include "content/ProjectLayers.h"

#include "engine/core/Layers.h"

namespace content {

void ProjectLayers::Define() {
    engine::Layers::Define(kPlayer, "Player");
    engine::Layers::Define(kCharacter, "Character");
    engine::Layers::Define(kHelper, "Helper");
    engine::Layers::Define(kGround, "Ground");
    engine::Layers::Define(kHittable, "Hittable");
    engine::Layers::Define(kInteractableObject, "Interactable Object");
    engine::Layers::Define(kResource, "Resource");
}

}  // namespace content
