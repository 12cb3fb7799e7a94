// The example scripts shipped with the game, as the README runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/InputScript.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptsTest, EveryShippedScriptReadsWithoutABadLine) {
    const fs::path folder = fs::path(VELTRANE_SOURCE_DIR) / "content" / "scripts";
    // The README's examples and the demo road, at least.
    ASSERT_TRUE(fs::exists(folder / "walk.txt"));
    ASSERT_TRUE(fs::exists(folder / "main-road.txt"));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        engine::LogCapture log(false);
        const std::optional<app::InputScript> script = app::InputScript::Load(entry.path());
        ASSERT_TRUE(script.has_value());
        EXPECT_GT(script->actionCount(), 0u);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

}  // namespace
