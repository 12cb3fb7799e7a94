#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "services/mobileads/FakeAdRegistry.h"
#include "services/mobileads/IConsentForm.h"

namespace services {

// The consent form of the fake secondary network: showing it is recorded and
// waits until the test dismisses it.
class FakeConsentForm : public IConsentForm {
public:
    explicit FakeConsentForm(std::shared_ptr<FakeAdRegistry> registry) : registry_(std::move(registry)) {}

    void Show(std::function<void(std::optional<AdError>)> dismissed) override;
    // Posts the dismissal (with the error that kept the form from showing).
    void Dismiss(std::optional<AdError> error = std::nullopt);
    bool showing() const { return static_cast<bool>(dismissed_); }

private:
    std::shared_ptr<FakeAdRegistry> registry_;
    std::function<void(std::optional<AdError>)> dismissed_;
};

}  // namespace services
