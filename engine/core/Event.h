#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/PoolAllocator.h"
#include "engine/platform/Log.h"

namespace engine {

// A subscription token: what `Add` returns and `Remove` takes.
struct Subscription {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const Subscription&, const Subscription&) = default;
};

// A list of callbacks called in the order they were added. A call runs on a
// copy of the list taken when it starts, so handlers may add and remove
// (themselves included) while it runs:
// - a callback added during a call is first called by the next call;
// - a callback removed during a call is not called by the rest of that call,
//   even though it was in the copy. A handler that tears down another
//   listener (destroys it, or unsubscribes it on its behalf) must not have
//   that listener called a moment later with its state already gone.
// A callback added with an owner is skipped, and dropped, once the owner is
// destroyed.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Subscription Add(Callback callback) { return AddEntry(std::move(callback), ObjectHandle{}, false); }

    template <class Owner>
    Subscription Add(const Owner* owner, Callback callback) {
        return AddEntry(std::move(callback), owner->handle(), true);
    }

    bool Remove(Subscription subscription) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == subscription.id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    // Removes every callback added with this owner.
    template <class Owner>
    void RemoveOwner(const Owner* owner) {
        ObjectHandle handle = owner->handle();
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            bool match = e->hasOwner && e->owner == handle;
            if (match) e->removed = true;
            return match;
        });
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    bool HasSubscribers() const {
        for (const auto& e : entries_)
            if (e->Live()) return true;
        return false;
    }
    size_t Count() const { return entries_.size(); }

    // A failing callback ends the call and the failure goes to the caller.
    void Invoke(Args... args) {
        Run([&](Entry& e) { e.callback(args...); });
    }

    void operator()(Args... args) { Invoke(args...); }

    // For the engine's own events: each failing callback is logged as an
    // error naming `source`, and the callbacks after it are still called.
    void InvokeGuarded(std::string_view source, Args... args) {
        Run([&](Entry& e) {
            try {
                e.callback(args...);
            } catch (const std::exception& failure) {
                LogFailure(source, failure.what());
            } catch (...) {
                LogFailure(source, "unknown error");
            }
        });
    }

private:
    struct Entry {
        uint64_t id;
        Callback callback;
        ObjectHandle owner;
        bool hasOwner;
        bool removed = false;
        bool Live() const { return !removed && (!hasOwner || ObjectRegistry::IsAlive(owner)); }
    };

    template <class Call>
    void Run(Call&& call) {
        if (entries_.empty()) return;
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        bool sawDead = false;
        for (const std::shared_ptr<Entry>& e : snapshot) {
            if (e->removed) continue;
            if (!e->Live()) {
                sawDead = true;
                continue;
            }
            call(*e);
        }
        if (sawDead) std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
    }

    static void LogFailure(std::string_view source, const char* what) {
        Log::Error("[Engine]: a handler of " + std::string(source) + " failed: " + what);
    }

    Subscription AddEntry(Callback callback, ObjectHandle owner, bool hasOwner) {
        uint64_t id = ++nextId_;
        entries_.push_back(
            std::allocate_shared<Entry>(PoolAllocator<Entry>{}, Entry{id, std::move(callback), owner, hasOwner}));
        return Subscription{id};
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t nextId_ = 0;
};

}  // namespace engine
