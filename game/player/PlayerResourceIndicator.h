#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

class FloatingTextBehaviour;

// The "+N" texts over the player for what it gains: one text per kind, and
// gains of a kind whose text is still fresh add to it. A new text waits when
// another appeared less than a moment ago, so a burst of pick-ups does not
// stack texts on top of each other.
class PlayerResourceIndicator {
public:
    static constexpr float kThrottleSeconds = 0.4f;
    // How long a text takes further gains of its kind.
    static constexpr float kMergeSeconds = 0.5f;
    static constexpr float kRetryPadding = 0.05f;
    static constexpr const char* kFloatingTextStyle = "Floating";
    static constexpr float kTextHeight = 2.0f;

    PlayerResourceIndicator() = default;
    PlayerResourceIndicator(const PlayerResourceIndicator&) = delete;
    PlayerResourceIndicator& operator=(const PlayerResourceIndicator&) = delete;
    ~PlayerResourceIndicator() { Unload(); }

    void ShowResourceIndicator(CurrencyType type, std::int32_t amount);
    // Forgets every text; gains still waiting to be shown never are.
    void Unload();

    // The total a showing text of the kind holds, if one is showing.
    std::optional<std::int32_t> ShownAmount(CurrencyType type) const;
    static std::string Text(CurrencyType type, std::int32_t amount);

private:
    struct ResourceIndicatorData {
        engine::Ref<FloatingTextBehaviour> floatingText;
        std::int32_t amount = 0;
    };

    void Spawn(CurrencyType type, std::int32_t amount);
    std::weak_ptr<PlayerResourceIndicator*> Handle();

    std::map<CurrencyType, ResourceIndicatorData> resourceIndicators;
    float lastShownResindicatorTime = 0.0f;
    // Delayed calls reach the indicator through this, so none outlives it.
    std::shared_ptr<PlayerResourceIndicator*> self;
};

}  // namespace Veltrane
