/*
 * Feeds SmallFile::Read one path of each kind and compares outcome, text and error with a table,
 * then checks how SizeText words a byte count. The paths lead into the real file system, mostly to
 * a temporary folder the fixture owns, so the refusals come from real entries and not from a fake.
 */
#include "engine/platform/SmallFile.h"
#include "tests/fixtures/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SmallFileTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) const {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    testing_support::TemporaryFolder temporary{"small-file-test"};
    // Initialised from the member above, so it has to stay declared after it.
    const fs::path folder = temporary.path();
};

// Only a regular file is read; a FIFO (no writer, so a blocking open would
// wait for ever) and a device are refused at once, as is anything past the cap.
TEST_F(SmallFileTest, OnlyARegularFileUpToTheCapIsRead) {
    constexpr std::size_t kCap = 8;
    fs::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    // Eight and nine bytes lie on either side of the cap: the first is read in full, the second is
    // refused with no text at all.
    const fs::path exact = Write("exact", std::string(kCap, 'a'));
    const fs::path over = Write("over", std::string(kCap + 1, 'a'));
    ASSERT_EQ(::symlink(exact.c_str(), (folder / "link").c_str()), 0);
    // A path below a regular file counts as Refused, while Missing is kept for a name that is not
    // there.
    const struct {
        fs::path path;
        SmallFile::Outcome outcome;
        std::string text;
        std::string error;
    } cases[] = {
        {Write("empty", ""), SmallFile::Outcome::Read, "", ""},
        {exact, SmallFile::Outcome::Read, std::string(kCap, 'a'), ""},
        {folder / "link", SmallFile::Outcome::Read, std::string(kCap, 'a'), ""},
        {over, SmallFile::Outcome::Refused, "", "it is larger than 8 bytes"},
        {folder / "missing", SmallFile::Outcome::Missing, "", "No such file or directory"},
        {folder / "folder", SmallFile::Outcome::Refused, "", "it is a folder"},
        {folder / "fifo", SmallFile::Outcome::Refused, "", "it is not a regular file"},
        {"/dev/zero", SmallFile::Outcome::Refused, "", "it is not a regular file"},
        {exact / "below", SmallFile::Outcome::Refused, "", "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const SmallFile::Contents contents = SmallFile::Read(c.path, kCap);
        EXPECT_EQ(contents.outcome, c.outcome);
        EXPECT_EQ(contents.text, c.text);
        EXPECT_EQ(contents.error, c.error);
    }
}

TEST(SmallFileSizeTest, SizesAreNamedInTheLargestWholeUnit) {
    EXPECT_EQ(SmallFile::SizeText(4 * 1024 * 1024), "4 MiB");
    EXPECT_EQ(SmallFile::SizeText(2048), "2 KiB");
    // 1.5 KiB is not a whole number of KiB, so the size stays in bytes.
    EXPECT_EQ(SmallFile::SizeText(1536), "1536 bytes");
    EXPECT_EQ(SmallFile::SizeText(8), "8 bytes");
}

}  // namespace
}  // namespace engine
