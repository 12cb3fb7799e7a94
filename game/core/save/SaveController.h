#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/platform/Clock.h"
#include "game/core/save/ISaveObject.h"
#include "game/core/save/KeyHash.h"
#include "game/core/save/SaveTypeError.h"

namespace Veltrane {

class BaseSaveWrapper;
class GlobalSave;
class SavedDataContainer;

// The one persistent store of the game: records by text key, kept in one
// root record and written to the file "save" in the data folder. Main thread
// only; the file itself is written by a worker from bytes serialised here.
class SaveController {
public:
    class SaveCallbackReceiver;

    static constexpr std::string_view kFileName = "save";
    static constexpr float kAutoSaveDelay = 30.0f;
    static constexpr std::string_view kReceiverName = "[SAVE CALLBACK RECIEVER]";

    SaveController() = delete;

    // `overrideTime` -1 means the engine's game time.
    static void Initialise(bool useAutoSave, bool clearSave = false, float overrideTime = -1.0f);

    // The one record of the key, made with T's constructor on first use.
    // Null (with an error logged) before the store is loaded. Throws
    // SaveTypeError when the key holds a record of another type.
    template <class T>
    static T* GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(KeyHash::Of(uniqueName));
    }
    template <class T>
    static T* GetSaveObject(std::int32_t hash) {
        static_assert(std::is_base_of_v<ISaveObject, T>, "save records derive from ISaveObject");
        ISaveObject* record =
            FindOrCreate(hash, []() -> std::unique_ptr<ISaveObject> { return std::make_unique<T>(); });
        if (record == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(record);
        if (typed == nullptr) ThrowTypeError(hash, *record, typeid(T).name());
        return typed;
    }

    static void MarkAsSaveIsRequired();
    static bool IsSaveRequired();
    // Writes the file when forced or when a change was marked.
    static void Save(bool forceSave = false);

    static bool IsSaveLoaded();
    // Moves on whenever the store in use is replaced or dropped (a load, a
    // clear start, a reset), never back: a SaveRecord re-resolves when it moved.
    static std::uint64_t StoreGeneration();
    static engine::Clock::TimePoint LastExitTime();
    static float GameTime();
    static void UpdateTime(float time);

    static engine::Subscription AddOnSaveLoaded(std::function<void()> callback);
    static void RemoveOnSaveLoaded(engine::Subscription subscription);

    // Developer facilities.
    static void DeleteSaveFile();
    static GlobalSave GetGlobalSave();
    static void SaveCustom(GlobalSave& save);
    // Writes the store as the preset `presetName` in the presets folder
    // (see SavePresets::PrepareFile; any other name is refused).
    static void PresetsSave(std::string_view presetName);
    static void Info();

    static GlobalSave* globalSave();
    static BaseSaveWrapper& ActiveWrapper();

    // Blocks until every write asked for has ended (shutdown, tests).
    static void WaitForPendingWrites();
    // Forgets everything, as a new process would start (tests, tools).
    static void Reset();

private:
    using Factory = std::unique_ptr<ISaveObject> (*)();
    static ISaveObject* FindOrCreate(std::int32_t hash, Factory factory);
    [[noreturn]] static void ThrowTypeError(std::int32_t hash, const ISaveObject& found, const char* wanted);
    static void Load(float startTime);
    static void ClearStart(float startTime);
    static void WriteOnCallingThread(GlobalSave& save, std::string_view fileName);
};

}  // namespace Veltrane
