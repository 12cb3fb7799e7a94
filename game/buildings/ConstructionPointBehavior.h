#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/buildings/ConstructingPointSave.h"
#include "game/core/save/SaveRecord.h"
#include "game/navigation/IDistanceToggle.h"
#include "game/sources/AbstractHitableBehavior.h"
#include "game/world/IWorldElement.h"

namespace engine {
class BoxCollider;
class Canvas;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Veltrane {

class ConstructionTask;
class IUnlockableComplex;
class TweenCase;

// The construction step of an unlock chain: a hittable that counts the hits
// it takes against the chain's requirement, showing its progress on a canvas
// that pops up while the player is near. The hit that completes it opens the
// chain.
class ConstructionPointBehavior : public AbstractHitableBehavior, public IDistanceToggle, public IWorldElement {
public:
    static constexpr std::int32_t kHittableID = 10000000;

    // Set on the component.
    bool isHelperTaskActive = true;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> constructionIconImage;
    engine::Ref<engine::Text> progressText;
    std::string textFormat = "{0} / {1}";
    float canvasHideDistance = 8.0f;
    engine::Ref<engine::AudioClip> constructionAudioClip;

    engine::Event<> OnConstructed;
    engine::Event<> OnGotHit;

    bool IsHelperTaskActive() const { return isHelperTaskActive; }
    ConstructionTask* Task() const { return constructionTask.get(); }
    // The size of the point's box; zero without one.
    engine::Vector3 BoxSize() const;
    IUnlockableComplex* UnlocableComplex() const { return unlocableComplex.get(); }
    ConstructingPointSave* Save() const { return save.get(); }

    // True while construction is pending and the point stays; false when it
    // was already complete (the point has removed itself).
    bool Init(IUnlockableComplex* complex);
    bool LookUpConstructed(IUnlockableComplex* complex);
    // Complete for the chain it was initialised with.
    bool IsBuilt() const;
    std::int32_t HitsMade() const;
    void SetHitsMade(std::int32_t hits);
    void Enable();
    void Disable();
    void Destroy();
    engine::Sprite* GetConstructionIcon() const;

    // IHitable
    bool IsMutlipleObjectsHitRestricted() const override { return true; }
    std::int32_t HittableID() const override { return kHittableID; }
    void GetHit(engine::Vector3 hitSourcePosition, bool drop, IHitter* hitter) override;
    // True when no tool gates the work or the tool is unlocked.
    bool IsHittable() const override;

    // IDistanceToggle
    bool DistanceToggleActivated() const override { return distanceToggleActivated; }
    bool IsDistanceToggleInCloseMode() const override { return isDistanceToggleInCloseMode; }
    float ActivationDistanceOfDT() const override { return canvasHideDistance; }
    engine::Vector3 OriginPositionOfDT() const override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    // IWorldElement
    int InitialisationOrder() const override { return 0; }
    BaseWorldBehavior* LinkedWorldBehavior() const override { return linkedWorldBehavior.get(); }
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override {}
    void OnWorldUnloaded() override {}

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void LoadSave(IUnlockableComplex& complex);
    void OfferConstructionTask();
    void ShowProgress();
    void StopCanvasAnimation();
    std::string Name() const;

    SaveRecord<ConstructingPointSave> save;
    engine::Ref<IUnlockableComplex> unlocableComplex;
    engine::Ref<BaseWorldBehavior> linkedWorldBehavior;
    engine::Ref<engine::BoxCollider> boxCollider;
    std::shared_ptr<ConstructionTask> constructionTask;
    std::shared_ptr<TweenCase> canvasAppearCase;
    engine::Vector3 canvasDefaultScale{1.0f, 1.0f, 1.0f};
    bool distanceToggleActivated = false;
    bool isDistanceToggleInCloseMode = false;
    bool isRegistered = false;
};

}  // namespace Veltrane
