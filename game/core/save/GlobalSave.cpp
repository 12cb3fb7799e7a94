/*
 * Keeps the working list of entries in step with the saved array, an index by hash and the play
 * clock. Init builds the list from the loaded array, Append and Find work on the list, and Flush
 * copies it back and refreshes the JSON before the record is written. Init has to run after a
 * load, since it clears the run-time state the other methods build on.
 */
#include "game/core/save/GlobalSave.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/Clock.h"
#include "game/core/save/RecordJson.h"

namespace Veltrane {

void GlobalSave::Init(float startTime) {
    saveObjectsList = saveObjects.value_or(std::vector<Entry>{});
    // Dropping empty slots keeps every later step free of null checks.
    std::erase(saveObjectsList, nullptr);
    // An entry counts as restored only once it is in use in this run; until then Flush leaves its
    // loaded JSON as it was.
    for (const Entry& entry : saveObjectsList) {
        entry->SetRestored(false);
        entry->saveObject.reset();
    }
    listCapacity = static_cast<std::int32_t>(saveObjectsList.size());
    listVersion = 0;
    RebuildIndex();
    lastFlushTime = startTime;
    time_ = startTime;
}

void GlobalSave::Append(Entry entry) {
    SavedDataContainer* raw = entry.get();
    saveObjectsList.push_back(std::move(entry));
    // The index is extended only if it was current before this push; otherwise the counts stay
    // unequal and the next Find rebuilds it.
    if (indexedCount_ + 1 == saveObjectsList.size()) {
        if (raw) index_.emplace(raw->hash, raw);
        indexedCount_ = saveObjectsList.size();
    }
    const auto size = static_cast<std::int32_t>(saveObjectsList.size());
    // Capacity goes 0, 4, 8, 16 as entries are added one by one.
    if (size > listCapacity) listCapacity = listCapacity == 0 ? 4 : std::max(listCapacity * 2, size);
    ++listVersion;
}

SavedDataContainer* GlobalSave::Find(std::int32_t hash) const {
    // The list is a public field; catch up with entries appended behind our back.
    if (indexedCount_ != saveObjectsList.size()) const_cast<GlobalSave*>(this)->RebuildIndex();
    auto it = index_.find(hash);
    return it == index_.end() ? nullptr : it->second;
}

void GlobalSave::RebuildIndex() {
    index_.clear();
    for (const Entry& entry : saveObjectsList)
        if (entry) index_.emplace(entry->hash, entry.get());  // the first entry of a hash wins
    indexedCount_ = saveObjectsList.size();
}

void GlobalSave::Flush(bool updateLastExitTime) {
    saveObjects = saveObjectsList;
    for (const Entry& entry : saveObjectsList) {
        // The record copies its run-time state into its fields first, or the JSON below would hold
        // old values.
        if (entry->saveObject) entry->saveObject->Flush();
        if (entry->Restored() && entry->saveObject) entry->json = RecordJson::Write(*entry->saveObject);
    }
    // Only the time since the last flush is added: with a last flush at 10 and the clock at 25, 15
    // is added, and a second flush at 25 adds 0.
    gameTime += time_ - lastFlushTime;
    lastFlushTime = time_;
    if (updateLastExitTime) lastExitTime = NowAsFileTime();
}

std::int64_t GlobalSave::NowAsFileTime() {
    // Ticks between 0001-01-01 and 1970-01-01.
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(engine::Clock::Now().time_since_epoch()).count();
    std::int64_t ticks = kUnixEpochTicks + sinceEpoch;
    if (ticks < 0) ticks = 0;
    // The largest tick count fits in 62 bits, so the kind can be put in the top two without
    // touching it.
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    return ticks | kKindLocal;
}

}  // namespace Veltrane
