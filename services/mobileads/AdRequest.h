#pragma once

namespace services {

// A request for one ad. The game asks for nothing in particular.
struct AdRequest {};

}  // namespace services
