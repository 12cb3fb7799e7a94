#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "services/mobileads/AdError.h"
#include "services/mobileads/ConsentGeography.h"
#include "services/mobileads/ConsentRequestParameters.h"
#include "services/mobileads/ConsentStatus.h"
#include "services/mobileads/IConsentForm.h"

namespace services {

// The consent component of the secondary network. Answers are posted.
class IConsentMessaging {
public:
    using UpdateCallback = std::function<void(std::optional<AdError>)>;
    using FormCallback = std::function<void(std::shared_ptr<IConsentForm>, std::optional<AdError>)>;

    virtual ~IConsentMessaging() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback done) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    // Where the last update that answered placed the user; nothing before
    // an update has answered.
    virtual std::optional<ConsentGeography> AnsweredGeography() const = 0;
    // Answers with a form, or with no form and the error.
    virtual void LoadConsentForm(FormCallback done) = 0;

    // Raised when an update has answered, after its own callback, with the
    // geography it gave: for whoever needs to know where the user is
    // without having asked for the update itself.
    engine::Event<ConsentGeography> consentInfoUpdated;
};

}  // namespace services
