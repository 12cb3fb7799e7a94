// The main menu's buttons: the loading panel into the game, the interstitials
// they ask for through the fake network, the sliders and the links.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "game/flow/BackgroundMusic.h"
#include "game/flow/Loading.h"
#include "game/flow/Mainmenu.h"
#include "tests/game/ads/AdHubFixture.h"

namespace {

using ads_testing::kInter;

// Build sets up a menu with its panels, sliders and sound sources, plus a hub with one
// interstitial loaded. The tests call the button handlers directly and read the panels, the
// sources and the fake network's log. An ad is used up by being shown, so a test that wants a
// second one goes through CloseAndReload.
class MainmenuTest : public ads_testing::AdHubTest {
protected:
    void Build(bool mainmenuad = false) {
        MakeHub();
        // This remote switch picks the network for the menu's ads; when it is on, the fake network
        // here gets no request.
        MakeHolder(true)->mainmenuad = mainmenuad;
        {
            engine::Engine::BuildScope scope(*engine);
            engine::GameObject* music = engine::GameObject::Create("Music");
            musicSource = music->AddComponent<engine::AudioSource>();
            musicSource->setClip(&clip);
            auto* bgm = music->AddComponent<BackgroundMusic>();
            engine::GameObject* clickObject = engine::GameObject::Create("Click", music->transform());
            clickSource = clickObject->AddComponent<engine::AudioSource>();
            // Otherwise the source would play from the start and could not prove that a button
            // clicked.
            clickSource->playOnAwake = false;
            clickSource->setClip(&clip);
            bgm->BTN = clickSource;

            menu = engine::GameObject::Create("Menu")->AddComponent<Mainmenu>();
            // Every panel field gets an object of its own. The main panel stays open and the other
            // three are closed below, which is how the menu starts.
            for (auto* field : {&menu->Mainmenup, &menu->ExitP, &menu->SettingP, &menu->LoadingP}) {
                *field = engine::GameObject::Create("Panel");
            }
            menu->ExitP->SetActive(false);
            menu->SettingP->SetActive(false);
            menu->LoadingP->AddComponent<Loading>();
            // Closed before the scene starts, so the loading panel is opened only by a button.
            menu->LoadingP->SetActive(false);
            menu->Sound = engine::GameObject::Create("Sound")->AddComponent<engine::Slider>();
            menu->Music = engine::GameObject::Create("Music Slider")->AddComponent<engine::Slider>();
        }
        StartAndInitialise();
        network->SucceedLoad(kInter);
        Frames(1);
    }
    size_t Interstitials() const { return network->log().CallsOf("ShowInterstitial").size(); }
    bool LoadingOpen() const { return menu->LoadingP->activeSelf(); }
    // The interstitial closed and loaded again, ready for the next request.
    void CloseAndReload() {
        // The order matters: the old ad closes and a frame passes before the new load is answered,
        // and another frame passes before the next request.
        network->Hide(kInter);
        Frames(1);
        network->SucceedLoad(kInter);
        Frames(1);
    }

    engine::AudioClip clip{"Clip", 30.0f};
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* clickSource = nullptr;
    Mainmenu* menu = nullptr;
};

TEST_F(MainmenuTest, PlayOpensTheLoadingPanelForTheGameAtOnceAndThenAsksForAnInterstitial) {
    Build();
    menu->nextToPlay();
    EXPECT_TRUE(LoadingOpen());
    EXPECT_EQ(menu->LoadingP->GetComponent<Loading>()->NextScene, "Game");
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_TRUE(clickSource->isPlaying()) << "the click";
}

TEST_F(MainmenuTest, PlayAfterAnAdAsksFirstAndOpensTheLoadingPanelASecondOfGameTimeLater) {
    Build();
    menu->ILikeAd();
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_FALSE(LoadingOpen());
    // Three frames are 0.75 s; the fourth completes the second.
    Frames(3);
    EXPECT_FALSE(LoadingOpen());
    Frames(1);
    EXPECT_TRUE(LoadingOpen());
    EXPECT_EQ(menu->LoadingP->GetComponent<Loading>()->NextScene, "Game");
}

TEST_F(MainmenuTest, SettingsAskForAnInterstitialAtEveryOpeningOnTheNetworkTheRemoteSwitchPicks) {
    Build();
    // Two rounds show that the request is repeated at each opening and not made just once.
    for (int i = 0; i < 2; ++i) {
        menu->SettingOn();
        EXPECT_TRUE(menu->SettingP->activeSelf());
        EXPECT_FALSE(menu->Mainmenup->activeSelf());
        menu->SettingOff();
        EXPECT_TRUE(menu->Mainmenup->activeSelf());
        CloseAndReload();
    }
    EXPECT_EQ(Interstitials(), 2u);

    // Build runs once per scene, so the fixture is taken down and set up by hand to try the other
    // switch. The network's log starts empty again, hence the count of 0 below.
    TearDown();
    SetUp();
    Build(true);
    menu->SettingOn();
    EXPECT_EQ(Interstitials(), 0u) << "the secondary network's turn";
}

// The sliders keep the names the scene gives them: Sound sets the music.
TEST_F(MainmenuTest, TheSoundSliderSetsTheMusicAndTheMusicSliderTheClick) {
    Build();
    // Set without notifying, so nothing changes until the handlers are called below. The two
    // different values would show up a mix-up of the sources.
    menu->Sound->SetValueWithoutNotify(0.25f);
    menu->Music->SetValueWithoutNotify(0.75f);
    menu->VolumeChange();
    menu->MusicChange();
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.25f);
    EXPECT_FLOAT_EQ(clickSource->volume(), 0.75f);
}

TEST_F(MainmenuTest, ExitAsksFirstAndOnlyWebLinksAreOpened) {
    Build();
    menu->Exit();
    EXPECT_TRUE(menu->ExitP->activeSelf());
    EXPECT_FALSE(menu->Mainmenup->activeSelf());
    menu->NotExit();
    EXPECT_FALSE(menu->ExitP->activeSelf());
    // Checked before YesExit, as opening and closing the exit panel must not ask to quit.
    EXPECT_FALSE(engine::Application::QuitRequested());
    menu->YesExit();
    EXPECT_TRUE(engine::Application::QuitRequested());

    menu->PrivacyPolicy = "https://example.org/privacy";
    // A file address must be refused with a warning, so the list of opened addresses holds the
    // privacy page alone.
    menu->RateUs = "file:///etc/passwd";
    menu->Privacy_Policy();
    menu->Rate_Us();
    EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "[Mainmenu]: RateUs is not an http or https address; nothing is opened"));
}

}  // namespace
