#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Turns every enemy spawn point of the world on or off at once.
class EnemySpawnPoints : public engine::Component {
public:
    static engine::Ref<EnemySpawnPoints> Instance;

    // Set on the component: the spawn-point objects of the world.
    std::vector<engine::Ref<engine::GameObject>> SpawnPoints;

    void SpawnPointActive(bool isActive);

    static void Reset();

protected:
    void OnWake() override;
};
