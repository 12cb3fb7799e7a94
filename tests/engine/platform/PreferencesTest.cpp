/*
 * Covers an integer key-value store that lives in memory and is kept as prefs.json in the
 * application's data folder. A first access loads the file, setters and deletes change the memory
 * copy, and Save writes it back. Restart drops the memory copy, so a check after it reads what
 * really reached the disk. The tests also cover damaged files, unwritable folders, a data path
 * that changes midway, and leftovers at the temporary file's name.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty data folder, removed afterwards.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a mutable buffer, and that
        // buffer then holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ResetRegistry::ResetAll();
        // Set after the reset, so that the reset cannot undo the path and send a test to another
        // folder.
        Application::SetDataPath(folder_);
    }
    void TearDown() override {
        ResetRegistry::ResetAll();
        std::error_code ec;
        // The error_code overload reports failure without throwing, so cleanup cannot raise an
        // exception out of TearDown.
        fs::remove_all(folder_, ec);
    }

    fs::path File() const { return folder_ / "prefs.json"; }

    // Binary mode keeps the bytes exactly as given, which the invalid UTF-8 case and the
    // comparison with ReadFile depend on.
    void WriteFile(const std::string& text) const {
        std::ofstream out(File(), std::ios::binary);
        out << text;
    }

    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename());
        return names;
    }

    // Forget the in-memory copy, as a fresh process would.
    static void Restart() { Preferences::Reset(); }

    fs::path folder_;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFile) {
    // Holds two-byte and three-byte UTF-8 sequences plus quotes and a backslash, which JSON has to
    // escape and restore.
    const std::string unicodeKey = "r\xC3\xA9glages/\xE2\x9C\x93 \"quoted\"\\";
    Preferences::SetInt("volume", 7);
    Preferences::SetInt("lowest", std::numeric_limits<int>::min());
    Preferences::SetInt("highest", std::numeric_limits<int>::max());
    Preferences::SetInt(unicodeKey, -3);
    // An empty string is a legal key and has to survive the file like the others.
    Preferences::SetInt("", 1);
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
    Preferences::SetInt("level", 4);
    // The delete hides both the unsaved 4 and the saved 3 in memory, yet the file still says 3,
    // which is what comes back after Restart.
    Preferences::DeleteKey("level");
    Preferences::SetInt("coins", 10);
    EXPECT_FALSE(Preferences::HasKey("level"));

    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_FALSE(Preferences::HasKey("coins"));

    // DeleteAll also works on memory alone; the Save that follows is what removes the key from the
    // file.
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("level"));
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_FALSE(Preferences::HasKey("level"));
}

TEST_F(PreferencesTest, SaveBeforeAnyReadKeepsWhatTheFileHeld) {
    WriteFile(R"({"best": 12})");
    // The setter or Save has to bring in the existing file first; otherwise Save would write just
    // "runs" and lose "best".
    Preferences::SetInt("runs", 2);
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("best"), 12);
    EXPECT_EQ(Preferences::GetInt("runs"), 2);
}

TEST_F(PreferencesTest, SaveLeavesOnlyTheFinalFile) {
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, SaveNeverWritesThroughWhatSitsAtTheTemporaryName) {
    // A link planted at the temporary's name, and a stale temporary left by a crash.
    const fs::path victim = folder_ / "victim";
    // The unnamed stream closes at the end of the statement, so the text is on disk before Save
    // runs.
    std::ofstream(victim) << "keep me";
    for (bool planted : {true, false}) {
        SCOPED_TRACE(planted ? "a planted link" : "a stale temporary");
        if (planted) {
            // A Save that simply opened this name for writing would follow the link and overwrite
            // the victim file.
            fs::create_symlink(victim, folder_ / "prefs.json.tmp");
        } else {
            std::ofstream(folder_ / "prefs.json.tmp") << "half written";
        }
        Preferences::SetInt("runs", planted ? 1 : 2);
        ASSERT_TRUE(Preferences::Save());
        Restart();
        EXPECT_EQ(Preferences::GetInt("runs"), planted ? 1 : 2);
        // symlink_status looks at the link itself. Plain exists would follow it and report a
        // dangling link as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "prefs.json.tmp")));
        // Renaming the planted link into place would also make the temporary name vanish, so the
        // final file must be a regular file and not a link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    }
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
}

TEST_F(PreferencesTest, SaveIntoAFolderThatCannotExistFailsWithAnError) {
    WriteFile("{}");
    Application::SetDataPath(File() / "nested");  // a folder under a regular file
    LogCapture capture;
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Preferences]"));
}

TEST_F(PreferencesTest, SaveCreatesAMissingDataFolder) {
    // Two folder levels are missing, so creating just the last one would not be enough.
    Application::SetDataPath(folder_ / "first" / "run");
    Preferences::SetInt("a", 5);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::exists(folder_ / "first" / "run" / "prefs.json"));
}

TEST_F(PreferencesTest, CorruptOrForeignFileIsLoggedAndReadAsEmpty) {
    const char* contents[] = {
        "{\"volume\": 7",  // cut short
        "not json at all",  //
        "[1, 2, 3]",  // not an object
        "42",  //
        "{\"a\": 1} trailing",  //
        "{\"bad\xFF\": 1}",  // invalid UTF-8
    };
    for (const char* text : contents) {
        WriteFile(text);
        Restart();
        // Created per round, after Restart and before the first lookup, so it counts from zero and
        // sees the load that the lookup triggers. Two lookups still yield one error, so a failed
        // load is not repeated.
        LogCapture capture;
        // The truncated text contains "volume" and the one with trailing text contains "a", so
        // these checks catch a parser that keeps what it read before the error.
        EXPECT_FALSE(Preferences::HasKey("volume")) << text;
        EXPECT_FALSE(Preferences::HasKey("a")) << text;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << text;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Preferences]: ")) << text;
        // Reading never rewrites the file: it stays for inspection until Save.
        EXPECT_EQ(ReadFile(), text);
    }
}

TEST_F(PreferencesTest, EntriesWithoutAnIntegerValueAreSkippedWithOneError) {
    // The range limits are tight: -2147483649 is one below the smallest int and is skipped, while
    // -2147483648 is kept. 4294967296 is 2^32, which a careless narrowing would turn into 0.
    WriteFile(R"({"ok": 5, "text": "5", "fraction": 1.5, "flag": true, "none": null,
                  "list": [1], "huge": 4294967296, "tiny": -2147483649, "neg": -2147483648})");
    LogCapture capture;
    EXPECT_EQ(Preferences::GetInt("ok"), 5);
    EXPECT_EQ(Preferences::GetInt("neg"), std::numeric_limits<int>::min());
    for (const char* key : {"text", "fraction", "flag", "none", "list", "huge", "tiny"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    // The seven bad entries share one message for the load, and looking the keys up adds no more.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "skipped 7 entries"));
}

TEST_F(PreferencesTest, CorruptFileIsOnlyReplacedByAnExplicitSave) {
    WriteFile("garbage");
    Preferences::SetInt("a", 1);
    EXPECT_EQ(ReadFile(), "garbage");
    ASSERT_TRUE(Preferences::Save());
    Restart();
    // Starts after Restart, so it watches just the load of the newly saved file, which must now
    // parse without an error.
    LogCapture capture;
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesTest, ChangingTheDataPathReadsTheOtherFolder) {
    Preferences::SetInt("where", 1);
    ASSERT_TRUE(Preferences::Save());

    const fs::path other = folder_ / "other";
    fs::create_directory(other);
    {
        // The enclosing braces close the stream, so its content is flushed before the path
        // switches.
        std::ofstream out(other / "prefs.json");
        out << R"({"where": 2})";
    }
    // No Restart is needed: the path change alone makes the next read use the other folder's
    // values, and switching back gives 1 again.
    Application::SetDataPath(other);
    EXPECT_EQ(Preferences::GetInt("where"), 2);
    Application::SetDataPath(folder_);
    EXPECT_EQ(Preferences::GetInt("where"), 1);
}

TEST_F(PreferencesTest, KeyThatIsNotUtf8IsRefused) {
    LogCapture capture;
    // 0xC3 opens a two-byte UTF-8 sequence that is not completed. Refusing the key here keeps it
    // out of the store, so the later Save can still succeed.
    Preferences::SetInt("bad\xC3", 1);
    EXPECT_FALSE(Preferences::HasKey("bad\xC3"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    Preferences::SetInt("good", 1);
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(PreferencesTest, MissingFileIsEmptyWithoutComplaint) {
    LogCapture capture;
    EXPECT_FALSE(Preferences::HasKey("anything"));
    EXPECT_EQ(Preferences::GetInt("anything", -1), -1);
    // A first run without a file is normal, so nothing is logged, and reading must not create the
    // file either.
    EXPECT_EQ(capture.Entries().size(), 0u);
    EXPECT_TRUE(FolderEntries().empty());
}

}  // namespace
}  // namespace engine
