#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one way to put the process back as it started: every piece of
// process-wide state (a service's statics, a function-local state struct, a
// controller's static lists) has a reset hook here, and ResetAll runs them all,
// dependents first. Tests call it between cases, and a second boot in one
// process calls it before booting again.
//
// How a module registers its statics: beside the definition of its `Reset`
// (in the same .cpp as the statics, so the hook is linked wherever they are),
// at namespace scope:
//
//     namespace {
//     const engine::ResetHook kResetHook{"AudioController", &AudioController::Reset,
//                                        {&SaveController::Reset, &Tween::Reset}};
//     }
//
// The list names the hooks of the services this one uses (reads records of,
// starts tweens on, ...): those are registered before it and reset after it.
// A `Reset` puts every static of the module back to its start-up value and
// calls nothing in other services: they are reset by their own hooks. A
// record of the save store kept across a reset is a `SaveRecord`, never a
// raw pointer.
//
// Not reset, on purpose: the object table and the routine table (their
// generations keep old references and routine handles empty; starting them
// again would let a handle kept in a static name a later object or routine),
// shader property ids (kept in statics), the log (its captures belong to
// whoever made them) and entropy-seeded generators.
class ResetRegistry {
public:
    using Hook = void (*)();

    ResetRegistry() = delete;

    // Registers `hook` once (a second registration of the same hook is
    // ignored). Each of `dependsOn` must itself be registered by the time
    // ResetAll runs.
    static void Register(std::string_view name, Hook hook, std::initializer_list<Hook> dependsOn = {});
    // Runs every hook, each before the hooks it depends on. Call it with no
    // engine running. Throws std::logic_error for a dependency that was never
    // registered or a cycle, naming them.
    static void ResetAll();
    // The names in the order ResetAll runs them.
    static std::vector<std::string> RunOrder();
    static bool IsRegistered(Hook hook);
    // Takes a hook out again (the registry's own tests).
    static void Unregister(Hook hook);
};

// Registers a hook while the program starts (see ResetRegistry).
struct ResetHook {
    ResetHook(std::string_view name, ResetRegistry::Hook hook,
              std::initializer_list<ResetRegistry::Hook> dependsOn = {}) {
        ResetRegistry::Register(name, hook, dependsOn);
    }
};

}  // namespace engine
