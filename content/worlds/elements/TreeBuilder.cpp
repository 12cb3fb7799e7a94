#include "content/worlds/elements/TreeBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"

namespace content {

engine::GameObject* TreeBuilder::Build(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(kGroup);
    engine::GameObject* tree =
        engine::GameObject::Create("Tree " + std::to_string(group.transform()->childCount() + 1), group.transform());
    tree->transform()->setPosition(position);
    tree->setLayer(ProjectLayers::kHittable);
    auto* trunk = tree->AddComponent<engine::CapsuleCollider>();
    trunk->setRadius(kTrunkRadius);
    trunk->setHeight(kTrunkHeight);
    trunk->setCenter({0.0f, kTrunkHeight * 0.5f, 0.0f});
    return tree;
}

}  // namespace content
