#pragma once

#include <functional>
#include <optional>

#include "services/mobileads/AdError.h"

namespace services {

// A consent form the consent component loaded.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;
    // `dismissed` comes (posted) when the user closes the form, or with the
    // error that kept it from showing.
    virtual void Show(std::function<void(std::optional<AdError>)> dismissed) = 0;
};

}  // namespace services
