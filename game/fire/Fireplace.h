#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrencyType.h"

// The camp fire of a world, the player's refuge at night. The player feeds it
// by walking into it: it takes all the wood carried and burns 5 s for each
// piece. While it burns and the player stands in its area, the night creature
// leaves the player alone. It holds the creature's object, which night wakes,
// and on its first frame it finishes the world's arrival: the loading cover
// goes, the day counter's barrier moves into the world and the orbit camera
// gets the player.
class Fireplace : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kNoFireText = "0 %";
    // The wood pieces start above the player's feet.
    static constexpr float kWoodFlightHeight = 1.5f;

    static engine::Ref<Fireplace> instance;

    // Set on the component.
    Veltrane::CurrencyType woodType = Veltrane::CurrencyType::Wood;
    float burnTimePerWood = 5.0f;
    engine::Ref<engine::Image> fireFillImage;
    engine::Ref<engine::GameObject> fireEffect;
    float fireTimer = 0.0f;
    bool isBurning = false;
    // The night creature's object, inactive by day.
    engine::Ref<engine::GameObject> NightCreature;
    // A flying wood piece, with its flight.
    engine::ObjectTemplate* WoodPrefab = nullptr;
    engine::Ref<engine::Text> FireRemain;
    engine::Ref<engine::GameObject> Player;
    // Burn time added since the fire was last out.
    float totalBurnTime = 0.0f;

    void StartFire(std::int32_t woodCount);
    void StopFire();
    void AnimateWoodToFireplace(std::int32_t woodCount, engine::Vector3 spawnPosition);

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    static void SetIsInside(bool inside);
    static void SetIsFireActive(bool active);
    void ShowRemaining();

    bool warnedNoFillImage = false;
};
