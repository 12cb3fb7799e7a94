#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/rewards/Reward.h"

namespace Veltrane {

// A grantable reward of currencies, shown as icons and amounts; granted at
// once or through the flying-icon cloud.
class CurrencyReward : public Reward {
public:
    struct CurrencyData {
        CurrencyType currencyType = CurrencyType::Coins;
        std::int32_t amount = 0;
        engine::Ref<engine::Image> currencyImage;
        engine::Ref<engine::Text> amountText;
        // "{0}" when empty.
        std::string textFormating = "x{0}";
        bool formatTheNumber = false;
    };

    static constexpr int kDefaultCloudElementsAmount = 10;

    std::vector<CurrencyData> currencies;
    bool spawnCurrencyCloud = false;
    CurrencyType currencyCloudType = CurrencyType::Coins;
    int cloudElementsAmount = kDefaultCloudElementsAmount;
    engine::Ref<engine::RectTransform> currencyCloudSpawnPoint;
    engine::Ref<engine::RectTransform> currencyCloudTargetPoint;

    // Shows each entry's icon and amount text.
    void Initialise() override;
    // Adds every entry's amount to its currency, in order: at once, or when
    // the first flying icon reaches the target. A cloud that cannot start
    // (its case is not registered, or no icon is asked for) adds at once, so
    // the reward is never lost.
    void ApplyReward() override;
    // A currency reward can always be offered again.
    bool CheckDisableState() override { return false; }

private:
    // What the grant needs, copied so that it does not depend on this
    // component still existing when the icons arrive.
    struct Grant {
        CurrencyType type;
        std::int32_t amount;
    };
    std::vector<Grant> Grants() const;
    static void AddAll(const std::vector<Grant>& grants);
    // False when no animation could start.
    bool SendThroughCloud(const std::vector<Grant>& grants);
    std::string AmountText(const CurrencyData& entry) const;
};

}  // namespace Veltrane
