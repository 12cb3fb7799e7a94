#pragma once

#include <concepts>
#include <utility>

#include "engine/core/Event.h"

// A callback value that may hold several targets, called in the order they
// were added. It lives in the global namespace because every module, the
// game's own included, shares it as plain vocabulary.
class SimpleIntCallback : public engine::Event<int> {
public:
    SimpleIntCallback() = default;
    // Lets a single target be passed wherever a callback is expected.
    template <class F>
    requires(std::invocable<F&, int> && !std::same_as<std::decay_t<F>, SimpleIntCallback>)
        SimpleIntCallback(F&& target) {
        Add(std::forward<F>(target));
    }

    // An empty callback counts as not set; holders call it only when set.
    bool IsSet() const { return HasSubscribers(); }
    explicit operator bool() const { return IsSet(); }
};
