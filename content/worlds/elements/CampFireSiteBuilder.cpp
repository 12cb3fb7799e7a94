#include "content/worlds/elements/CampFireSiteBuilder.h"

#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemySpawnPoints.h"
#include "game/fire/Fireplace.h"

namespace content {

engine::GameObject* CampFireSiteBuilder::Build(WorldBuilder& world, engine::Vector3 position, float safeRadius) {
    engine::GameObject* site = engine::GameObject::Create("Camp Fire Site", world.Group(kGroup).transform());
    site->transform()->setPosition(position);
    auto* area = site->AddComponent<engine::SphereCollider>();
    area->setIsTrigger(true);
    area->setRadius(safeRadius);
    site->AddComponent<Fireplace>();
    // The switch of the world's enemy spawn points; the enemies list theirs.
    site->AddComponent<EnemySpawnPoints>();
    return site;
}

}  // namespace content
