#pragma once

namespace services {

// What the game tells the consent component when it asks for an update.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

}  // namespace services
