#pragma once

namespace services {

// What the primary network knows once it is initialised.
struct MediationConfiguration {
    // Where the network places the user for its consent flow.
    enum class UserGeography { Unknown, Gdpr, Other };

    UserGeography consentFlowUserGeography = UserGeography::Unknown;
};

}  // namespace services
