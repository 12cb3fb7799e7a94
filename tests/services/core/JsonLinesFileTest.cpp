/*
 * Checks a file that takes JSON objects and writes each as one line, and what it logs when the
 * file cannot be created. Every test gets a fresh temporary data folder, set as the application's
 * data path before the file object is made. The folder's name holds control characters, so a path
 * logged raw would show up.
 */
#include "services/core/JsonLinesFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "tests/fixtures/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

class JsonLinesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetRegistry::ResetAll();
        // A data folder whose name could forge a line of its own in the log.
        dataDir = root / "da\nta [error] \x1b[2J";
        shownDataDir = (root / "da\\x0ata [error] \\x1b[2J").string();
        fs::create_directory(dataDir);
        engine::Application::SetDataPath(dataDir);
    }
    void TearDown() override { engine::ResetRegistry::ResetAll(); }

    testing_support::TemporaryFolder temporary{"json-lines-test"};
    // Declared after temporary because members are initialised in order and this one reads its
    // path.
    const fs::path root = temporary.path();
    fs::path dataDir;
    std::string shownDataDir;
};

TEST_F(JsonLinesFileTest, LinesGoToTheFileOneObjectALine) {
    services::JsonLinesFile file("reports.jsonl");
    file.Append({{"event", "a"}});
    file.Append({{"event", "b"}, {"n", 2}});
    std::ifstream in(dataDir / "reports.jsonl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"event\":\"a\"}\n{\"event\":\"b\",\"n\":2}\n");
}

TEST_F(JsonLinesFileTest, AFileThatCannotBeMadeIsLoggedOnceWithItsPathEscaped) {
    // A folder with something in it takes the file's name, so the file cannot be created there.
    fs::create_directory(dataDir / "reports.jsonl");
    std::ofstream(dataDir / "reports.jsonl" / "inside") << "x";
    engine::LogCapture capture;
    services::JsonLinesFile file("reports.jsonl");
    file.Append({{"event", "a"}});
    file.Append({{"event", "b"}});
    // Two appends fail but only the first may warn.
    ASSERT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "Report file: could not create " + shownDataDir + "/reports.jsonl: File exists"));
    // The cast matters where char is signed: bytes above 0x7f would otherwise compare as negative
    // and fail.
    for (const engine::LogEntry& entry : capture.Entries())
        for (char c : entry.message) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << entry.message;
}

}  // namespace
