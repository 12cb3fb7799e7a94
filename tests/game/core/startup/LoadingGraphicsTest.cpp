/*
 * Loads the registered start-up scene and watches its loading screen. One test freezes game time
 * and checks that the screen still fades and removes itself; the other loads the scene at two
 * resolutions and reads the canvas scaler's match value.
 */
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/SaveController.h"
#include "game/core/startup/GameLoading.h"
#include "game/core/startup/Initialiser.h"
#include "game/core/startup/LoadingGraphics.h"
#include "game/core/tween/Tween.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;

namespace {

// The real start-up scene, with its loading screen.
class LoadingGraphicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
    }
    LoadingGraphics* Screen() const { return engine->FindObjectOfType<LoadingGraphics>(true); }
};

TEST_F(LoadingGraphicsTest, FadesOutFromTheFirstFrameAndIsGoneAfterSixTenthsOfRealTimeEvenWhenPaused) {
    engine->LoadScene(0);
    LoadingGraphics* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->loadingText->text(), "Loading..");
    engine::Time::setTimeScale(0.0f);

    Step();  // the loading sequence ends within the initialiser's first frame
    Step();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_LT(screen->backgroundImage->color().a, 1.0f);

    // Together with the two steps before, this passes the six tenths. The object behind `screen`
    // is gone from here on, so the check looks it up afresh.
    StepSeconds(0.7f);
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(LoadingGraphicsTest, TabletAspectMatchesHeight) {
    // 1080/1920 is 0.5625 and matches width, 0; 1536/2048 is 0.75 and matches height, 1.
    struct Case {
        int width, height;
        float match;
    } cases[] = {{1080, 1920, 0.0f}, {1536, 2048, 1.0f}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        engine->LoadScene(0);
        LoadingGraphics* screen = Screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_FLOAT_EQ(screen->canvasScaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        // Clears away the screen and the start-up state, so the next round's load starts afresh
        // and Screen() cannot find the old one.
        engine::Object::Destroy(screen->gameObject());
        engine->FlushDestroyed();
        Initialiser::Reset();
    }
}

}  // namespace
