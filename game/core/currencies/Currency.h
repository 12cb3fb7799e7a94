#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/currencies/CurrencyData.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/save/ISaveObject.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/ui/FloatingCloudSettings.h"

namespace Veltrane {

class Currency;

// Told the currency and the signed change of its amount (0 for a Set).
using CurrencyChangeDelegate = std::function<void(Currency& currency, std::int32_t difference)>;

// One kind of resource or money: its definition in the database and, once the
// controller has initialised, its persistent amount.
class Currency {
public:
    // The record "currency:<integer value>", {"amount":12}.
    class Save : public ISaveObject {
    public:
        // A record never written in any run: the controller replaces it by the
        // default amount. Only this value means "never set"; 0 is a real amount.
        static constexpr std::int32_t kNeverSet = -1;

        std::int32_t amount = kNeverSet;

        void Flush() override {}
        void Fields(RecordFields& fields) override { fields.Field("amount", amount); }
    };

    // How the currency joins the screen's flying-icon effect.
    class FloatingCloudCase {
    public:
        bool addToCloud = false;
        float radius = FloatingCloudSettings::DEFAULT_RADIUS;
        // Used instead of the plain icon when set.
        engine::Ref<engine::ObjectTemplate> specialPrefab;
        engine::Ref<engine::AudioClip> appearAudioClip;
        engine::Ref<engine::AudioClip> collectAudioClip;
    };

    Currency() = default;
    Currency(Veltrane::CurrencyType type, std::int32_t defaultAmount)
        : currencyType(type), defaultAmount(defaultAmount) {}

    Veltrane::CurrencyType currencyType = Veltrane::CurrencyType::Coins;
    std::int32_t defaultAmount = 0;
    engine::Ref<engine::Sprite> icon;
    CurrencyData data;
    FloatingCloudCase floatingCloud;

    // Bound by the controller to the record of this currency's key; the
    // record itself is the save store's.
    SaveRecord<Save> save;

    engine::Event<Currency&, std::int32_t> OnCurrencyChanged;

    Veltrane::CurrencyType CurrencyType() const { return currencyType; }
    std::int32_t DefaultAmount() const { return defaultAmount; }
    engine::Sprite* Icon() const { return icon.get(); }
    CurrencyData& Data() { return data; }
    const CurrencyData& Data() const { return data; }

    // 0 while no record is attached; writing then changes nothing.
    std::int32_t Amount() const { return save ? save->amount : 0; }
    void SetAmount(std::int32_t amount);
    std::string AmountFormatted() const;

    // Called by the controller, in database order: the pools once per
    // process, the flying-icon case once per game scene.
    void InitialiseData();
    void RegisterCloudCase();
};

}  // namespace Veltrane
