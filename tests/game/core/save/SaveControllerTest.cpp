/*
 * Exercises the save store against real files in the data folder, mostly in cycles of change,
 * save, restart and look up again. Records are changed through the pointers that GetSaveObject
 * returns; Save takes their text, and Restart drops what is in memory and loads the file anew.
 * After a load a record is only a hash and its text until the first lookup parses it, so tests can
 * plant bad text in saveObjectsList between Restart and that lookup. The file is written apart
 * from the Save call: a test that reads the file or the write's outcome must call
 * WaitForPendingWrites first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/core/save/DefaultSaveWrapper.h"
#include "game/core/save/GlobalSave.h"
#include "game/core/save/KeyHash.h"
#include "game/core/save/SaveCallbackReceiver.h"
#include "game/core/save/SavePresets.h"
#include "game/core/save/SimpleBoolSave.h"
#include "game/core/save/SimpleFloatSave.h"
#include "game/core/save/SimpleIntSave.h"
#include "game/core/save/SimpleStringSave.h"
#include "tests/game/core/save/SaveFixture.h"

using namespace Veltrane;

namespace {

// A record whose loaded text keeps its flushed state apart from run-time state.
struct CountingSave : ISaveObject {
    // Fields never names this member, so it is 0 again after a restart; a value put here reaches
    // the file only through Flush.
    int runtimeCount = 0;
    int savedCount = 0;
    void Flush() override { savedCount = runtimeCount; }
    void Fields(RecordFields& f) override { f.Field("count", savedCount); }
};

// A missing file reads as an empty vector, not as an exception, so comparing it with known bytes
// simply fails the expectation.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation matters when the new bytes are shorter than the old file, or a tail of it would
// remain. The stream closes on return, so a Restart right after sees the whole content; an empty
// vector leaves a file of zero bytes.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::filesystem::path> UnreadableCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("save.unreadable-")) found.push_back(entry.path());
    // Directory order is unspecified. The names carry a UTC stamp from year down to second, so
    // sorting by name puts the oldest copy first; the tests rely on that for kept[0] and back().
    std::sort(found.begin(), found.end());
    return found;
}

using SaveControllerTest = SaveFixture;

TEST_F(SaveControllerTest, LookupsBeforeLoadingFailWithAnError) {
    // Nothing is made on demand before Initialise: the lookup returns null, and a caller that went
    // on to use the pointer would crash.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Save controller has not been initialized"));
    EXPECT_FALSE(SaveController::IsSaveLoaded());
}

TEST_F(SaveControllerTest, FirstRunStartsFromDefaultsAndASecondRunReadsItBack) {
    SaveController::Initialise(false);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[Save Controller]: Save is loaded!"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    auto* coins = SaveController::GetSaveObject<SimpleIntSave>("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value(), 0);
    // Because both lookups give the same pointer, a value set through one is seen through the
    // other, and the pointer can be kept between saves.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins"), coins) << "one object per key";
    coins->SetValue(42);
    SaveController::GetSaveObject<SimpleStringSave>("name")->SetValue("Ada");
    SaveController::GetSaveObject<SimpleBoolSave>("untouched");  // made, never changed
    SaveController::Save(true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[Save Controller]: Game is saved!"));
    // The log line above tells only that Save ran; the file itself is complete after this wait.
    SaveController::WaitForPendingWrites();

    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 42);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("name")->Value(), "Ada");
    const GlobalSave* save = SaveController::globalSave();
    // Records keep the order in which they were first asked for: coins 0, name 1, untouched 2. The
    // ASSERT stops the test before the index below could run past a shorter list.
    ASSERT_EQ(save->saveObjectsList.size(), 3u);
    EXPECT_EQ(save->saveObjectsList[2]->hash, KeyHash::Of("untouched"));
    // A record that was made but never changed is still written, with its default as text.
    EXPECT_EQ(save->saveObjectsList[2]->json, R"({"value":false})");
}

TEST_F(SaveControllerTest, EntriesNotAskedForSurviveSavesUnchanged) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleFloatSave>("kept")->SetValue(0.5f);
    SaveController::GetSaveObject<SimpleIntSave>("busy")->SetValue(1);
    SaveController::Save(true);
    // Runs 2 to 4 look up only "busy", so "kept" passes through three rounds of load and save as
    // bare text without its type ever being known.
    for (int run = 2; run <= 4; ++run) {
        Restart();
        SaveController::GetSaveObject<SimpleIntSave>("busy")->SetValue(run);
        // No wait before the next Restart: what Save(true) took must come back even if its write
        // had not finished when the store was reset.
        SaveController::Save(true);
    }
    Restart();
    const GlobalSave* save = SaveController::globalSave();
    // The text is read before any lookup of "kept" in this run, so this is what the file held and
    // not a fresh serialisation.
    EXPECT_EQ(save->saveObjectsList[0]->json, R"({"value":0.5})");
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("busy")->Value(), 4);
}

TEST_F(SaveControllerTest, FlushRunsBeforeTheTextIsTaken) {
    SaveController::Initialise(false);
    // Only runtimeCount is set. If the text were taken before Flush, the file would hold
    // savedCount as 0 rather than 9.
    SaveController::GetSaveObject<CountingSave>("counter")->runtimeCount = 9;
    SaveController::Save(true);
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<CountingSave>("counter")->savedCount, 9);
}

TEST_F(SaveControllerTest, AKeyAskedForWithAnotherTypeIsATypeError) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleIntSave>("coins");
    // The first lookup settled the type of the key. A second type throws instead of returning
    // null, since handing out the object under the wrong type would corrupt it.
    EXPECT_THROW(SaveController::GetSaveObject<SimpleStringSave>("coins"), SaveTypeError);
    // The same holds for a record restored from the file.
    SaveController::Save(true);
    Restart();
    // The restored record has to be taken as an int first, so that the bool lookup meets a live
    // object of another type.
    SaveController::GetSaveObject<SimpleIntSave>("coins");
    EXPECT_THROW(SaveController::GetSaveObject<SimpleBoolSave>("coins"), SaveTypeError);
}

TEST_F(SaveControllerTest, ARecordWhoseTextDoesNotParseStartsFromDefaults) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(5);
    SaveController::GetSaveObject<SimpleIntSave>("gems")->SetValue(6);
    SaveController::Save(true);
    Restart();
    // Index 0 is "coins", the first key asked for. The load itself has already succeeded, so the
    // failure can only arise when the lookup parses this text.
    SaveController::globalSave()->saveObjectsList[0]->json = R"({"value":"five"})";
    SimpleIntSave* coins = nullptr;
    EXPECT_NO_THROW(coins = SaveController::GetSaveObject<SimpleIntSave>("coins"));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot be read"));
    // The damage stays within one record: its neighbour still gives the 6 that was saved.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("gems")->Value(), 6);
}

// The record's defaults replace its text at the next save: the file that
// held the text is copied aside first.
TEST_F(SaveControllerTest, AFileWithARecordThatCannotBeReadIsCopiedAsideOnce) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(5);
    SaveController::GetSaveObject<SimpleIntSave>("gems")->SetValue(6);
    SaveController::Save(true);
    Restart();
    // Neither record has been looked up since the restart, so the save below writes these texts as
    // they stand. The result is a file that loads as a whole but holds two records that cannot be
    // parsed.
    SaveController::globalSave()->saveObjectsList[0]->json = R"({"value":"five"})";
    SaveController::globalSave()->saveObjectsList[1]->json = R"({"value":"six"})";
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    const std::vector<std::uint8_t> damaged = ReadFile(SavePath());
    Restart();
    // Each of these two lookups fails on its own text. The first has to make the copy and the
    // second has to find that this load already has one.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 0);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("gems")->Value(), 0);
    const auto copies = UnreadableCopies(dataDir);
    ASSERT_EQ(copies.size(), 1u) << "one copy for the load, however many records fail";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "; the save file is kept as " + copies[0].string() + "."));
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    // The file now holds the two defaults, so the copy is the only place where the unparsed texts
    // survive.
    EXPECT_NE(ReadFile(SavePath()), damaged);
    EXPECT_EQ(ReadFile(copies[0]), damaged);
}

// The field is a 32-bit int with 2147483647 as its largest value, so 99999999999 becomes that.
// Falling back to the default 0, as for text that does not parse, would lose more of the player's
// progress than the clamp does.
TEST_F(SaveControllerTest, ANumberBeyondItsFieldIsClampedWithAWarningAndTheRecordKept) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(5);
    SaveController::Save(true);
    Restart();
    SaveController::globalSave()->saveObjectsList[0]->json = R"({"value":99999999999})";
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 2147483647);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warning,
                      "[Save Controller]: The record with hash " + std::to_string(KeyHash::Of("coins")) +
                          ": member \"value\" holds 99999999999, beyond what it can hold; read as 2147483647."));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "cannot be read"));
}

TEST_F(SaveControllerTest, SavesOnlyWhenForcedOrMarked) {
    SaveController::Initialise(false);
    // Nothing is marked and nothing is forced, so this call must not even create the file.
    SaveController::Save(false);
    SaveController::WaitForPendingWrites();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false);
    SaveController::WaitForPendingWrites();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    // The mark is read after the wait, when the write's outcome is known; a mark left standing
    // would make each later Save(false) write again.
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(SaveControllerTest, AutoSaveWaitsThirtySecondsOfGameTimeAndStandsStillAtTimeScaleZero) {
    SaveController::Initialise(true);
    SaveController::MarkAsSaveIsRequired();
    engine::Time::setTimeScale(0.0f);
    // 400 steps of 0.1 s pass the thirty-second limit in real time, yet add nothing to game time.
    StepSeconds(40.0f, 0.1f);
    SaveController::WaitForPendingWrites();
    EXPECT_FALSE(log->Contains("[Save Controller]: Game is saved!"));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // Losing focus still saves while the clock is frozen.
    engine::Application::SimulateFocusChange(false);
    // The focus change is followed by a frame, so that the store gets its turn to act on it before
    // the file is checked.
    Step();
    SaveController::WaitForPendingWrites();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(SaveController::IsSaveRequired());

    engine::Time::setTimeScale(1.0f);
    SaveController::MarkAsSaveIsRequired();
    // The 40 frozen seconds must not count here, or the save would come during these 29. The 1.5 s
    // after them bring the total to about 30.5, which leaves room for the rounding of 0.1 s steps.
    StepSeconds(29.0f, 0.1f);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    StepSeconds(1.5f, 0.1f);
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(SaveControllerTest, FocusLossWithoutChangesWritesNothing) {
    SaveController::Initialise(false);
    // Both directions of the focus change are tried with no mark set; losing focus saves only when
    // there is something to save.
    engine::Application::SimulateFocusChange(false);
    Step();
    engine::Application::SimulateFocusChange(true);
    Step();
    SaveController::WaitForPendingWrites();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveControllerTest, TheReceiverIsOneHiddenObjectKeptAcrossLoads) {
    SaveController::Initialise(true);
    // The second call comes without a Reset, so it has to find the existing receiver; two of them
    // would handle each frame and focus change twice.
    SaveController::Initialise(true);
    // Find matches the exact text, so the spelling here has to stay the same as the name the store
    // gives its object.
    engine::GameObject* holder = engine::GameObject::Find("[SAVE CALLBACK RECIEVER]");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->scene(), engine->persistentScene());
    EXPECT_EQ(engine->FindObjectsOfType<SaveController::SaveCallbackReceiver>().size(), 1u);
}

TEST_F(SaveControllerTest, UnreadableFilesLogAnErrorAndStartFresh) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(5);
    SaveController::Save(true);
    // Without this wait the bytes taken as good might be missing or partial, and a late write
    // could replace the bad files planted below.
    SaveController::WaitForPendingWrites();
    const std::vector<std::uint8_t> good = ReadFile(SavePath());
    ASSERT_GT(good.size(), 100u);

    std::vector<std::vector<std::uint8_t>> bad = {{}, {'h', 'e', 'l', 'l', 'o'}};
    // Prefixes of 1, 8, 15 bytes and so on stop short of the full length, so no good file slips
    // in. With more than 100 bytes there are at least 15 of them, cutting the graph at many
    // different places.
    for (size_t cut = 1; cut < good.size(); cut += 7) bad.emplace_back(good.begin(), good.begin() + cut);
    std::vector<std::uint8_t> foreignRoot = good;
    // Rename the root class (same length) so the graph is valid but not ours.
    const std::string name = "Veltrane.GlobalSave";
    // Offset 9 is the G after "Veltrane.", so the root becomes Veltrane.XlobalSave. The ASSERT
    // keeps the write below from going through the end iterator when the name is not found.
    auto at = std::search(foreignRoot.begin(), foreignRoot.end(), name.begin(), name.end());
    ASSERT_NE(at, foreignRoot.end());
    *(at + 9) = 'X';
    bad.push_back(foreignRoot);

    for (const auto& bytes : bad) {
        WriteFile(SavePath(), bytes);
        // Cleared for each file, or the error of the first one would satisfy the check for all
        // that follow.
        log->Clear();
        Restart();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Save Controller]: The save file cannot be read"))
            << bytes.size() << " bytes";
        EXPECT_TRUE(SaveController::IsSaveLoaded());
        EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 0);
    }
    // The next save overwrites the bad file with a good one.
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(8);
    SaveController::Save(true);
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 8);
}

TEST_F(SaveControllerTest, AnUnreadableFileIsMovedAsideBeforeTheFreshStartCanReplaceIt) {
    // The names of the copies come from this clock: 4 January 2027 at 17:00 UTC gives the stamp
    // 20270104T170000Z.
    engine::Clock::SetFixedUtc(std::chrono::sys_days{std::chrono::January / 4 / 2027} + std::chrono::hours(17));
    const std::vector<std::uint8_t> damaged = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 'x'};
    WriteFile(SavePath(), damaged);
    SaveController::Initialise(false);
    const auto copies = UnreadableCopies(dataDir);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].filename(), "save.unreadable-20270104T170000Z");
    EXPECT_EQ(ReadFile(copies[0]), damaged);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "; it is kept as " + copies[0].string() + "; starting a new save."));
    // The whole file is moved here, not copied as for a single bad record, so its old place is
    // empty until the next save.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // The fresh game's save goes where the damaged one was; the copy stays.
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(2);
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(ReadFile(UnreadableCopies(dataDir)[0]), damaged);

    // More damaged files in the same second and later: the newest three are kept.
    for (int i = 0; i < 4; ++i) {
        WriteFile(SavePath(), {static_cast<std::uint8_t>('a' + i)});
        // The clock moves before the restart that stamps the copy, so "d" is filed under 18:00.
        // The files "a" to "c" share the second of the first damaged file and need distinct names
        // that still sort in the order they were made.
        if (i == 3) engine::Clock::Advance(std::chrono::hours(1));
        Restart();
    }
    const auto kept = UnreadableCopies(dataDir);
    ASSERT_EQ(kept.size(), 3u);
    // Five copies were made in all: the first damaged file, then a, b, c and d. Keeping the newest
    // three drops the first two.
    EXPECT_EQ(ReadFile(kept[0]), std::vector<std::uint8_t>{'b'});
    EXPECT_EQ(ReadFile(kept[1]), std::vector<std::uint8_t>{'c'});
    EXPECT_EQ(kept[2].filename(), "save.unreadable-20270104T180000Z");
    EXPECT_EQ(ReadFile(kept[2]), std::vector<std::uint8_t>{'d'});

    // A file far larger than any save is not read at all, and kept as well.
    WriteFile(SavePath(), {});
    // One byte over the limit is the smallest size to be refused. Growing the file in place spares
    // the test from building that much data in memory.
    std::filesystem::resize_file(SavePath(), DefaultSaveWrapper::kMaxFileBytes + 1);
    log->Clear();
    Restart();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "bytes, more than a save file can be"));
    EXPECT_EQ(std::filesystem::file_size(UnreadableCopies(dataDir).back()), DefaultSaveWrapper::kMaxFileBytes + 1);

    // A missing file is a silent fresh start that moves nothing.
    std::filesystem::remove(SavePath());
    log->Clear();
    Restart();
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "[Save Controller]"));
    // The oversized copy pushed out the oldest of the three, and the load without a file neither
    // added nor removed one.
    EXPECT_EQ(UnreadableCopies(dataDir).size(), 3u);
}

TEST_F(SaveControllerTest, TheSaveFilesPathsReachTheLogEscaped) {
    // A data folder whose name would start a forged line of its own.
    const std::filesystem::path folder = dataDir / "x\n[error] forged\x1b[2J";
    std::filesystem::create_directories(folder);
    // The store now works in the new folder while SavePath() still names the file in dataDir, so
    // the lines below build their paths from the folder.
    engine::Application::SetDataPath(folder);
    WriteFile(folder / "save", {0x00, 0x01, 'x'});
    SaveController::Initialise(false);
    // Makes sure that the path was really logged; otherwise the loop below could pass without
    // having seen it.
    ASSERT_TRUE(log->Contains(engine::LogLevel::Error, "; it is kept as "));
    for (const engine::LogEntry& entry : log->Entries()) {
        EXPECT_EQ(entry.message.find('\n'), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find('\x1b'), std::string::npos) << entry.message;
    }
    EXPECT_EQ(UnreadableCopies(folder).size(), 1u);
}

TEST_F(SaveControllerTest, AFailedWriteIsLoggedAndRetriedAndKeepsTheOldFile) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(1);
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    const std::vector<std::uint8_t> before = ReadFile(SavePath());

    // A folder where the temporary file goes makes the next write fail.
    std::filesystem::create_directory(dataDir / "save.tmp");
    // The value 2 exists only in memory until the retry succeeds; the final Restart proves that
    // the retry wrote it.
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(2);
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false);
    SaveController::WaitForPendingWrites();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[Save Controller]: Game is saved!"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Save Controller]: The save file could not be written"));
    EXPECT_TRUE(SaveController::IsSaveRequired()) << "the next save must retry";
    EXPECT_EQ(ReadFile(SavePath()), before) << "the previous save stays whole";

    std::filesystem::remove(dataDir / "save.tmp");
    // Nothing marks the store again here. Save(false) writes only because the failed write left
    // the mark standing.
    SaveController::Save(false);
    SaveController::WaitForPendingWrites();
    EXPECT_FALSE(SaveController::IsSaveRequired());
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 2);
}

TEST_F(SaveControllerTest, AWriteNeverGoesThroughALinkPlantedAtTheTemporaryName) {
    const std::filesystem::path victim = dataDir / "victim";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // link to it is made.
    std::ofstream(victim) << "keep me";
    std::filesystem::create_symlink(victim, dataDir / "save.tmp");
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(3);
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(ReadFile(victim), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    // symlink_status looks at the link itself, where a plain exists would follow it to the victim
    // and answer for that file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dataDir / "save.tmp")));
    // The planted link is not treated as a failure: the save goes through, and the value is read
    // back below.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "[Save Controller]"));
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 3);
}

TEST_F(SaveControllerTest, AFolderInThePlaceOfTheSaveIsReportedAndLeftAlone) {
    std::filesystem::create_directory(SavePath());
    // With a file inside, the folder cannot be replaced by a rename or removed as an empty one, so
    // the write has to fail.
    std::ofstream(SavePath() / "inside") << "not ours";
    SaveController::Initialise(false);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "The save file cannot be read"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is not a regular file"));
    // A load that fails still ends with a usable store of defaults, so the game can go on even
    // though it cannot save.
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(4);
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Save Controller]: The save file could not be written"));
    EXPECT_TRUE(std::filesystem::exists(SavePath() / "inside"));
}

TEST_F(SaveControllerTest, ManySavesInARowLeaveOneWholeFile) {
    SaveController::Initialise(false);
    auto* coins = SaveController::GetSaveObject<SimpleIntSave>("coins");
    for (int i = 1; i <= 50; ++i) {
        coins->SetValue(i);
        // The saves are not awaited one by one, so later ones may be asked for while an earlier
        // write is still pending. The last must win, and the folder must hold neither a temporary
        // file nor a copy put aside.
        SaveController::Save(true);
    }
    SaveController::WaitForPendingWrites();
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dataDir)) files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<std::filesystem::path>{"save"});
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 50);
}

TEST_F(SaveControllerTest, PlayTimeAndExitTimeAreKept) {
    // The third argument is the time at which this run starts, so UpdateTime(25) gives 25 - 10 =
    // 15 seconds of play.
    SaveController::Initialise(false, false, 10.0f);
    SaveController::UpdateTime(25.0f);
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 15.0f);
    // The clock is fixed before Save, which takes the exit time, and stands still through the
    // Restart, so Now() below is still that moment.
    engine::Clock::SetFixedUtc(engine::Clock::TimePoint(std::chrono::seconds(1'700'000'000)));
    SaveController::Save(true);
    Restart();
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 15.0f);
    EXPECT_EQ(SaveController::LastExitTime(), engine::Clock::Now());
}

TEST_F(SaveControllerTest, OnSaveLoadedIsRaisedByALoadButNotByAClearStart) {
    int raised = 0;
    SaveController::AddOnSaveLoaded([&] { ++raised; });
    SaveController::Initialise(false, true);
    EXPECT_TRUE(log->Contains("[Save Controller]: Created clear save!"));
    EXPECT_EQ(raised, 0);
    // Reset also drops the handlers: the counter is added once more below, and had the first one
    // stayed, the load would raise it to 2.
    SaveController::Reset();
    SaveController::AddOnSaveLoaded([&] { ++raised; });
    SaveController::Initialise(false);
    EXPECT_EQ(raised, 1);
}

// The game build keeps the preset operations empty: a player's save and the
// live records stay as they are, and no presets folder appears.
TEST_F(SaveControllerTest, SavePresetsDoNothingInTheGameBuild) {
    SaveController::Initialise(false);
    SimpleIntSave* level = SaveController::GetSaveObject<SimpleIntSave>("level");
    level->SetValue(3);
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    const std::vector<std::uint8_t> saved = ReadFile(SavePath());

    // The live value 4 now differs from the 3 in the file, so an operation that wrote the store or
    // loaded a preset would show up in one of the checks below.
    level->SetValue(4);
    SavePresets::CreateSave("start");
    SavePresets::LoadSave("start");
    SavePresets::LoadSave("../save");
    SaveController::WaitForPendingWrites();

    EXPECT_EQ(ReadFile(SavePath()), saved);
    EXPECT_FALSE(std::filesystem::exists(dataDir / SavePresets::kFolderName));
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("level"), level);
    EXPECT_EQ(level->Value(), 4);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// A preset is written in the presets folder of the data folder under a plain
// file name; a name that would point anywhere else is refused, so nothing it
// says can write beside the data folder or over the player's save.
TEST_F(SaveControllerTest, APresetIsWrittenInThePresetsFolderUnderAPlainFileNameOnly) {
    namespace fs = std::filesystem;
    SaveController::Initialise(false);
    SaveController::GetSaveObject<SimpleIntSave>("level")->SetValue(3);
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    const std::vector<std::uint8_t> saved = ReadFile(SavePath());

    // Called on the store directly, because the SavePresets functions in front of it do nothing in
    // this build.
    SaveController::PresetsSave("start");
    const fs::path folder = dataDir / SavePresets::kFolderName;
    ASSERT_TRUE(fs::is_regular_file(folder / "start"));
    EXPECT_EQ(ReadFile(folder / "start"), saved) << "the store as it stands";

    const fs::path beside = dataDir.string() + "-beside";
    // The names cover the empty name, the dot names, climbing out of the folder, an absolute path,
    // both kinds of separator, a control character and one byte too many. An absolute path needs
    // its own refusal because the path operator / lets it replace the folder on its left.
    const std::string refused[] = {
        "",
        ".",
        "..",
        "../" + beside.filename().string(),
        "../save",
        beside.string(),
        "sub/start",
        "sub\\start",
        "line\nbreak",
        std::string(SavePresets::kMaxNameBytes + 1, 'n'),
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        log->Clear();
        SaveController::PresetsSave(name);
        SaveController::WaitForPendingWrites();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "a save preset's name must be a plain file name"));
        EXPECT_FALSE(fs::exists(beside));
        EXPECT_EQ(ReadFile(SavePath()), saved);
        // Only "start" is in the folder, so a refused name left no partial or renamed file behind
        // either.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        if (name.find('\n') != std::string::npos) {
            EXPECT_TRUE(log->Contains("not 'line\\x0abreak'")) << "the name is logged escaped";
        }
    }
    // The limit itself is still allowed; only the name one byte longer, in the list above, is
    // refused.
    EXPECT_TRUE(SavePresets::IsPlainFileName(std::string(SavePresets::kMaxNameBytes, 'n')));

    // A presets folder that is a link elsewhere is not written through.
    fs::remove_all(folder);
    fs::create_directory(beside);
    fs::create_directory_symlink(beside, folder);
    log->Clear();
    SaveController::PresetsSave("start");
    SaveController::WaitForPendingWrites();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is not a folder of its own"));
    EXPECT_TRUE(fs::is_empty(beside));
    // This folder lies next to dataDir and not inside it, so the test removes it itself.
    fs::remove_all(beside);
}

}  // namespace
