/*
 * Holds the single loaded save of the process and lends out its records by hash. Initialise fills
 * the store through Load or ClearStart; after that FindOrCreate turns an entry's JSON into a live
 * record on first request, and Save flushes the records and passes the store to the wrapper. A
 * write may still be running on another thread, so the methods that read, copy or delete the main
 * file wait for the writer first. A generation counter changes whenever the store is replaced or
 * dropped, which lets holders of record pointers notice that theirs are stale.
 */
#include "game/core/save/SaveController.h"

#include <atomic>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/UnreadableFile.h"
#include "engine/text/QuotedText.h"
#include "game/core/save/DefaultSaveWrapper.h"
#include "game/core/save/GlobalSave.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveCallbackReceiver.h"
#include "game/core/save/SaveFileWriter.h"
#include "game/core/save/SavePresets.h"
#include "game/core/save/Serializer.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

namespace {

struct StoreState {
    std::unique_ptr<GlobalSave> globalSave;
    bool isSaveLoaded = false;
    // Set again from the writer thread when a write fails, so the next save retries.
    std::atomic<bool> isSaveRequired{false};
    SimpleCallback onSaveLoaded;
    engine::Ref<SaveController::SaveCallbackReceiver> receiver;
};

// The state is built on first use, so it is available even to code that runs during static
// initialisation.
StoreState& State() {
    static StoreState state;
    return state;
}

// Outside the state: a reset must not bring a generation back that records
// fetched before it still carry.
std::uint64_t g_storeGeneration = 0;
// The load whose file was last copied aside for a record that could not be read.
std::uint64_t g_copiedForGeneration = 0;

// Handed to the wrapper as its failure callback. It may run on the writer thread, so the only
// store member it touches is the atomic flag.
void ReportWriteFailure(const std::string& reason) {
    engine::Log::Error("[Save Controller]: The save file could not be written (" + engine::QuotedText::Escaped(reason) +
                       "); the next save will try again.");
    State().isSaveRequired.store(true);
}

std::string Describe(const ISaveObject& record) {
    // The class is polymorphic, so typeid gives the record's actual type, not ISaveObject. The
    // spelling of the name depends on the compiler.
    const char* name = typeid(record).name();
    return name;
}

// The next save writes the record's defaults over its text, so the file as
// loaded is copied aside first, once per load.
std::string KeepFileWithUnreadableRecord() {
    // The mark is set before the copy is tried, so further unreadable records of the same load
    // return an empty string here, even if the copy failed.
    if (g_copiedForGeneration == g_storeGeneration) return "";
    g_copiedForGeneration = g_storeGeneration;
    SaveFileWriter::Instance().WaitIdle();
    const std::filesystem::path path = Serializer::PathAtPDP(SaveController::kFileName);
    if (!Serializer::FileExists(path)) return "";
    std::string error;
    const auto aside = engine::UnreadableFile::SetAside(path, engine::UnreadableFile::Aside::Copy,
                                                        DefaultSaveWrapper::kUnreadableCopiesKept, error);
    // Both texts start with a semicolon because FindOrCreate splices the result into the middle of
    // its own message.
    return aside ? "; the save file is kept as " + engine::QuotedText::Escaped(aside->string())
                 : "; the save file could not be copied aside (" + engine::QuotedText::Escaped(error) + ")";
}

}  // namespace

void SaveController::Initialise(bool useAutoSave, bool clearSave, float overrideTime) {
    StoreState& state = State();
    if (!state.receiver) {
        engine::GameObject* holder = engine::GameObject::Create(std::string(kReceiverName));
        engine::Engine::Current().KeepAcrossLoads(holder);
        state.receiver = holder->AddComponent<SaveCallbackReceiver>();
    }
    // Exactly -1 means "use the engine clock"; any other value, 0 included, is taken as the start
    // time.
    const float startTime = overrideTime == -1.0f ? engine::Time::time() : overrideTime;
    if (clearSave)
        ClearStart(startTime);
    else
        Load(startTime);
    if (useAutoSave) state.receiver->StartAutoSave();
}

void SaveController::Load(float startTime) {
    StoreState& state = State();
    // A second call keeps the store already in memory, so records handed out earlier stay valid
    // and the callbacks do not run again.
    if (state.isSaveLoaded) return;
    state.globalSave = std::make_unique<GlobalSave>(ActiveWrapper().Load(kFileName));
    ++g_storeGeneration;
    state.globalSave->Init(startTime);
    engine::Log::Info("[Save Controller]: Save is loaded!");
    // Set before the callbacks run, since FindOrCreate refuses to work without it and a callback
    // may well ask for records.
    state.isSaveLoaded = true;
    if (state.onSaveLoaded.IsSet()) state.onSaveLoaded.Invoke();
}

// Unlike Load, this replaces a store that is already loaded, does not go through the wrapper, and
// does not invoke the load callbacks. Records fetched from the replaced store must be fetched
// again.
void SaveController::ClearStart(float startTime) {
    StoreState& state = State();
    state.globalSave = std::make_unique<GlobalSave>();
    ++g_storeGeneration;
    state.globalSave->Init(startTime);
    engine::Log::Info("[Save Controller]: Created clear save!");
    state.isSaveLoaded = true;
}

// Returns null if nothing is loaded. Otherwise the entry keeps ownership of the record, so callers
// must not delete the pointer or use it after the store is replaced.
ISaveObject* SaveController::FindOrCreate(std::int32_t hash, Factory factory) {
    StoreState& state = State();
    if (!state.isSaveLoaded || !state.globalSave) {
        engine::Log::Error("Save controller has not been initialized");
        return nullptr;
    }
    GlobalSave& save = *state.globalSave;
    if (SavedDataContainer* entry = save.Find(hash)) {
        if (!entry->Restored() || !entry->saveObject) {
            entry->saveObject = factory();
            std::string error;
            std::vector<std::string> clamped;
            // An entry without text skips the read and keeps the defaults the factory gave it.
            if (entry->json && !RecordJson::Read(*entry->json, *entry->saveObject, error, &clamped)) {
                engine::Log::Error("[Save Controller]: The record with hash " + std::to_string(hash) +
                                   " cannot be read (" + error + "); it starts from its defaults" +
                                   KeepFileWithUnreadableRecord() + ".");
                // The failed read may have filled some fields already, so that object is dropped
                // for a fresh one.
                entry->saveObject = factory();
            } else {
                for (const std::string& line : clamped)
                    engine::Log::Warning("[Save Controller]: The record with hash " + std::to_string(hash) + ": " +
                                         line + ".");
            }
            // Set after a failed read too. Later requests then return this same object; parsing
            // again would discard changes made to it since.
            entry->SetRestored(true);
        }
        return entry->saveObject.get();
    }
    auto entry = std::make_shared<SavedDataContainer>(hash, factory());
    // Fetched first, because entry may be empty once it has been moved into Append.
    ISaveObject* record = entry->saveObject.get();
    save.Append(std::move(entry));
    return record;
}

void SaveController::ThrowTypeError(std::int32_t hash, const ISaveObject& found, const char* wanted) {
    throw SaveTypeError("[Save Controller]: The record with hash " + std::to_string(hash) + " is a " + Describe(found) +
                        ", not a " + wanted);
}

void SaveController::MarkAsSaveIsRequired() { State().isSaveRequired.store(true); }

bool SaveController::IsSaveRequired() { return State().isSaveRequired.load(); }

void SaveController::Save(bool forceSave) {
    StoreState& state = State();
    // Forcing a save skips only the check for changes; without a store there is still nothing to
    // write.
    if ((!forceSave && !state.isSaveRequired.load()) || !state.globalSave) return;
    state.globalSave->Flush(true);
    // Cleared before the write starts, so a failing write can set it again.
    state.isSaveRequired.store(false);
    BaseSaveWrapper& wrapper = ActiveWrapper();
    if (wrapper.UseThreads()) {
        wrapper.Save(*state.globalSave, kFileName, &ReportWriteFailure);
    } else {
        WriteOnCallingThread(*state.globalSave, kFileName);
    }
    engine::Log::Info("[Save Controller]: Game is saved!");
}

// Returns once the writer is idle. A failure is still reported through ReportWriteFailure, which
// marks the main save as required whichever file was being written.
void SaveController::WriteOnCallingThread(GlobalSave& save, std::string_view fileName) {
    ActiveWrapper().Save(save, fileName, &ReportWriteFailure);
    WaitForPendingWrites();
}

bool SaveController::IsSaveLoaded() { return State().isSaveLoaded; }

std::uint64_t SaveController::StoreGeneration() { return g_storeGeneration; }

engine::Clock::TimePoint SaveController::LastExitTime() {
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    // Ticks are 100 ns units, so a stored value 10,000,000 above the epoch constant gives one
    // second into 1970. The mask removes the bits that are not part of the tick count, and a
    // missing store counts as 0 ticks.
    const GlobalSave* save = State().globalSave.get();
    const std::int64_t ticks = save ? (save->lastExitTime & GlobalSave::kTicksMask) : 0;
    // A save that never exited reads as the earliest moment a clock can hold
    // without overflowing differences with now (the Unix epoch's year, 1970).
    const std::int64_t sinceEpoch = ticks > kUnixEpochTicks ? ticks - kUnixEpochTicks : 0;
    return engine::Clock::TimePoint(std::chrono::duration_cast<engine::Clock::Duration>(Ticks(sinceEpoch)));
}

float SaveController::GameTime() {
    const GlobalSave* save = State().globalSave.get();
    // Adds the time since the last flush to the total stored then: with gameTime 100,
    // lastFlushTime 20 and a current time of 35, the result is 115.
    return save ? save->gameTime + (save->Time() - save->lastFlushTime) : 0.0f;
}

void SaveController::UpdateTime(float time) {
    if (GlobalSave* save = State().globalSave.get()) save->SetTime(time);
}

engine::Subscription SaveController::AddOnSaveLoaded(std::function<void()> callback) {
    return State().onSaveLoaded.Add(std::move(callback));
}

void SaveController::RemoveOnSaveLoaded(engine::Subscription subscription) {
    State().onSaveLoaded.Remove(subscription);
}

void SaveController::DeleteSaveFile() {
    // Without the wait, a write still in progress could bring the file back after it was deleted.
    WaitForPendingWrites();
    ActiveWrapper().Delete(kFileName);
}

// Reads a separate copy from the file, once pending writes are done. Changes to it do not reach
// the live store; SaveCustom writes such a copy back.
GlobalSave SaveController::GetGlobalSave() {
    WaitForPendingWrites();
    return ActiveWrapper().Load(kFileName);
}

void SaveController::SaveCustom(GlobalSave& save) {
    save.Flush(false);
    WriteOnCallingThread(save, kFileName);
}

// Writes the live store under the preset's file name. The save-required flag is not cleared, so
// the main file is still written by the next Save if it was due.
void SaveController::PresetsSave(std::string_view presetName) {
    GlobalSave* save = State().globalSave.get();
    if (save == nullptr) return;
    const std::optional<std::string> file = SavePresets::PrepareFile(presetName);
    if (!file) return;
    save->Flush(false);
    WriteOnCallingThread(*save, *file);
}

void SaveController::Info() {
    const GlobalSave* save = State().globalSave.get();
    if (save == nullptr) return;
    for (const GlobalSave::Entry& entry : save->saveObjectsList) {
        engine::Log::Info("Hash: " + std::to_string(entry->hash));
        // This is the text held in the entry, not the live record's current fields; an entry
        // without text logs an empty value.
        engine::Log::Info("Save Object: " + entry->json.value_or(""));
    }
}

// Null before the first load and after Reset. The pointer dangles once Load, ClearStart or Reset
// replaces the store, so it should not be kept.
GlobalSave* SaveController::globalSave() { return State().globalSave.get(); }

BaseSaveWrapper& SaveController::ActiveWrapper() {
    static DefaultSaveWrapper wrapper;
    return wrapper;
}

void SaveController::WaitForPendingWrites() { SaveFileWriter::Instance().WaitIdle(); }

void SaveController::Reset() {
    // Must come first: a write failing later would set isSaveRequired again after it is cleared
    // below.
    WaitForPendingWrites();
    StoreState& state = State();
    state.globalSave.reset();
    ++g_storeGeneration;
    state.isSaveLoaded = false;
    state.isSaveRequired.store(false);
    state.onSaveLoaded.Clear();
    if (state.receiver) engine::Object::DestroyImmediate(state.receiver->gameObject());
    state.receiver.reset();
}

namespace {

const engine::ResetHook kResetHook{"SaveController", &SaveController::Reset, {&engine::Application::Reset}};

}  // namespace

}  // namespace Veltrane
