#pragma once

namespace services {

// Where a consent update placed the user: inside the area whose privacy rules
// ask for consent (Gdpr), outside it (Other), or not known.
enum class ConsentGeography { Unknown, Gdpr, Other };

}  // namespace services
