/*
 * Tests page handling in UIController: the tablet choice, page registration, showing and hiding
 * with their events, and popup announcements. SetUp builds a canvas with two pages and one plain
 * child, then calls Initialise and InitialisePages in that order. The test pages report back to
 * the controller when their show or hide time is over, 0.2 s unless a test changes it, so a step
 * of 0.3 s completes one animation. The calls and events are static, and pages are looked up by
 * type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "tests/game/core/ui/UIFixture.h"

namespace {

using engine::LogLevel;
using ui_test::GamePage;
using ui_test::MenuPage;
using ui_test::TimedPage;
using Veltrane::UIController;

class UIControllerTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = MakeMainCanvas();
        menu = AddPage<MenuPage>(root, "Menu");
        // Placed between the two pages to show that a child without a page component is skipped
        // and leaves no gap in the list.
        engine::GameObject::Create("Not a page", root->transform());
        game = AddPage<GamePage>(root, "Game");
        controller->Initialise();
        controller->InitialisePages();
    }

    engine::GameObject* root = nullptr;
    MenuPage* menu = nullptr;
    GamePage* game = nullptr;
};

TEST_F(UIControllerTest, ATabletIsAnythingWiderThanNineBySixteen) {
    struct Row {
        float aspect;
        bool tablet;
    };
    // The limit 9 / 16 = 0.5625 itself does not count as a tablet; 0.75 is above it and 0.5 below.
    const Row rows[] = {{9.0f / 16.0f, false}, {0.75f, true}, {0.5f, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.aspect);
        camera->setAspect(row.aspect);
        // Initialise runs again for each row, because the call in SetUp saw only the fixture's
        // aspect.
        controller->Initialise();
        EXPECT_EQ(UIController::isTablet, row.tablet);
        EXPECT_EQ(UIController::CanvasScaler()->matchWidthOrHeight(), row.tablet ? 1.0f : 0.0f);
    }
}

TEST_F(UIControllerTest, DirectChildPagesAreRegisteredInOrderByTypeAndStartHidden) {
    ASSERT_EQ(UIController::pages.size(), 2u);
    EXPECT_EQ(UIController::pages[0].get(), menu);
    EXPECT_EQ(UIController::pages[1].get(), game);
    EXPECT_EQ(UIController::GetPage<MenuPage>(), menu);
    EXPECT_EQ(UIController::GetPage<GamePage>(), game);
    EXPECT_EQ(menu->initialised, 1);
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_FALSE(menu->Canvas()->enabled());
    // Both pages derive from TimedPage, but asking for the base finds neither and logs an error
    // with the type's name.
    EXPECT_EQ(UIController::GetPage<TimedPage>(), nullptr);  // exact types only
    EXPECT_TRUE(log->Contains(LogLevel::Error, "TimedPage"));
}

TEST_F(UIControllerTest, ShowingEnablesAtOnceAndReportsOpenedWhenTheAnimationEnds) {
    std::vector<std::string> opened;
    UIController::OnPageOpenedEvent.Add(
        [&](Veltrane::UIPage* page, std::type_index) { opened.push_back(page->gameObject()->name()); });
    UIController::ShowPage<MenuPage>();
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_TRUE(menu->Canvas()->enabled());
    EXPECT_TRUE(menu->GraphicRaycaster()->enabled());
    EXPECT_TRUE(opened.empty());
    UIController::ShowPage<MenuPage>();  // displayed already: nothing
    EXPECT_EQ(menu->shows, 1);
    StepSeconds(0.3f);
    // A single entry also shows that the repeated ShowPage did not lead to a second report.
    EXPECT_EQ(opened, std::vector<std::string>{"Menu"});
}

TEST_F(UIControllerTest, HidingAHiddenPageCallsBackBeforeReturning) {
    int calls = 0;
    UIController::HidePage<MenuPage>([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // The hide animation was not started, so no page report is needed for the callback to run.
    EXPECT_EQ(menu->hides, 0);
}

TEST_F(UIControllerTest, HidingStopsInputAtOnceAndClosesWhenTheAnimationEnds) {
    UIController::ShowPage<MenuPage>();
    StepSeconds(0.3f);
    std::vector<std::string> events;
    UIController::OnPageClosedEvent.Add([&](Veltrane::UIPage*, std::type_index type) {
        // The event passes the page's own type, so it is compared with MenuPage and not with the
        // UIPage base.
        events.push_back(type == std::type_index(typeid(MenuPage)) ? "closed menu" : "closed other");
    });
    UIController::HidePage<MenuPage>([&] { events.push_back("callback"); });
    // Input goes off first, while the page stays displayed and drawn until its animation reports
    // the end.
    EXPECT_FALSE(menu->GraphicRaycaster()->enabled());
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_TRUE(menu->Canvas()->enabled());
    StepSeconds(0.3f);
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_FALSE(menu->Canvas()->enabled());
    // Listeners hear of the closing before the caller's callback runs; the order in the vector
    // fixes this.
    EXPECT_EQ(events, (std::vector<std::string>{"closed menu", "callback"}));
}

TEST_F(UIControllerTest, TwoOverlappingHidesRunOnlyTheLaterCallbackOnceWhenTheFirstHideEnds) {
    UIController::ShowPage<MenuPage>();
    UIController::ShowPage<GamePage>();
    StepSeconds(0.3f);
    menu->hideTime = 0.2f;
    game->hideTime = 0.6f;
    int first = 0;
    int later = 0;
    UIController::HidePage<MenuPage>([&] { ++first; });
    // This call's callback takes the place of the menu's, and the first hide to end runs it: at
    // 0.2 s, while the game page goes on until 0.6 s.
    UIController::HidePage<GamePage>([&] { ++later; });
    StepSeconds(0.3f);  // the menu's hide has ended, the game page's has not
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_TRUE(game->IsPageDisplayed());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(later, 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(game->IsPageDisplayed());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(UIControllerTest, ACallbackMayStartTheNextHide) {
    UIController::ShowPage<MenuPage>();
    UIController::ShowPage<GamePage>();
    StepSeconds(0.3f);
    int chained = 0;
    // The inner hide hands over its callback while the outer one is still running, so a controller
    // that cleared its stored callback after the call would lose it. The menu ends at about 0.2 s
    // and the game page about 0.4 s, between the two checks.
    UIController::HidePage<MenuPage>([&] { UIController::HidePage<GamePage>([&] { ++chained; }); });
    StepSeconds(0.3f);
    EXPECT_EQ(chained, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(chained, 1);
}

TEST_F(UIControllerTest, PagesAnimateInRealTimeWhenTheGameIsPaused) {
    engine::Time::setTimeScale(0.0f);
    int calls = 0;
    UIController::ShowPage<MenuPage>();
    StepSeconds(0.3f);
    UIController::HidePage<MenuPage>([&] { ++calls; });
    StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    engine::Time::setTimeScale(1.0f);
}

TEST_F(UIControllerTest, ResetPagesUnloadsEveryDisplayedPage) {
    UIController::ShowPage<MenuPage>();
    // Called while the show animation is still pending, and checked without a step: the pages are
    // unloaded at once.
    UIController::ResetPages();
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_FALSE(menu->Canvas()->enabled());
}

TEST_F(UIControllerTest, PopupWindowsAreAnnouncedWithTheirState) {
    struct Popup : Veltrane::IPopupWindow {
        // Constantly true, yet the close is announced as false, so the state comes from which
        // method was called and not from the window.
        bool IsOpened() const override { return true; }
    } popup;
    std::vector<bool> states;
    UIController::OnPoupWindowStateChanged.Add([&](Veltrane::IPopupWindow* p, bool state) {
        EXPECT_EQ(p, &popup);
        states.push_back(state);
    });
    UIController::OnPopupWindowOpened(&popup);
    UIController::OnPopupWindowClosed(&popup);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

}  // namespace
