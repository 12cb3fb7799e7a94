/*
 * Counts hits on a construction site, keeps the count in a save record and tells the unlock chain
 * when the last one lands. The chain calls Init, which binds the record and either removes a
 * finished point or shows its progress, registers it for distance checks and offers workers a
 * task. GetHit then advances the record and, at the required count, calls the chain's Construct
 * before announcing completion. The zone callbacks only show and hide the canvas.
 */
#include "game/buildings/ConstructionPointBehavior.h"

#include "game/workers/ConstructionTask.h"
#include "game/workers/TaskHandler.h"
#include "game/world/BaseWorldBehavior.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/buildings/IUnlockableComplex.h"
#include "game/core/audio/AudioController.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/TweenCase.h"
#include "game/energy/EnergyController.h"
#include "game/navigation/DistanceToggle.h"
#include "game/player/PlayerBehavior.h"
#include "game/tools/UnlockableToolsController.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

namespace {

// The point shows the icon of the work the player does on it, when the
// player has a look of its own for that work.
void ShowInteractionIcon(engine::Image* iconImage, InteractionAnimationType type) {
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    if (iconImage == nullptr || player == nullptr) return;
    const InteractionAnimationData& data = player->Interaction().GetAnimationData(type);
    // The returned entry can be for another type, so its own type is checked; without a match the
    // icon already on the image stays.
    if (data.animationType == type && data.interactionIcon) iconImage->setSprite(data.interactionIcon.get());
}

}  // namespace

void ConstructionPointBehavior::OnWake() { boxCollider = GetComponent<engine::BoxCollider>(); }

void ConstructionPointBehavior::OnDestroy() {
    // Repeats part of Destroy's cleanup for a point that is destroyed without passing through it,
    // as when its parent goes.
    constructionTask.reset();
    if (isRegistered) DistanceToggle::RemoveObject(this);
    isRegistered = false;
    StopCanvasAnimation();
}

std::string ConstructionPointBehavior::Name() const {
    return unlocableComplex ? unlocableComplex->ID() : gameObject()->name();
}

void ConstructionPointBehavior::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorldBehavior = world; }

void ConstructionPointBehavior::LoadSave(IUnlockableComplex& complex) {
    // Binds once, so LookUpConstructed and a later Init work on the same record. A chain with the
    // id "bridge" gets the key "bridge_building_point".
    if (save.IsBound()) return;
    save = SaveRecord<ConstructingPointSave>(complex.ID() + ConstructingPointSave::kKeySuffix);
}

// Returns true while hits are still needed. False means there is nothing to build: either no chain
// was given, or the record is complete and the point has removed itself.
bool ConstructionPointBehavior::Init(IUnlockableComplex* complex) {
    unlocableComplex = complex;
    if (complex == nullptr) return false;
    LoadSave(*complex);
    if (IsBuilt()) {
        Destroy();
        return false;
    }
    ShowInteractionIcon(constructionIconImage.get(), interactionAnimationType);
    ShowProgress();
    if (canvas) canvasDefaultScale = canvas->transform()->localScale();
    // Init may run again each time the ground opens, and the flag keeps the point from being added
    // twice.
    if (!isRegistered) DistanceToggle::AddObject(this);
    isRegistered = true;
    OfferConstructionTask();
    return true;
}

// Takes the required hits from its argument and not from the stored chain, which is not set until
// Init. Apart from binding the record it changes nothing.
bool ConstructionPointBehavior::LookUpConstructed(IUnlockableComplex* complex) {
    if (complex == nullptr) return false;
    LoadSave(*complex);
    const ConstructingPointSave* record = save.get();
    return record != nullptr && (record->isBought || record->value >= complex->ConstructionHitsRequired());
}

bool ConstructionPointBehavior::IsBuilt() const {
    const ConstructingPointSave* record = save.get();
    if (record == nullptr || !unlocableComplex) return false;
    // Either sign is enough. A point completed at 5 hits stays built if the requirement later
    // rises to 8, and one with 5 hits counts as built if the requirement drops to 4.
    return record->isBought || record->value >= unlocableComplex->ConstructionHitsRequired();
}

std::int32_t ConstructionPointBehavior::HitsMade() const {
    const ConstructingPointSave* record = save.get();
    return record != nullptr ? record->value : 0;
}

// Changes the count alone and does nothing before the record is bound; the label, the save request
// and the completion belong to GetHit.
void ConstructionPointBehavior::SetHitsMade(std::int32_t hits) {
    if (ConstructingPointSave* record = save.get()) record->value = hits;
}

void ConstructionPointBehavior::ShowProgress() {
    if (!progressText || !unlocableComplex) return;
    progressText->setText(engine::Format(textFormat, HitsMade(), unlocableComplex->ConstructionHitsRequired()));
}

void ConstructionPointBehavior::GetHit(engine::Vector3 /*hitSourcePosition*/, bool /*drop*/, IHitter* /*hitter*/) {
    ConstructingPointSave* record = save.get();
    // Hits that arrive after completion are ignored, so the completion steps below run only once.
    if (record == nullptr || !unlocableComplex || IsBuilt()) return;
    ++record->value;
    SaveController::MarkAsSaveIsRequired();
    const std::int32_t required = unlocableComplex->ConstructionHitsRequired();
    engine::Log::Info("[ConstructionPoint]: " + Name() + " hit " + std::to_string(record->value) + "/" +
                      std::to_string(required));
    // With 3 hits required, the second hit only updates the label, and the third, no longer below
    // 3, completes the point.
    if (record->value < required) {
        ShowProgress();
    } else {
        // Set before the calls below, so that IsBuilt is already true for whatever they reach.
        record->isBought = true;
        if (constructionTask) constructionTask->Disable();
        if (PlayerBehavior* player = PlayerBehavior::GetBehavior()) player->OnHittableOutsideRangeOrCompleted(this);
        // Comes before the event, so listeners find the chain open. Construct also calls Destroy
        // on this point.
        unlocableComplex->Construct();
        OnConstructed.Invoke();
    }
    if (constructionAudioClip) AudioController::PlaySound(constructionAudioClip.get(), transform()->position());
    EnergyController::OnConstructionHit();
    // On the last hit this follows OnConstructed, so a listener to both hears of the completion
    // first.
    OnGotHit.Invoke();
}

bool ConstructionPointBehavior::IsHittable() const {
    return UnlockableToolsController::IsToolUnlocked(interactionAnimationType);
}

void ConstructionPointBehavior::Enable() {
    SetActive(true);
    distanceToggleActivated = true;
    isDistanceToggleInCloseMode = false;
    // The canvas starts hidden even if the player is near; PlayerEnteredZone is what shows it.
    if (canvas) canvas->gameObject()->SetActive(false);
}

void ConstructionPointBehavior::Disable() {
    SetActive(false);
    distanceToggleActivated = false;
    isDistanceToggleInCloseMode = false;
    if (canvas) canvas->gameObject()->SetActive(false);
}

// Workers may help hit the point while it waits for construction.
void ConstructionPointBehavior::OfferConstructionTask() {
    // The task is created once and reactivated on later calls, so workers do not get a second one
    // for the same point.
    if (!constructionTask) constructionTask = std::make_shared<ConstructionTask>(this);
    constructionTask->Activate();
    BaseWorldBehavior* world = linkedWorldBehavior.get();
    // Falls back to the world above it in the hierarchy when none was linked. If that finds
    // nothing too, the task is active but registered with no handler.
    if (world == nullptr) world = GetComponentInParent<BaseWorldBehavior>(true);
    if (world != nullptr) constructionTask->Register(world->TaskHandler());
}

engine::Vector3 ConstructionPointBehavior::BoxSize() const {
    engine::BoxCollider* box = boxCollider.get();
    return box != nullptr ? box->size() : engine::Vector3::zero();
}

void ConstructionPointBehavior::Destroy() {
    if (isRegistered) DistanceToggle::RemoveObject(this);
    // Cleared so that OnDestroy, which follows, does not remove the point from the distance checks
    // a second time.
    isRegistered = false;
    if (constructionTask) {
        constructionTask->Disable();
        constructionTask.reset();
    }
    engine::Object::Destroy(gameObject());
}

engine::Sprite* ConstructionPointBehavior::GetConstructionIcon() const {
    return constructionIconImage ? constructionIconImage->sprite() : nullptr;
}

engine::Vector3 ConstructionPointBehavior::OriginPositionOfDT() const {
    // Distance is measured from the canvas where there is one, since that is what the player's
    // approach reveals.
    return canvas ? canvas->transform()->position() : transform()->position();
}

void ConstructionPointBehavior::StopCanvasAnimation() {
    // Empties the member before killing the animation, so a finished case is not kept or killed
    // twice.
    if (canvasAppearCase) std::exchange(canvasAppearCase, nullptr)->Kill();
}

void ConstructionPointBehavior::PlayerEnteredZone() {
    isDistanceToggleInCloseMode = true;
    if (!canvas) return;
    canvas->gameObject()->SetActive(true);
    StopCanvasAnimation();
    // An animation stopped halfway can leave the canvas at a partial scale, so the full scale is
    // restored before the new one starts.
    canvas->transform()->setLocalScale(canvasDefaultScale);
    canvasAppearCase = DistanceToggle::RunShowAnimation(canvas->transform());
}

void ConstructionPointBehavior::PlayerLeavedZone() {
    isDistanceToggleInCloseMode = false;
    if (!canvas) return;
    StopCanvasAnimation();
    // The callback holds its own reference to the canvas and tests it, so it does not depend on
    // this point still existing.
    engine::Ref<engine::Canvas> shown = canvas;
    // Kept, so that coming back before it ends stops it from hiding the
    // canvas again.
    canvasAppearCase = DistanceToggle::RunHideAnimation(canvas->transform(), [shown] {
        if (shown) shown->gameObject()->SetActive(false);
    });
}

}  // namespace Veltrane
