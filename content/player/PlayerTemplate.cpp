#include "content/player/PlayerTemplate.h"

#include "content/ProjectLayers.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerBehavior.h"

namespace content {

void PlayerTemplate::Build(engine::GameObject& root) {
    root.setTag("Player");
    root.setLayer(ProjectLayers::kPlayer);

    // Moved by its agent, never pushed by the simulation.
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);

    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->setRadius(kRadius);
    capsule->setHeight(kHeight);
    capsule->setCenter({0.0f, kHeight * 0.5f, 0.0f});

    // Off until the world's mesh is built; the player switches it on then.
    root.AddComponent<engine::NavMeshAgent>()->setEnabled(false);
    root.AddComponent<Veltrane::PlayerBehavior>();
}

engine::ObjectTemplate& PlayerTemplate::Get() {
    static engine::ObjectTemplate playerTemplate{kName, &PlayerTemplate::Build};
    return playerTemplate;
}

}  // namespace content
