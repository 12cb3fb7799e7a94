/*
 * Holds the callback given to Show until Dismiss posts it; showing() reads whether one is held.
 */
#include "services/mobileads/FakeConsentForm.h"

#include <utility>

#include "services/core/ServiceDelivery.h"

namespace services {

void FakeConsentForm::Show(std::function<void(std::optional<AdError>)> dismissed) {
    registry_->log.Record("ShowConsentForm");
    dismissed_ = std::move(dismissed);
}

void FakeConsentForm::Dismiss(std::optional<AdError> error) {
    // Emptying the member first makes a second Dismiss post nothing.
    auto dismissed = std::exchange(dismissed_, nullptr);
    if (!dismissed) return;
    ServiceDelivery::Post([dismissed = std::move(dismissed), error] { dismissed(error); });
}

}  // namespace services
