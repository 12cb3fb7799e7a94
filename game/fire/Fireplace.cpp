/*
 * Turns the player's wood into burn time and counts it down each frame. A trigger contact takes
 * the wood and calls StartFire, which extends the countdown, shows the effect and sends the pieces
 * flying; OnFrame then lowers the timer, refreshes the display and ends in StopFire. Whether the
 * fire burns and whether the player is inside are published as two separate flags on the game
 * controller, and both updates are skipped while there is none.
 */
#include "game/fire/Fireplace.h"

#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Maths.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "game/camera/SimpleCameraController.h"
#include "game/controller/GameController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/utils/PieceBudget.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/environment/DaySystem.h"
#include "game/flow/GamePanelController.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/WorldController.h"

engine::Ref<Fireplace> Fireplace::instance;

void Fireplace::OnWake() { instance = this; }

void Fireplace::OnFirstFrame() {
    if (FireRemain) FireRemain->setText(kNoFireText);
    Player = Veltrane::WorldController::CurrentPlayer;
    if (Veltrane::GamePanelController::instance) Veltrane::GamePanelController::instance->AssetLoadingOff();
    if (DaySystem::Instance) DaySystem::Instance->MoveToScene();
    if (SimpleCameraController::instance && Player) SimpleCameraController::instance->player = Player->transform();
}

void Fireplace::SetIsInside(bool inside) {
    if (Veltrane::GameController::instance) Veltrane::GameController::instance->isInside = inside;
}

void Fireplace::SetIsFireActive(bool active) {
    if (Veltrane::GameController::instance) Veltrane::GameController::instance->isFireActive = active;
}

// Feeding goes by the player component and being inside by the tag, each tested on its own. A
// player with no wood lights nothing but still counts as inside.
void Fireplace::OnTriggerBegin(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (auto* player = object->GetComponent<Veltrane::PlayerBehavior>()) {
        const std::int32_t wood = Veltrane::CurrenciesController::Get(woodType);
        engine::Log::Info("Player wood: " + std::to_string(wood));
        if (wood >= 1) {
            Veltrane::CurrenciesController::Substract(woodType, wood);
            player->Inventory().RecalculateCapacity();
            StartFire(wood);
        }
    }
    if (object->CompareTag(kPlayerTag)) SetIsInside(true);
}

void Fireplace::OnTriggerEnd(engine::Collider& other) {
    if (other.gameObject()->CompareTag(kPlayerTag)) SetIsInside(false);
}

void Fireplace::StartFire(std::int32_t woodCount) {
    const float added = burnTimePerWood * static_cast<float>(woodCount);
    // Both values grow by the same amount, so feeding a burning fire extends it and the fill is
    // measured against the new total. With 5 s a piece, 4 pieces give 20 s; 2 more after 10 s
    // leave 20 of 30 s, shown as 67%.
    totalBurnTime += added;
    fireTimer += added;
    isBurning = true;
    if (fireEffect) fireEffect->SetActive(true);
    // Without a player the pieces rise from the fire itself.
    const engine::Vector3 from = Player ? Player->transform()->position() : transform()->position();
    AnimateWoodToFireplace(woodCount, from + engine::Vector3{0.0f, kWoodFlightHeight, 0.0f});
    SetIsFireActive(true);
    engine::Log::Info("[Fireplace]: the camp fire burns " + std::to_string(engine::Maths::CeilToInt(fireTimer)) + " s");
}

void Fireplace::AnimateWoodToFireplace(std::int32_t woodCount, engine::Vector3 spawnPosition) {
    if (!WoodPrefab) return;
    // All the wood burns; only so many pieces are shown flying.
    const int pieces = Veltrane::PieceBudget::Pieces(woodCount);
    for (int i = 0; i < pieces; ++i) {
        engine::GameObject* piece =
            WoodPrefab->Instantiate(spawnPosition, engine::Quaternion::identity(), transform()->parent());
        auto* flying = piece->GetComponent<Veltrane::FlyingResourceBehavior>();
        if (!flying) {
            // A piece without a flight would never reach the callback that destroys it, so it goes
            // at once.
            engine::Object::Destroy(piece);
            continue;
        }
        flying->InitAtPosition(spawnPosition, 1);
        // The callback captures this reference by value, so it doesn't depend on the loop's local
        // pointer.
        engine::Ref<engine::GameObject> copy = piece;
        flying->PlayAnimation(transform(), [copy] {
            if (copy) engine::Object::Destroy(copy.get());
        });
    }
}

void Fireplace::OnFrame() {
    if (!isBurning) return;
    fireTimer -= engine::Time::deltaTime();
    // Must run before StopFire, which empties the bar but leaves the text: a timer just below zero
    // clamps to 0 here and writes the last "0%".
    ShowRemaining();
    if (fireTimer <= 0.0f) StopFire();
}

void Fireplace::ShowRemaining() {
    if (!fireFillImage) {
        // Runs every frame while burning, so the flag keeps the warning to one. The text is
        // skipped too.
        if (!warnedNoFillImage) engine::Log::Warning("[Fireplace]: no fill image; the burn time left is not shown");
        warnedNoFillImage = true;
        return;
    }
    // The test avoids dividing by zero when the fire burns without any added time.
    const float fill = totalBurnTime > 0.0f ? engine::Maths::Clamp01(fireTimer / totalBurnTime) : 0.0f;
    fireFillImage->setFillAmount(fill);
    if (FireRemain) FireRemain->setText(std::to_string(engine::Maths::CeilToInt(fill * 100.0f)) + "%");
}

void Fireplace::StopFire() {
    // Kept before the flag is cleared, so stopping a fire that is already out logs nothing.
    const bool wasBurning = isBurning;
    isBurning = false;
    fireTimer = 0.0f;
    totalBurnTime = 0.0f;
    if (fireFillImage) fireFillImage->setFillAmount(0.0f);
    if (fireEffect) fireEffect->SetActive(false);
    SetIsFireActive(false);
    if (wasBurning) engine::Log::Info("[Fireplace]: the camp fire has gone out");
}

void Fireplace::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"Fireplace", &Fireplace::Reset};

}  // namespace
