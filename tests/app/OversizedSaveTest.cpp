// A save whose stored counts are as large as their records allow: the game
// still counts them, but what it builds from them stays small.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfReader.h"
#include "game/core/save/NrbfWriter.h"
#include "tests/fixtures/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every whole number of the text becomes `value`.
void SetEveryCount(nlohmann::json& node, std::int64_t value) {
    if (node.is_object() || node.is_array()) {
        for (nlohmann::json& member : node) SetEveryCount(member, value);
    } else if (node.is_number_integer()) {
        node = value;
    }
}

class OversizedSaveTest : public testing_support::ProgramFixture {
protected:
    int Run(const std::string& seconds) {
        const fs::path road = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt";
        return RunMain({"--seconds", seconds, "--data-dir", (root / "data").string(), "--input", road.string()});
    }

    void RewriteSave(std::int64_t value) {
        const fs::path path = root / "data" / "save";
        Veltrane::GlobalSave save;
        std::string error;
        ASSERT_TRUE(Veltrane::NrbfReader::Read(ReadBytes(path), save, error)) << error;
        ASSERT_TRUE(save.saveObjects.has_value());
        for (const Veltrane::GlobalSave::Entry& entry : *save.saveObjects) {
            if (!entry->json) continue;
            nlohmann::json text = nlohmann::json::parse(*entry->json);
            SetEveryCount(text, value);
            entry->json = text.dump();
        }
        WriteBytes(path, Veltrane::NrbfWriter::Write(save));
    }

    int LogIndexOf(const std::string& part) const {
        const auto& entries = log->Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].message.find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

// The road played once, then again from its save with every whole number of
// every record set to the same value: the largest a count can hold, the
// smallest, and one beyond what the records hold (read as their largest,
// with a warning). Each run plays to its end; with the wood at its largest
// the fire takes all of it.
TEST_F(OversizedSaveTest, EveryStoredNumberAtTheEdgesOfItsRangePlaysTheRoadToItsEnd) {
    ASSERT_EQ(Run("400"), 0);
    const fs::path save = root / "data" / "save";
    const std::vector<std::uint8_t> played = ReadBytes(save);
    for (const std::int64_t value : {std::int64_t{2147483647}, std::int64_t{-2147483648}, std::int64_t{99999999999}}) {
        SCOPED_TRACE(value);
        WriteBytes(save, played);
        RewriteSave(value);
        log->Clear();
        ASSERT_EQ(Run("400"), 0);
        EXPECT_EQ(value < 0, LogIndexOf("Player wood: 2147483647") < 0);
        EXPECT_EQ(value > 2147483647, LogIndexOf("beyond what it can hold; read as 2147483647") >= 0);
        EXPECT_GE(LogIndexOf("[veltrane]: finished"), 0);
    }
}

}  // namespace
