#pragma once

#include <cstddef>
#include <cstdint>

#include "game/core/save/BaseSaveWrapper.h"

namespace Veltrane {

// The save file in the data folder, written by the ordered worker thread.
class DefaultSaveWrapper : public BaseSaveWrapper {
public:
    GlobalSave Load(std::string_view fileName) override;
    void Save(const GlobalSave& save, std::string_view fileName, FailureHandler onFailure) override;
    void Delete(std::string_view fileName) override;
    bool UseThreads() const override { return true; }

    // Far beyond what any game writes; a larger file is not read at all.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    // Unreadable save files moved aside and kept, the newest ones.
    static constexpr size_t kUnreadableCopiesKept = 3;
};

}  // namespace Veltrane
