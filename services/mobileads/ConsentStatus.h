#pragma once

namespace services {

// What the consent component knows of the user's consent after an update.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

}  // namespace services
