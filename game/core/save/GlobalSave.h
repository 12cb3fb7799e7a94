#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/save/SavedDataContainer.h"

namespace Veltrane {

// The root record of the save file. The array holds the entries as of the
// last flush (what a load reads back); the list is the working set, the same
// entry objects plus those made in this run.
class GlobalSave {
public:
    using Entry = std::shared_ptr<SavedDataContainer>;

    GlobalSave() = default;

    std::optional<std::string> buildId;  // never set; written as null
    std::int32_t LevelId() const { return levelId; }
    std::int32_t levelId = 0;
    // Absent when the file held a null array.
    std::optional<std::vector<Entry>> saveObjects;
    std::vector<Entry> saveObjectsList;
    float gameTime = 0.0f;
    // The file's date-and-time value as is: 100 ns ticks since 0001-01-01
    // in the low 62 bits, the kind (local) in the top two.
    std::int64_t lastExitTime = 0;
    float lastFlushTime = 0.0f;

    float Time() const { return time_; }
    void SetTime(float time) { time_ = time; }

    // The working list's capacity and version as a growing list would have
    // them; written to the file with it.
    std::int32_t listCapacity = 0;
    std::int32_t listVersion = 0;

    // Loading: the list becomes a copy of the array, every entry unrestored,
    // and both clocks start at `startTime`.
    void Init(float startTime);
    // Appends to the working list, growing its recorded capacity.
    void Append(Entry entry);
    // The first entry of the working list with this hash, or null. Kept in
    // an index so that stores of many records do not scan on every lookup.
    SavedDataContainer* Find(std::int32_t hash) const;
    // Copies the list to the array, writes the JSON of every restored entry,
    // and moves the play time on.
    void Flush(bool updateLastExitTime);

    static constexpr std::int64_t kKindLocal = std::int64_t(2) << 62;
    static constexpr std::int64_t kTicksMask = (std::int64_t(1) << 62) - 1;
    static constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    // Local wall-clock now as the file stores it.
    static std::int64_t NowAsFileTime();

private:
    void RebuildIndex();
    float time_ = 0.0f;
    std::unordered_map<std::int32_t, SavedDataContainer*> index_;
    size_t indexedCount_ = 0;
};

}  // namespace Veltrane
