#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The camp fire of a world, the player's refuge at night. For now it holds
// the night creature's object, which night switches on and day off, and on
// its first frame gives the orbit camera the player to follow; the burning,
// the refuge and the creature's hunt join it later.
class Fireplace : public engine::Component {
public:
    static engine::Ref<Fireplace> instance;

    // Set on the component: the night creature's object, inactive by day.
    engine::Ref<engine::GameObject> NightCreature;

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
};
