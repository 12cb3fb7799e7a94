#pragma once

#include <cstdint>
#include <string>

#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveRecord.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSave.h"

namespace Veltrane {

// Counts the resources of one kind gained after the mission started; losses,
// spending and other kinds do not count. The count is kept in the record.
class CollectMission final : public Mission {
public:
    class Save : public MissionSave {
    public:
        std::int32_t CollectedItems = 0;

        void Fields(RecordFields& fields) override;
    };

    // Set on the component.
    Veltrane::CurrencyType currencyType = Veltrane::CurrencyType::Wood;
    int amount = 0;

    Veltrane::CurrencyType CurrencyType() const { return currencyType; }
    Save* Record() const { return save.get(); }

    const char* SaveClassName() const override { return "Veltrane.CollectMission"; }
    void Initialise() override;
    void Activate() override;
    void Deactivate() override;
    float GetProgress() const override;
    std::string GetFormattedProgress() const override;

protected:
    MissionSave* LinkedSave() const override { return save.get(); }

private:
    void OnCurrencyChanged(Currency& currency, std::int32_t difference);
    void Check();
    std::int32_t Collected() const;

    SaveRecord<Save> save;
    CurrenciesController::GlobalSubscription currencySubscription;
    bool subscribed = false;
};

}  // namespace Veltrane
