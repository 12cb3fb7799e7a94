// Saving and loading a store of 10,000 records of mixed types, end to end:
// flush, JSON, the object graph and the file; then reading the file and
// restoring every record from its text.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleBoolSave.h"
#include "game/core/save/SimpleFloatSave.h"
#include "game/core/save/SimpleIntSave.h"
#include "game/core/save/SimpleLongSave.h"
#include "game/core/save/SimpleStringSave.h"

using namespace Veltrane;

namespace {

constexpr int kRecords = 10000;

struct Cost {
    std::int32_t currency = 0;
    std::int32_t amount = 0;
    void Fields(RecordFields& f) {
        f.Field("currency", currency);
        f.Field("amount", amount);
    }
};

// The richest shape the game stores: a list of nested records and a flag.
struct CostSave : ISaveObject {
    std::vector<Cost> saveCost;
    bool isBought = false;
    // Nothing to gather before a save: callers write saveCost directly, and Fields hands over the
    // live members.
    void Flush() override {}
    void Fields(RecordFields& f) override {
        f.Field("saveCost", saveCost);
        f.Field("isBought", isBought);
    }
};

std::string Key(int i) { return "record:" + std::to_string(i); }

// Gets the record for index i and sets its value. The type comes from i % 6 and the value from i
// alone, so a key has the same type on every call: index 8 is a string record holding "name
// record:8". The load benchmark needs this to ask for each record as it was saved.
void TouchRecord(int i) {
    const std::string key = Key(i);
    switch (i % 6) {
    case 0:
        SaveController::GetSaveObject<SimpleIntSave>(key)->SetValue(i);
        break;
    case 1:
        SaveController::GetSaveObject<SimpleFloatSave>(key)->SetValue(static_cast<float>(i) * 0.25f);
        break;
    case 2:
        SaveController::GetSaveObject<SimpleStringSave>(key)->SetValue("name " + key);
        break;
    case 3:
        // Only odd indexes get here, and i % 4 alternates between 3 and 1: record 3 stores false,
        // record 9 true.
        SaveController::GetSaveObject<SimpleBoolSave>(key)->SetValue(i % 4 == 1);
        break;
    case 4:
        // Widened before the shift, so that the values need more than 32 bits: i = 4 gives
        // 34359738368.
        SaveController::GetSaveObject<SimpleLongSave>(key)->SetValue(std::int64_t(i) << 33);
        break;
    default:
        SaveController::GetSaveObject<CostSave>(key)->saveCost = {{1, i}, {50, i * 2}, {100, 3}};
        break;
    }
}

// A filled store in a folder of its own. The constructor returns only after the first save is
// written, so both benchmarks start with all the records in memory and on disk.
class SaveStore {
public:
    SaveStore() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        // The process id keeps two runs at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("veltrane-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetDataPath(folder_);
        engine_ = std::make_unique<engine::Engine>();
        SaveController::Reset();
        SaveController::Initialise(false);
        for (int i = 0; i < kRecords; ++i) TouchRecord(i);
        SaveController::Save(true);
        SaveController::WaitForPendingWrites();
    }
    ~SaveStore() {
        // The reverse of the setup: the store goes first, then the engine, and the folder last.
        SaveController::Reset();
        engine_.reset();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_SaveTenThousandMixedRecords(benchmark::State& state) {
    SaveStore store;
    for (auto _ : state) {
        SaveController::Save(true);
        // Inside the timed loop, so that the file write counts and no save overlaps the one before
        // it.
        SaveController::WaitForPendingWrites();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SaveTenThousandMixedRecords)->Unit(benchmark::kMillisecond);

void BM_LoadTenThousandMixedRecords(benchmark::State& state) {
    SaveStore store;
    for (auto _ : state) {
        // Drops the records in memory, so each pass starts again from the file the constructor
        // wrote. Nothing saves in this loop. TouchRecord also sets each value again, and that
        // small cost is part of the time.
        SaveController::Reset();
        SaveController::Initialise(false);
        for (int i = 0; i < kRecords; ++i) TouchRecord(i);
        benchmark::DoNotOptimize(SaveController::globalSave());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_LoadTenThousandMixedRecords)->Unit(benchmark::kMillisecond);

}  // namespace
