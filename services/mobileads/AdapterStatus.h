#pragma once

#include <string>

namespace services {

// One adapter of the secondary network as initialisation reports it.
struct AdapterStatus {
    enum class State { NotReady, Ready };

    std::string className;
    State state = State::NotReady;
};

}  // namespace services
