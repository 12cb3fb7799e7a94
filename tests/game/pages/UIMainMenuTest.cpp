// The main-menu page: play loads the world behind the overlay, once.

#include <gtest/gtest.h>

#include <string>

#include "game/pages/UIMainMenu.h"
#include "tests/game/pages/PagesFixture.h"

using namespace Veltrane;

namespace {

class UIMainMenuTest : public PagesFixture {
protected:
    // Counts log entries, not occurrences, so an entry that holds the text twice adds one.
    int LogCount(const std::string& text) const {
        int count = 0;
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(UIMainMenuTest, PlayPressedTwiceBehindTheOverlayLoadsTheWorldOnce) {
    gameData.useMainMenu = true;
    LoadGame();
    RunSeconds(1.0f);
    UIMainMenu* menu = UIController::GetPage<UIMainMenu>();
    ASSERT_TRUE(menu->IsPageDisplayed());
    // With the main menu in use, start-up stops at the menu. A count of 0 here means the later 1
    // comes from the button alone.
    ASSERT_EQ(LogCount("loading world"), 0);

    menu->OnPlayButtonClicked();
    // The second press comes 0.1 s after the first, while the overlay is still at work.
    RunSeconds(0.1f);
    menu->OnPlayButtonClicked();
    RunSeconds(1.0f);
    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    EXPECT_EQ(LogCount("loading world"), 1);
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_TRUE(Game().IsPageDisplayed());
}

}  // namespace
