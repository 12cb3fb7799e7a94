#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The analytics reporter, kept across scene loads. For now it logs each named
// gameplay event and remembers it for the run; the analytics service joins it
// later.
class FirebaseManager : public engine::Component {
public:
    static engine::Ref<FirebaseManager> instance;

    void LogEvent(std::string_view name);
    const std::vector<std::string>& SentEvents() const { return sentEvents; }

    static void Reset();

protected:
    void OnWake() override;

private:
    std::vector<std::string> sentEvents;
};
