// The screens' ad components through the fakes: banners and the medium
// rectangle with their screens, the two progress bars into their ads, the
// rewarded component, the developer panel and the step texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobGA_Helper.h"
#include "game/ads/BannerAdz.h"
#include "game/ads/DemoUi.h"
#include "game/ads/InterstitialMatching.h"
#include "game/ads/RewardedLoadingAds.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/ads/ShowMediumRectangle.h"
#include "tests/game/ads/AdHubFixture.h"

using namespace ads_testing;

namespace {

// Builds each ad component on an object of its own and lets the test decide when it is switched
// on, since much of what is checked happens at that moment.
class AdComponentsTest : public AdHubTest {
protected:
    // Seconds per frame. The bars' fill times are checked by counting frames of this length, so
    // changing it changes the frame counts in the tests below.
    static constexpr float kFrame = 0.1f;

    // With active false the caller gets the component on an object that is still off, and can set
    // its fields before SetActive(true) enables it.
    template <class T>
    T* MakeComponent(const std::string& name, bool active = true) {
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        if (active) object->SetActive(true);
        return component;
    }
    // A bar with its slider and text, inactive until the test enables it.
    template <class Bar>
    Bar* MakeBar() {
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject* object = engine::GameObject::Create("Bar");
        // Switched off before the bar is added, so that the bar is not enabled while its slider
        // and text are still unset.
        object->SetActive(false);
        Bar* bar = object->AddComponent<Bar>();
        bar->SliderBar = object->AddComponent<engine::Slider>();
        bar->loadingTxt = engine::GameObject::Create("Text", object->transform())->AddComponent<engine::Text>();
        return bar;
    }
};

TEST_F(AdComponentsTest, ScreensShowTheirBannersAndMediumRectangleWhileOpenAndHideThemWhenClosed) {
    for (bool adFree : {false, true}) {
        SCOPED_TRACE(adFree ? "ad-free" : "forced ads on");
        // The test framework has already run SetUp once and will run TearDown after the body, so
        // calling them in this order keeps the pairs balanced and gives each pass a fresh engine
        // and network.
        TearDown();
        SetUp();
        if (!adFree) AllowForcedAds();
        AdsManager* hub = MakeHub([](AdsManager& hub) { hub.isShowBanner = hub.isShowBanner2 = true; });
        StartAndInitialise();
        if (!adFree) {
            network->SucceedLoad(kMRec);
            Frames(1);
        }
        // Taken just before the screen opens, so that only the banners this screen asks for are
        // counted: two with forced ads on, none when ad-free.
        const int shownBefore = network->CountOf("ShowBanner");
        BannerAdz* banners = MakeComponent<BannerAdz>("Screen");
        EXPECT_EQ(banners->mediation.get(), hub);
        EXPECT_EQ(network->CountOf("ShowBanner") - shownBefore, adFree ? 0 : 2);
        banners->gameObject()->SetActive(false);
        EXPECT_EQ(network->CountOf("HideBanner"), 2) << "hidden either way";

        ShowMediumRectangle* quiet = MakeComponent<ShowMediumRectangle>("Quiet Screen", false);
        quiet->gameObject()->SetActive(true);
        EXPECT_EQ(network->CountOf("ShowMRec"), 0) << "IsShowMedium off";
        // The hide request goes out although this screen never showed a rectangle.
        quiet->gameObject()->SetActive(false);
        EXPECT_EQ(network->CountOf("HideMRec"), 1);
        ShowMediumRectangle* loud = MakeComponent<ShowMediumRectangle>("Screen", false);
        // Set while the object is still off, because the flag is acted on when the screen is
        // enabled.
        loud->IsShowMedium = true;
        loud->gameObject()->SetActive(true);
        EXPECT_EQ(network->CountOf("ShowMRec"), adFree ? 0 : 1);
    }
}

TEST_F(AdComponentsTest, TheInterstitialBarFillsInFourTenthsOfASecondThenAsksOnceAndSwitchesOff) {
    AllowForcedAds();
    MakeHub();
    StartAndInitialise();
    network->SetReady(kInter, true);
    auto* bar = MakeBar<InterstitialMatching>();
    // A slowed game must not carry over into the bar: enabling it puts the time scale back to 1.
    engine::Time::setTimeScale(0.5f);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(InterstitialMatching::ins.get(), bar);
    // Two frames of 0.1 s are half of the 0.4 s fill time, hence 50%.
    engine->StepFrames(2, kFrame);
    EXPECT_EQ(bar->loadingTxt->text(), "<size=150>50%</size>");
    EXPECT_EQ(network->CountOf("ShowInterstitial"), 0);
    // The fourth frame fills the bar. It asks for the ad, switches its own object off and sets
    // text and slider back to zero for the next time.
    engine->StepFrames(2, kFrame);
    EXPECT_EQ(network->CountOf("ShowInterstitial"), 1);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_EQ(bar->loadingTxt->text(), "0");
    EXPECT_EQ(bar->SliderBar->value(), 0.0f);

    // Offline: off at once, nothing asked.
    engine::Application::SetInternetReachability(engine::InternetReachability::NotReachable);
    // The bar switches itself off during this call, so it is already inactive when the call
    // returns. The ten frames after it show that no request follows late; the count stays at the 1
    // from before.
    bar->gameObject()->SetActive(true);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    engine->StepFrames(10, kFrame);
    EXPECT_EQ(network->CountOf("ShowInterstitial"), 1);
}

TEST_F(AdComponentsTest, TheRewardedBarRunsOnlyWhenRewardIsOneAndAsksTheRewardedComponentWhenFull) {
    MakeHub([](AdsManager& hub) { hub.IsRewardVideoShow = true; });
    StartAndInitialise();
    network->SucceedLoad(kRewarded);
    MakeComponent<RewardedVideoAdz>("Rewarded");
    auto* bar = MakeBar<RewardedLoadingAds>();
    bar->gameObject()->SetActive(true);
    // Two seconds, well past the time the bar needs to fill once it is allowed to run.
    engine->StepFrames(20, kFrame);
    EXPECT_EQ(bar->SliderBar->value(), 0.0f) << "\"Reward\" 0: the bar never moves";

    // Stores the switch in the preferences and lets the bar that is already enabled start moving.
    bar->setvalue(1);
    EXPECT_EQ(engine::Preferences::GetInt("Reward"), 1);
    engine->StepFrames(11, kFrame);
    EXPECT_EQ(network->CountOf("ShowRewarded"), 0) << "not full before 1.1 s";
    // The twelfth frame after the switch completes the bar, which then asks through the rewarded
    // component made above.
    engine->StepFrames(1, kFrame);
    EXPECT_EQ(network->CountOf("ShowRewarded"), 1);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    network->GrantReward(kRewarded);
    Frames(1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Reward Game"));

    // The button's start: logged, and with "Reward" 1 the video is asked for at once.
    network->SetReady(kRewarded, true);
    bar->gameObject()->SetActive(true);
    // No frame is stepped after this call, so the second request comes from the call itself and
    // not from a bar that has filled.
    bar->rewardshowstart();
    EXPECT_TRUE(log->Contains("ENTER??"));
    EXPECT_TRUE(log->Contains("1"));
    EXPECT_EQ(network->CountOf("ShowRewarded"), 2);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(AdComponentsTest, TheRewardedBarsSwitchIsThereForTheNextRun) {
    // The bar is never enabled here: setvalue writes the preference even on an inactive object.
    MakeBar<RewardedLoadingAds>()->setvalue(1);
    Reboot();
    // The default of -1 tells a stored value from a missing key.
    EXPECT_EQ(engine::Preferences::GetInt("Reward", -1), 1);
    auto* bar = MakeBar<RewardedLoadingAds>();
    // Copies the stored preference into the bar's own chkreward field, which a new bar does not
    // get until this is called or the bar runs.
    bar->updatepref();
    EXPECT_EQ(bar->chkreward, 1);
}

TEST_F(AdComponentsTest, AFullRewardedBarWithoutItsRewardedComponentStillFinishes) {
    MakeHub();
    // Created and then destroyed, so the bar fills when the component it would ask has existed but
    // is gone. It must still switch off, reset its text and mark itself as done.
    auto* rewarded = MakeComponent<RewardedVideoAdz>("Rewarded");
    engine::Object::DestroyImmediate(rewarded->gameObject());
    auto* bar = MakeBar<RewardedLoadingAds>();
    bar->gameObject()->SetActive(true);
    bar->setvalue(1);
    engine->StepFrames(12, kFrame);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_TRUE(bar->once);
    EXPECT_EQ(bar->loadingTxt->text(), "0");

    // "Reward" is still 1 here, and the missing log line shows that the offline path leaves before
    // the point where the online start logs.
    engine::Application::SetInternetReachability(engine::InternetReachability::NotReachable);
    bar->gameObject()->SetActive(true);
    bar->rewardshowstart();
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "offline: off without asking";
    EXPECT_FALSE(log->Contains("ENTER??"));
}

TEST_F(AdComponentsTest, TheDeveloperPanelDrawsTwoColumnsAndItsButtonsActOnlyWithAHub) {
    auto* panel = MakeComponent<DemoUi>("Demo");
    engine->Step(kFrame);
    const auto& buttons = engine::ImmediateGui::Buttons();
    ASSERT_EQ(buttons.size(), 6u);
    // In drawing order, which runs down the first column and then down the second: button 1 lies
    // below button 0, and button 3 begins the next column.
    const std::vector<std::string> labels = {"Show Banner",       "Show MediumBanner",
                                             "Show Interstitial", "Show Reward Interstitial",
                                             "Show Rewarded",     "Show OpenApp"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].label, labels[i]);
        EXPECT_EQ(buttons[i].rect.width, 300.0f);
        EXPECT_EQ(buttons[i].rect.height, 70.0f);
        EXPECT_EQ(buttons[i].style.fontSize, 25);
        EXPECT_TRUE(buttons[i].style.bold);
    }
    EXPECT_EQ(buttons[1].rect.y - buttons[0].rect.y, 75.0f) << "70 high and 5 apart";
    EXPECT_EQ(buttons[3].rect.x - buttons[0].rect.x, 300.0f) << "the second column";
    EXPECT_EQ(buttons[0].rect.x, 200.0f);

    // A press takes effect when the panel is next drawn, so a step has to follow before the result
    // is checked.
    engine::ImmediateGui::Press("Show OpenApp");
    engine->Step(kFrame);
    EXPECT_EQ(network->log().Calls().size(), 0u) << "no hub: nothing";

    // The hub is made after the panel, which picks it up without being rebuilt.
    MakeHub();
    StartAndInitialise();
    network->SetReady(kRewardedInter, true);
    engine::ImmediateGui::Press("Show Reward Interstitial");
    engine->Step(kFrame);
    // The rewarded interstitial is shown through the network's ordinary interstitial call, so it
    // is counted under that name.
    EXPECT_EQ(network->CountOf("ShowInterstitial"), 1);
    // The reward for this format follows from closing the ad; no separate grant is sent, and the
    // message is looked for one frame later.
    network->Hide(kRewardedInter);
    Frames(1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Get Reward 11111111111111111111 "));
    (void)panel;
}

TEST_F(AdComponentsTest, StepTextsAreKnownForTheNamedStepsAndNumberedForTheRest) {
    EXPECT_EQ(AdmobGA_Helper::TextOf(AdmobGAEvents::Initializing), "Admob_Initializing");
    EXPECT_EQ(AdmobGA_Helper::TextOf(AdmobGAEvents::LoadInterstitialHighAd), "Admob_iAd_Request_H_Ecpm");
    // A value without a text of its own falls back to its number, so 42 gives "Admob_GA_Event_42".
    EXPECT_EQ(AdmobGA_Helper::TextOf(static_cast<AdmobGAEvents>(42)), "Admob_GA_Event_42");
    AdmobGA_Helper().LogGAEvent("free text");
    EXPECT_TRUE(log->Contains("free text"));
}

}  // namespace
