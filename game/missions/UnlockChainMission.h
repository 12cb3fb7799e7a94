#pragma once

#include "engine/core/Ref.h"
#include "game/buildings/IUnlockableComplex.h"
#include "game/core/save/SaveRecord.h"
#include "game/missions/IUnlockingMission.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSave.h"

namespace Veltrane {

// What a building mission and a ground mission share: both wait for an
// unlock chain to open fully and redraw their cost whenever a resource lands
// in its purchase point. TComplex is the chain's component.
template <class TComplex>
class UnlockChainMission : public Mission, public IUnlockingMission {
public:
    class Save : public MissionSave {};

    IUnlockableComplex* LinkedBuilding() const override { return Chain(); }

    MissionUICase::Type MissionUIType() const override { return MissionUICase::Type::Build; }
    void Initialise() override { MissionSave::Bind(save, *this); }

    void Activate() override {
        isDirty = true;
        TComplex* chain = Chain();
        if (chain == nullptr) {
            // Nothing to open: it starts and waits.
            StartMission();
            return;
        }
        if (IsWaiting(*chain))
            StartMission();
        else
            FinishMission();
        Unsubscribe(*chain);
        engine::Ref<UnlockChainMission> self = this;
        chain->SubscribeOnFullyUnlocked(this, [self] {
            if (self) self->OnUnlocked();
        });
        chain->SubscribeOnResourcePlaced(this, [self] {
            if (self) self->isDirty = true;
        });
    }

    void Deactivate() override {
        Mission::Deactivate();
        if (TComplex* chain = Chain()) Unsubscribe(*chain);
    }

    // 1 once paid, before construction too.
    float GetProgress() const override {
        const TComplex* chain = Chain();
        if (chain == nullptr || !chain->IsInitialised()) return 0.0f;
        return chain->CanBePurchased() ? 0.0f : 1.0f;
    }

    engine::Vector3 GetDefaultPreviewPosition() const override {
        const TComplex* chain = Chain();
        return chain != nullptr ? chain->Position() : engine::Vector3{};
    }

protected:
    virtual TComplex* Chain() const = 0;

    MissionSave* LinkedSave() const override { return save.get(); }

private:
    // A chain that has not initialised yet (a building on a tile still
    // closed) reads neither purchasable nor constructible: its records say
    // whether it is open, rather than taking it for open.
    static bool IsWaiting(TComplex& chain) {
        if (!chain.IsInitialised()) return !chain.LookUpIsOpen();
        return chain.CanBePurchased() || chain.CanBeConstructed();
    }

    void OnUnlocked() {
        TComplex* chain = Chain();
        if (chain == nullptr || missionStage != Stage::Active) return;
        if (!chain->CanBePurchased() && !chain->CanBeConstructed()) FinishMission();
    }

    void Unsubscribe(TComplex& chain) {
        chain.UnsubscribeOnFullyUnlocked(this);
        chain.UnsubscribeOnResourcePlaced(this);
    }

    SaveRecord<Save> save;
};

}  // namespace Veltrane
