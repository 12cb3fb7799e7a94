#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "game/core/save/KeyHash.h"
#include "game/core/save/SaveController.h"

namespace Veltrane {

// A record of the save store held for longer than one call: the key, and the
// record it last resolved to in the store then in use. When the store is
// replaced or dropped (a load, a reset, a second boot) the next access looks
// the key up again, in the new store, so a holder never reads through a
// pointer into a store that is gone. Reads as empty while no store is loaded.
//
// `onResolved` runs on each record the handle resolves to, once per store:
// the place for a fix-up the owner applies right after fetching (a default
// amount, Init of a list record).
template <class T>
class SaveRecord {
public:
    using Prepare = std::function<void(T&)>;

    SaveRecord() = default;
    explicit SaveRecord(std::string_view key, Prepare onResolved = {})
        : SaveRecord(KeyHash::Of(key), std::move(onResolved)) {}
    explicit SaveRecord(std::int32_t hash, Prepare onResolved = {})
        : hash_(hash), bound_(true), onResolved_(std::move(onResolved)) {}

    // The record now; null while unbound or while no store is loaded (the
    // store logs that once per store, not on every read). Throws
    // SaveTypeError when the key holds a record of another type.
    T* get() const {
        if (!bound_) return nullptr;
        const std::uint64_t generation = SaveController::StoreGeneration();
        if (generation == generation_) return record_;
        record_ = nullptr;
        T* found = SaveController::GetSaveObject<T>(hash_);
        generation_ = generation;
        record_ = found;
        if (record_ != nullptr && onResolved_) onResolved_(*record_);
        return record_;
    }
    // Only on a handle that reads as present: an empty one fails loudly.
    T* operator->() const {
        T* record = get();
        if (record == nullptr) throw std::logic_error("[SaveRecord]: a record was read while none is there");
        return record;
    }
    explicit operator bool() const { return get() != nullptr; }

    bool IsBound() const { return bound_; }
    std::int32_t hash() const { return hash_; }
    // Lets go of the key: reads as empty until bound again.
    void reset() { *this = SaveRecord(); }

private:
    std::int32_t hash_ = 0;
    bool bound_ = false;
    Prepare onResolved_;
    mutable T* record_ = nullptr;
    // No store has this generation, so the first read always looks up.
    mutable std::uint64_t generation_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace Veltrane
