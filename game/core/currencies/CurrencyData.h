#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/pools/Pool.h"

namespace Veltrane {

// Game data of one currency, set in the database.
class CurrencyData {
public:
    // Panel on screen even at 0.
    bool displayAlways = false;
    // The icon that flies between givers and takers.
    engine::Ref<engine::ObjectTemplate> flyingResPrefab;
    // The pickable object thrown on the ground.
    engine::Ref<engine::ObjectTemplate> dropResPrefab;
    engine::Ref<engine::AudioClip> pickUpSound;
    // Counts against the carrying capacity.
    bool useInventory = false;
    std::int32_t moneyConversionRate = 0;

    // Made by Initialise, for the whole process: copies of the flying icon
    // (which carry the flying-resource component) and of the drop.
    std::shared_ptr<Pool> flyingResPool;
    std::shared_ptr<Pool> dropResPool;

    bool DisplayAlways() const { return displayAlways; }
    engine::ObjectTemplate* FlyingResPrefab() const { return flyingResPrefab.get(); }
    engine::ObjectTemplate* DropResPrefab() const { return dropResPrefab.get(); }
    engine::AudioClip* PickUpSound() const { return pickUpSound.get(); }
    bool UseInventory() const { return useInventory; }
    std::int32_t MoneyConversionRate() const { return moneyConversionRate; }
    Pool* FlyingResPool() const { return flyingResPool.get(); }
    Pool* DropResPool() const { return dropResPool.get(); }

    // Makes the kind's pools, each for the templates that are set: the flying
    // one named after the kind, 10 copies; the drop one named after its
    // template, no copies until asked for; both growing, without a container.
    // Called once per process; the pools are no scene's, so they outlive the
    // game scene.
    void Initialise(CurrencyType type);
};

}  // namespace Veltrane
