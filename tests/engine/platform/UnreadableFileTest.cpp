/*
 * Sets files aside under a pinned clock and checks the names they get, which of them survive
 * pruning, and what is reported when there is nothing to set aside. Each test works in its own
 * temporary folder and judges the result by listing that folder and reading files back. The clock
 * is fixed before each test because the expected names contain the time.
 */
#include "engine/platform/UnreadableFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Clock.h"
#include "tests/fixtures/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class UnreadableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRegistry::ResetAll();
        // 17:00 UTC on 4 January 2027 appears in the names as 20270104T170000Z.
        Clock::SetFixedUtc(std::chrono::sys_days{std::chrono::January / 4 / 2027} + std::chrono::hours(17));
    }
    void TearDown() override { ResetRegistry::ResetAll(); }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        // A directory iterator promises no order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing_support::TemporaryFolder temporary{"unreadable-file-test"};
    // Built from the temporary folder, which must therefore be declared first.
    const fs::path folder = temporary.path();
};

// The newest `keep` files set aside stay, counted by their stamp and then by
// the number a second one within the same second gets; a folder set aside is
// never counted, so nothing inside it is ever removed.
TEST_F(UnreadableFileTest, SetAsideFilesAreDatedNumberedAndPrunedToTheNewest) {
    const fs::path file = folder / "data";
    // The folder is moved first and takes the unnumbered name, so the files that follow in the
    // same second have to be numbered.
    fs::create_directory(file);
    std::ofstream(file / "inside") << "kept";
    std::string error;
    ASSERT_EQ(UnreadableFile::SetAside(file, UnreadableFile::Aside::Move, 2, error),
              folder / "data.unreadable-20270104T170000Z");

    // The files become -2, -3 and -4. With two to keep, setting "c" aside removes "a" at -2.
    for (const char* text : {"a", "b", "c"}) {
        std::ofstream(file) << text;
        ASSERT_TRUE(UnreadableFile::SetAside(file, UnreadableFile::Aside::Move, 2, error)) << error;
    }
    // The later stamp needs no number, and it makes the copy of "d" the newest, which pushes out
    // "b" at -3.
    Clock::Advance(std::chrono::hours(1));
    std::ofstream(file) << "d";
    const auto copy = UnreadableFile::SetAside(file, UnreadableFile::Aside::Copy, 2, error);
    ASSERT_EQ(copy, folder / "data.unreadable-20270104T180000Z");
    EXPECT_EQ(Read(file), "d") << "a copy leaves the file in place";

    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"data", "data.unreadable-20270104T170000Z",
                                        "data.unreadable-20270104T170000Z-4", "data.unreadable-20270104T180000Z"}));
    EXPECT_EQ(Read(folder / "data.unreadable-20270104T170000Z" / "inside"), "kept");
    EXPECT_EQ(Read(folder / "data.unreadable-20270104T170000Z-4"), "c");
}

TEST_F(UnreadableFileTest, AFileThatCannotBeSetAsideGivesTheReason) {
    std::string error;
    EXPECT_EQ(UnreadableFile::SetAside(folder / "missing", UnreadableFile::Aside::Move, 3, error), std::nullopt);
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_EQ(UnreadableFile::SetAside(folder / "missing", UnreadableFile::Aside::Copy, 3, error), std::nullopt);
    // Only the presence of a reason is checked for a copy, not its wording.
    EXPECT_FALSE(error.empty());
    // A failed attempt leaves no partial or empty file behind.
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace engine
