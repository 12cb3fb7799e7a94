#include "content/Boot/BootScene.h"

#include "content/Boot/Heartbeat.h"
#include "engine/core/GameObject.h"

namespace content {

void BootScene::Build(engine::Scene& scene) {
    engine::GameObject* heartbeat = engine::GameObject::Create("Heartbeat", &scene);
    heartbeat->AddComponent<Heartbeat>();
}

}  // namespace content
