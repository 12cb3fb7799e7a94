/*
 * Runs the store of integer preferences against a real folder and checks what it reads, holds in
 * memory, writes and logs. A typical test sets values or writes prefs.json itself, saves, drops
 * the in-memory copy with Restart and reads again, so the values then come from the file. The file
 * is read on first use, so the data path, the fixed clock and the log capture have to be in place
 * before the first query. A file that cannot be used is moved aside, while one that is readable in
 * part is copied just before a save would drop the rest.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "tests/fixtures/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty data folder, removed afterwards.
class PreferencesTest : public ::testing::Test {
protected:
    // The reset comes first, so that state left by an earlier test is gone before the path is set
    // to this test's folder.
    void SetUp() override {
        ResetRegistry::ResetAll();
        Application::SetDataPath(folder_);
    }
    // This runs before the members are destroyed, so the folder still exists while the state is
    // reset.
    void TearDown() override { ResetRegistry::ResetAll(); }

    fs::path File() const { return folder_ / "prefs.json"; }

    // The stream closes on return, so the text is on disk before the store reads it. Binary mode
    // keeps the bytes as given.
    void WriteFile(const std::string& text) const {
        std::ofstream out(File(), std::ios::binary);
        out << text;
    }

    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The directory iterator gives no fixed order, so a test that expects several names has to
    // sort them first.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename());
        return names;
    }

    // Forget the in-memory copy, as a fresh process would.
    static void Restart() { Preferences::Reset(); }

    // Declared before `folder_`, which is initialised from it; members are set up in the order of
    // their declaration.
    testing_support::TemporaryFolder temporary{"prefs-test"};
    const fs::path folder_ = temporary.path();
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFile) {
    // Quotes and a backslash need escaping in JSON, and the bytes above 0x7F must come back
    // unchanged.
    const std::string unicodeKey = "r\xC3\xA9glages/\xE2\x9C\x93 \"quoted\"\\";
    Preferences::SetInt("volume", 7);
    Preferences::SetInt("lowest", std::numeric_limits<int>::min());
    Preferences::SetInt("highest", std::numeric_limits<int>::max());
    Preferences::SetInt(unicodeKey, -3);
    Preferences::SetInt("", 1);
    // Setting a key again replaces its value, so 8 and not 7 is expected after the restart.
    Preferences::SetInt("volume", 8);
    ASSERT_TRUE(Preferences::Save());

    Restart();
    EXPECT_EQ(Preferences::GetInt("volume"), 8);
    EXPECT_EQ(Preferences::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetInt("highest"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::GetInt(unicodeKey), -3);
    EXPECT_TRUE(Preferences::HasKey(""));
    EXPECT_FALSE(Preferences::HasKey("missing"));
    EXPECT_EQ(Preferences::GetInt("missing", 42), 42);
}

TEST_F(PreferencesTest, ChangesStayInMemoryUntilSave) {
    Preferences::SetInt("level", 3);
    ASSERT_TRUE(Preferences::Save());
    // The file holds 3 at this point. The 4, the deletion and the coins are not saved, so the
    // restart below brings back 3 and no coins.
    Preferences::SetInt("level", 4);
    Preferences::DeleteKey("level");
    Preferences::SetInt("coins", 10);
    EXPECT_FALSE(Preferences::HasKey("level"));

    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_FALSE(Preferences::HasKey("coins"));

    // Deleting everything also acts in memory first, and it takes the save after it to empty the
    // file.
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("level"));
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_FALSE(Preferences::HasKey("level"));
}

TEST_F(PreferencesTest, SaveBeforeAnyReadKeepsWhatTheFileHeld) {
    WriteFile(R"({"best": 12})");
    // No query comes before this, so setting a value has to load the file as well. Otherwise the
    // save would write "runs" alone and lose "best".
    Preferences::SetInt("runs", 2);
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("best"), 12);
    EXPECT_EQ(Preferences::GetInt("runs"), 2);
}

TEST_F(PreferencesTest, SaveLeavesOnlyTheFinalFile) {
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    // The first save creates the file, while this one has to replace a file that is already there.
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, SaveNeverWritesThroughWhatSitsAtTheTemporaryName) {
    // A link planted at the temporary's name, and a stale temporary left by a crash.
    const fs::path victim = folder_ / "victim";
    std::ofstream(victim) << "keep me";
    // The link goes first. By the second round prefs.json exists, so the stale temporary is met
    // while replacing a file.
    for (bool planted : {true, false}) {
        SCOPED_TRACE(planted ? "a planted link" : "a stale temporary");
        if (planted) {
            // A save that opened this name for writing would follow the link and overwrite the
            // victim, whose text is checked at the end.
            fs::create_symlink(victim, folder_ / "prefs.json.tmp");
        } else {
            std::ofstream(folder_ / "prefs.json.tmp") << "half written";
        }
        // The value differs between the rounds, so a second save that wrote nothing would show up
        // as a 1.
        Preferences::SetInt("runs", planted ? 1 : 2);
        ASSERT_TRUE(Preferences::Save());
        Restart();
        EXPECT_EQ(Preferences::GetInt("runs"), planted ? 1 : 2);
        // symlink_status looks at the link itself and not at its target, so a link left behind
        // would be noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "prefs.json.tmp")));
        // Had the link been renamed into place, the final name would be a link and not a regular
        // file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    }
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
}

TEST_F(PreferencesTest, SaveIntoAFolderThatCannotExistFailsWithAnError) {
    // This makes prefs.json a regular file, and no folder can be created beneath one, whatever
    // rights the test runs with.
    WriteFile("{}");
    Application::SetDataPath(File() / "nes\nted");  // a folder under a regular file
    LogCapture capture;
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // The line break in the folder name must show in the message as the four characters \x0a, so
    // that it cannot split the log line.
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "[Preferences]: could not create folder " + (File() / "nes\\x0ated").string()));
}

TEST_F(PreferencesTest, SaveCreatesAMissingDataFolder) {
    // Two levels are missing, so the save has to create the parent folder as well.
    Application::SetDataPath(folder_ / "first" / "run");
    Preferences::SetInt("a", 5);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::exists(folder_ / "first" / "run" / "prefs.json"));
}

// Whatever cannot be read as a whole is moved aside before a save could
// replace it: the values start empty, the log says where the file went, and
// the next save neither fails nor touches the moved file. The data folder's
// name holds control characters, which reach the log escaped.
TEST_F(PreferencesTest, AnUnusableFileIsMovedAsideBeforeAnythingCanOverwriteIt) {
    // The fixed clock makes the name of the moved file predictable: 17 hours past midnight gives
    // the T170000Z in it.
    Clock::SetFixedUtc(std::chrono::sys_days{std::chrono::January / 4 / 2027} + std::chrono::hours(17));
    const fs::path parent = folder_ / "da\nta\x1b[1m";
    const std::string shownParent = (folder_ / "da\\x0ata\\x1b[1m").string();
    enum class Kind { Text, Fifo, Folder, Oversized };
    // The deeply nested text is 6 + (1048576 - 8) + 1 = 1048575 bytes long, one below the cap. It
    // therefore gets as far as the parser and must be turned down as bad JSON, not for its size.
    const struct {
        const char* name;
        Kind kind;
        // Used by the Text cases alone; the other kinds build their entry in the switch below.
        std::string text;
        std::string reason;
    } cases[] = {
        {"a FIFO (a blocking read would wait for ever)", Kind::Fifo, "", "it is not a regular file"},
        {"a folder", Kind::Folder, "", "it is a folder"},
        {"over the cap", Kind::Oversized, "", "it is larger than 1 MiB"},
        {"garbage", Kind::Text, "not json at all", "it is not valid JSON"},
        {"cut short", Kind::Text, "{\"volume\": 7", "it is not valid JSON"},
        {"empty", Kind::Text, "", "it is not valid JSON"},
        {"trailing text", Kind::Text, "{\"a\": 1} trailing", "it is not valid JSON"},
        {"invalid UTF-8", Kind::Text, "{\"bad\xFF\": 1}", "it is not valid JSON"},
        {"an array", Kind::Text, "[1, 2, 3]", "it does not hold a JSON object"},
        {"a number", Kind::Text, "42", "it does not hold a JSON object"},
        {"nested a million deep", Kind::Text, "{\"a\": " + std::string(1024 * 1024 - 8, '[') + "}",
         "it is not valid JSON"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a folder of its own. In a shared one, the fixed time would give equal
        // names and the later files would get a number at the end.
        const std::string caseName = "case-" + std::to_string(++n);
        const fs::path data = parent / caseName;
        const fs::path file = data / "prefs.json";
        fs::create_directories(data);
        switch (c.kind) {
        case Kind::Text:
            std::ofstream(file, std::ios::binary) << c.text;
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            break;
        case Kind::Folder:
            fs::create_directory(file);
            // A file inside shows later that the folder was moved with its contents.
            std::ofstream(file / "inside") << "kept";
            break;
        case Kind::Oversized:
            std::ofstream(file, std::ios::binary) << R"({"volume": 7})";
            // Growing the file to 1048577 bytes puts it one byte over the cap, though it starts
            // with a readable value.
            fs::resize_file(file, 1024 * 1024 + 1);
            break;
        }
        Application::SetDataPath(data);
        LogCapture capture;
        // This first query reads the file and moves it aside. The second one finds the store
        // already loaded, which is why just one error is expected for both.
        EXPECT_FALSE(Preferences::HasKey("volume"));
        EXPECT_FALSE(Preferences::HasKey("a"));
        const fs::path aside = data / "prefs.json.unreadable-20270104T170000Z";
        const std::string shownFile = shownParent + "/" + caseName + "/prefs.json";
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                     "[Preferences]: cannot read " + shownFile + " (" + c.reason + "); it is kept as " +
                                         shownFile + ".unreadable-20270104T170000Z; starting empty"));
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // fail the comparison.
        for (const LogEntry& entry : capture.Entries())
            for (char ch : entry.message) ASSERT_GE(static_cast<unsigned char>(ch), 0x20) << entry.message;
        // The old name must be free again: the file is moved, not copied, so the save below has
        // nothing in its way.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));

        Preferences::SetInt("volume", 3);
        ASSERT_TRUE(Preferences::Save());
        Restart();
        EXPECT_EQ(Preferences::GetInt("volume"), 3);
        // The same capture has been running since before the first read, so the count stays at 1
        // only if reading the new file adds no error.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "the new file reads cleanly";
        switch (c.kind) {
        case Kind::Text: {
            std::ifstream in(aside, std::ios::binary);
            // Byte for byte the same text, so neither the move nor the later save changed it.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
            break;
        }
        case Kind::Fifo:
            EXPECT_TRUE(fs::is_fifo(aside));
            break;
        case Kind::Folder:
            EXPECT_TRUE(fs::exists(aside / "inside"));
            break;
        case Kind::Oversized:
            EXPECT_EQ(fs::file_size(aside), 1024u * 1024u + 1u);
            break;
        }
    }
}

TEST_F(PreferencesTest, OnlyTheNewestThreeUnusableFilesAreKept) {
    LogCapture quiet;
    Clock::SetFixedUtc(std::chrono::sys_days{std::chrono::January / 4 / 2027} + std::chrono::hours(17));
    // Four unusable files arrive at the same fixed time and are named without a number, then with
    // -2, -3 and -4. The fourth pushes out the oldest, the one without a number.
    for (char c : std::string("abcd")) {
        WriteFile(std::string(1, c));
        // Without this the store would keep its loaded state and not look at the new file.
        Restart();
        EXPECT_FALSE(Preferences::HasKey("a"));
    }
    std::vector<std::string> names = FolderEntries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"prefs.json.unreadable-20270104T170000Z-2",
                                        "prefs.json.unreadable-20270104T170000Z-3",
                                        "prefs.json.unreadable-20270104T170000Z-4"}));
    // After sorting, the last name ends in -4. It must hold "d", the last text written, which
    // shows that the numbers follow the order of arrival.
    std::ifstream in(folder_ / names.back());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "d");
}

// Entries of another type are skipped and the readable ones kept; the file
// is copied aside once, before the first save that drops the skipped ones.
TEST_F(PreferencesTest, EntriesWithoutAnIntegerValueAreSkippedAndKeptInACopyBeforeTheNextSave) {
    Clock::SetFixedUtc(std::chrono::sys_days{std::chrono::January / 4 / 2027} + std::chrono::hours(17));
    // The integers probe the limits of a 32-bit int: "tiny" is one below the lowest value and is
    // skipped, "neg" is exactly the lowest and is kept. "huge" would turn into 0 if its upper bits
    // were simply cut off.
    const std::string text = R"({"ok": 5, "text": "5", "fraction": 1.5, "flag": true, "none": null,
                  "list": [1], "huge": 4294967296, "tiny": -2147483649, "neg": -2147483648})";
    WriteFile(text);
    LogCapture capture;
    EXPECT_EQ(Preferences::GetInt("ok"), 5);
    EXPECT_EQ(Preferences::GetInt("neg"), std::numeric_limits<int>::min());
    for (const char* key : {"text", "fraction", "flag", "none", "list", "huge", "tiny"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // The keys are listed in alphabetical order, not in that of the file, and only the first five
    // are named. "text" and "tiny" fall under the dots.
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "skipped 7 entries without an integer value in " + File().string() +
                                     " ('flag', 'fraction', 'huge', 'list', 'none', ...)"));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"}) << "reading alone copies nothing";

    Preferences::SetInt("runs", 1);
    ASSERT_TRUE(Preferences::Save());
    const fs::path copy = folder_ / "prefs.json.unreadable-20270104T170000Z";
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[Preferences]: " + File().string() + " is kept as " + copy.string() +
                                     " before the save drops the entries it could not read"));
    // The copy holds the original text with the skipped entries, which the saved file no longer
    // has.
    std::ifstream in(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    // The skipped entries were already copied by the first save, so the folder stays at two files.
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(FolderEntries().size(), 2u) << "one copy per read";

    Restart();
    EXPECT_EQ(Preferences::GetInt("ok"), 5);
    EXPECT_EQ(Preferences::GetInt("runs"), 1);
    // The saved file holds only integers now, so reading it again adds no error.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(PreferencesTest, KeysOfSkippedEntriesReachTheLogEscaped) {
    // The file holds JSON escapes, which the parser turns into a real escape character and line
    // break. The log has to escape them anew, in its own \x form.
    WriteFile("{\"red\\u001b[31m\\nline\": \"x\"}");
    LogCapture capture;
    EXPECT_FALSE(Preferences::HasKey("anything"));
    EXPECT_TRUE(capture.Contains(
        LogLevel::Error,
        "skipped 1 entry without an integer value in " + File().string() + " ('red\\x1b[31m\\x0aline')"));
}

TEST_F(PreferencesTest, ChangingTheDataPathReadsTheOtherFolder) {
    Preferences::SetInt("where", 1);
    // Saved before the path changes, since the value has to be found in this folder again at the
    // end.
    ASSERT_TRUE(Preferences::Save());

    const fs::path other = folder_ / "other";
    fs::create_directory(other);
    {
        // The inner block closes the stream, so the text is written out before the store reads it.
        std::ofstream out(other / "prefs.json");
        out << R"({"where": 2})";
    }
    // There is no Restart here: the change of path alone must make the store drop its values and
    // read the other file.
    Application::SetDataPath(other);
    EXPECT_EQ(Preferences::GetInt("where"), 2);
    Application::SetDataPath(folder_);
    EXPECT_EQ(Preferences::GetInt("where"), 1);
}

TEST_F(PreferencesTest, KeyThatIsNotUtf8IsRefused) {
    LogCapture capture;
    // The byte 0xC3 opens a two-byte UTF-8 sequence that is never completed. Such a key is refused
    // with an error when it is set.
    Preferences::SetInt("bad\xC3", 1);
    EXPECT_FALSE(Preferences::HasKey("bad\xC3"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    Preferences::SetInt("good", 1);
    // The refused key leaves nothing behind that could make a later save fail.
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(PreferencesTest, MissingFileIsEmptyWithoutComplaint) {
    LogCapture capture;
    EXPECT_FALSE(Preferences::HasKey("anything"));
    EXPECT_EQ(Preferences::GetInt("anything", -1), -1);
    // This covers entries of every level: a missing file is the normal state of a first run and
    // not worth a warning.
    EXPECT_EQ(capture.Entries().size(), 0u);
    // Queries alone must not create the file.
    EXPECT_TRUE(FolderEntries().empty());
}

}  // namespace
}  // namespace engine
