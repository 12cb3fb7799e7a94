#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/rewards/RewardsHolder.h"
#include "game/core/utils/TimeUtils.h"

namespace Veltrane {

class SimpleLongSave;

// A free offer on a store screen: taken again and again, each time after a
// wait, with the time left counting down on the button.
class TimerRewardsHolder : public RewardsHolder {
public:
    static constexpr const char* kSavePrefix = "TimerProduct_";
    static constexpr const char* DEFAULT_BUTTON_TEXT = "Get!";

    // Set on the offer (scene data).
    std::string rewardID;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> timerText;
    std::int32_t timerDurationInMinutes = 0;

    TimeUtils::LocalTime TimerStartTime() const { return timerStartTime; }

    // The time left as hours:minutes:seconds, or minutes:seconds under an
    // hour, each number without leading zeros.
    static std::string FormatTimeLeft(std::int64_t secondsLeft);

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnButtonClicked();

    SimpleLongSave* save = nullptr;
    TimeUtils::LocalTime timerStartTime{};
    bool listening = false;
};

}  // namespace Veltrane
