/*
 * Assembles the main menu from code: an event system, the music object, and one canvas whose root
 * carries the Mainmenu component. The helpers build the panels and buttons under that canvas, hand
 * the parts to the components that work them, and connect clicks and slider moves through refs
 * that are checked before use. Build calls them in an order that matters, since the level select
 * takes the loading panel, the main panel takes the level select, and sibling order decides what
 * covers what.
 */
#include "content/flow/MainMenuScene.h"

#include <functional>
#include <string>

#include "content/ads/AdsUiBuilder.h"
#include "content/flow/LoadingPanelBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/BackgroundMusic.h"
#include "game/flow/LevelSlection.h"
#include "game/flow/Mainmenu.h"
#include "game/flow/MusicOnOff.h"
#include "game/flow/NetCheck.h"
#include "game/flow/levelStats.h"

namespace content {

namespace {

constexpr int kSortingOrder = 100;
constexpr int kLevelCount = 3;

// Clips and sprites that scene objects point to. They are held outside the scene because the music
// object outlives it and still needs its clips.
struct MenuAssets {
    engine::AudioClip music{"Menu Music", 90.0f};
    engine::AudioClip click{"Menu Click", 0.15f};
    engine::Sprite musicOn{"Music On"};
    engine::Sprite musicOff{"Music Off"};
};

MenuAssets& Assets() {
    // Made on the first call and shared by every later menu build, so the pointers handed out stay
    // the same.
    static MenuAssets assets;
    return assets;
}

// A button whose click calls `action` on the menu while the menu lives.
template <class Target>
engine::Button* ButtonFor(Target& target, const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                          const std::string& text, std::function<void(Target&)> action,
                          engine::Vector2 size = {400, 120}) {
    engine::Button* button = AdsUiBuilder::Button(name, parent, centre, size, text);
    // A captured C++ reference would dangle if the target were destroyed before the button; the
    // ref can be asked at each click.
    engine::Ref<Target> ref(&target);
    button->onClick.Add([ref, action] {
        // std::function also accepts a member function pointer, so &Mainmenu::Exit works here as
        // well as a lambda taking the target. Callers spell out the type argument because it
        // cannot be deduced through the std::function parameter.
        if (Target* t = ref.get()) action(*t);
    });
    return button;
}

// The music object: the music's source beside it, the click's on a child. It
// is a root object, so that it can be kept across loads.
BackgroundMusic* BuildMusic(engine::Scene& scene) {
    MenuAssets& assets = Assets();
    engine::GameObject* object = engine::GameObject::Create("Background Music", &scene);
    auto* music = object->AddComponent<engine::AudioSource>();
    music->setClip(&assets.music);
    music->loop = true;
    engine::GameObject* clickObject = engine::GameObject::Create("Button Click", object->transform());
    auto* click = clickObject->AddComponent<engine::AudioSource>();
    click->setClip(&assets.click);
    // Only the click has this cleared, so it stays silent until something plays it; the music
    // source keeps its default.
    click->playOnAwake = false;
    auto* bgm = object->AddComponent<BackgroundMusic>();
    bgm->BTN = click;
    return bgm;
}

// The name serves as object name and as visible caption, so renaming a slider changes what the
// player reads. The caption sits 70 above the slider's centre: for a centre at 1150 it is at 1220.
engine::Slider* AddSlider(engine::Transform& parent, const std::string& name, engine::Vector2 centre, float value) {
    AdsUiBuilder::Label(name + " Label", parent, {centre.x, centre.y + 70}, {600, 60}, name);
    engine::GameObject* object = AdsUiBuilder::Rect(name, parent, centre, {600, 60});
    object->AddComponent<engine::Image>();
    auto* slider = object->AddComponent<engine::Slider>();
    // Sets the starting value without raising onValueChanged, so building the slider never counts
    // as a move by the player.
    slider->SetValueWithoutNotify(value);
    return slider;
}

// Fills the menu's two slider fields as well as building the panel, and does so before the
// listeners are added.
engine::GameObject* BuildSettings(Mainmenu& menu, engine::Transform& parent) {
    engine::GameObject* panel = AdsUiBuilder::Panel("Settings Panel", parent);
    engine::Transform& at = *panel->transform();
    AdsUiBuilder::Label("Title", at, {540, 1500}, {600, 100}, "Settings");
    // Named as the scene has always named them: `Sound` sets the music.
    menu.Sound = AddSlider(at, "Sound", {540, 1150}, 1.0f);
    menu.Music = AddSlider(at, "Music", {540, 900}, 1.0f);
    engine::Ref<Mainmenu> ref(&menu);
    // The new value is ignored here because VolumeChange takes no argument; the same holds for
    // MusicChange below.
    menu.Sound->onValueChanged.Add([ref](float) {
        if (Mainmenu* m = ref.get()) m->VolumeChange();
    });
    menu.Music->onValueChanged.Add([ref](float) {
        if (Mainmenu* m = ref.get()) m->MusicChange();
    });
    ButtonFor<Mainmenu>(menu, "Close", at, {540, 600}, "Close", &Mainmenu::SettingOff);
    panel->SetActive(false);
    return panel;
}

engine::GameObject* BuildExit(Mainmenu& menu, engine::Transform& parent) {
    engine::GameObject* panel = AdsUiBuilder::Panel("Exit Panel", parent);
    engine::Transform& at = *panel->transform();
    AdsUiBuilder::Label("Question", at, {540, 1100}, {800, 100}, "Leave the game?");
    ButtonFor<Mainmenu>(menu, "Yes", at, {360, 900}, "Yes", &Mainmenu::YesExit, {300, 120});
    ButtonFor<Mainmenu>(menu, "No", at, {720, 900}, "No", &Mainmenu::NotExit, {300, 120});
    panel->SetActive(false);
    return panel;
}

// Each level's button object: child 0 marks the current level, child 1 is
// the caption, child 2 the lock; locked and not pressable until the level
// select opens it.
engine::GameObject* BuildLevel(LevelSlection& select, engine::Transform& parent, int index) {
    // Rows go down 200 at a time: index 0 is at 1300, 1 at 1100 and 2 at 900. A fifth row would
    // land on 500, where the Back button is.
    const engine::Vector2 centre{540.0f, 1300.0f - 200.0f * static_cast<float>(index)};
    // The caption counts from 1 but Level_No gets the index counted from 0, so the button reading
    // "Level 1" passes 0.
    engine::Button* button = ButtonFor<LevelSlection>(select, "Level " + std::to_string(index + 1), parent, centre, "",
                                                      [index](LevelSlection& s) { s.Level_No(index); });
    button->setInteractable(false);
    engine::GameObject* level = button->gameObject();
    engine::Transform& at = *level->transform();
    // The button's own caption was made first; the mark goes before it.
    engine::GameObject* mark = AdsUiBuilder::Rect("Current", at, {20, 60}, {30, 30});
    mark->AddComponent<engine::Image>()->setRaycastTarget(false);
    // Until now the caption is child 0 and the mark child 1. This swaps them, so GetChild(1) below
    // finds the caption, and the lock, made last, becomes child 2.
    mark->transform()->SetSiblingIndex(0);
    mark->SetActive(false);
    at.GetChild(1)->gameObject()->GetComponent<engine::Text>()->setText("Level " + std::to_string(index + 1));
    AdsUiBuilder::Label("Lock", at, {370, 60}, {60, 60}, "[locked]");
    return level;
}

engine::GameObject* BuildLevelSelect(engine::Transform& parent, engine::GameObject& loadingPanel) {
    engine::GameObject* panel = AdsUiBuilder::Panel("Level Select", parent);
    engine::Transform& at = *panel->transform();
    auto* select = panel->AddComponent<LevelSlection>();
    select->LoadingP = &loadingPanel;
    AdsUiBuilder::Label("Title", at, {540, 1500}, {600, 100}, "Levels");
    // Buttons are pushed in index order, so entry i of Levels is the button that passes i to
    // Level_No; keep the two in step when adding levels.
    for (int i = 0; i < kLevelCount; ++i) {
        engine::GameObject* level = BuildLevel(*select, at, i);
        level->AddComponent<levelStats>();
        select->Levels.push_back(level);
    }
    ButtonFor<LevelSlection>(*select, "Back", at, {540, 500}, "Back", &LevelSlection::BACK);
    panel->SetActive(false);
    return panel;
}

void BuildMainPanel(Mainmenu& menu, engine::Transform& parent, engine::GameObject& levelSelect) {
    engine::GameObject* panel = engine::GameObject::Create("Main Panel", &parent);
    engine::RectTransform::Of(*panel)->StretchToParent();
    engine::Transform& at = *panel->transform();
    AdsUiBuilder::Label("Title", at, {540, 1500}, {900, 200}, "Veltrane");
    // The five main buttons stand in one column at 1060, 900, 740, 580 and 420. Steps of 160 leave
    // gaps of 40 between buttons 120 high, so moving either height fixed in the header means
    // moving the others too.
    const float x = MainMenuScene::kButtonsX;
    ButtonFor<Mainmenu>(menu, "Play", at, {x, MainMenuScene::kPlayY}, "Play", &Mainmenu::nextToPlay);
    ButtonFor<Mainmenu>(menu, "Play After An Ad", at, {x, 900}, "Watch an ad and play", &Mainmenu::ILikeAd);
    // This button opens the level select directly instead of going through Mainmenu, so it needs a
    // ref to the panel itself.
    engine::Ref<engine::GameObject> levels(&levelSelect);
    AdsUiBuilder::Button("Levels", at, {x, 740}, {400, 120}, "Levels")->onClick.Add([levels] {
        if (engine::GameObject* l = levels.get()) l->SetActive(true);
    });
    ButtonFor<Mainmenu>(menu, "Settings", at, {x, MainMenuScene::kSettingsY}, "Settings", &Mainmenu::SettingOn);
    ButtonFor<Mainmenu>(menu, "Exit", at, {x, 420}, "Exit", &Mainmenu::Exit);
    ButtonFor<Mainmenu>(menu, "Privacy Policy", at, {200, 200}, "Privacy", &Mainmenu::Privacy_Policy, {300, 100});
    ButtonFor<Mainmenu>(menu, "More Games", at, {540, 200}, "More games", &Mainmenu::More_Games, {300, 100});
    ButtonFor<Mainmenu>(menu, "Rate Us", at, {880, 200}, "Rate us", &Mainmenu::Rate_Us, {300, 100});
    menu.Mainmenup = panel;
}

void BuildMusicButton(engine::Transform& parent) {
    MenuAssets& assets = Assets();
    engine::Button* button = AdsUiBuilder::Button("Music Button", parent, {960, 1800}, {120, 120}, "Music");
    // Starts with the "on" picture; the toggle component gets both pictures and the button they
    // belong to.
    button->GetComponent<engine::Image>()->setSprite(&assets.musicOn);
    auto* toggle = button->gameObject()->AddComponent<MusicOnOff>();
    toggle->Imgref1 = &assets.musicOn;
    toggle->Imgref2 = &assets.musicOff;
    toggle->RefBtn = button;
    engine::Ref<MusicOnOff> ref(toggle);
    button->onClick.Add([ref] {
        if (MusicOnOff* t = ref.get()) t->ToggleMusic();
    });
}

void BuildNetCheck(engine::GameObject& root) {
    engine::GameObject* panel = AdsUiBuilder::Panel("No Internet Panel", *root.transform());
    AdsUiBuilder::Label("Message", *panel->transform(), {540, 960}, {900, 120}, "No internet connection");
    panel->SetActive(false);
    // Despite the field's name, it receives a panel that already stands in this scene. The
    // component goes on the root, so the inactive panel does not switch it off.
    root.AddComponent<NetCheck>()->noInternetPanelPrefab = panel;
}

}  // namespace

void MainMenuScene::Build(engine::Scene& scene) {
    engine::GameObject::Create("EventSystem", &scene)->AddComponent<engine::EventSystem>();
    BuildMusic(scene);
    engine::GameObject* root = engine::GameObject::Create("Menu Canvas", &scene);
    AdsUiBuilder::Canvas(*root, kSortingOrder);
    auto* menu = root->AddComponent<Mainmenu>();
    menu->PrivacyPolicy = kPrivacyPolicyLink;
    menu->RateUs = kRateUsLink;
    menu->MoreGame = kMoreGamesLink;
    engine::Transform& at = *root->transform();

    // Made first, so that the level select can lead into it; moved over
    // everything at the end.
    engine::GameObject* loading = LoadingPanelBuilder::Build(at);
    engine::GameObject* levelSelect = BuildLevelSelect(at, *loading);
    BuildMainPanel(*menu, at, *levelSelect);
    // The level select was made before the main panel and would lie beneath it, so it moves to the
    // end here. Settings, exit, music button and no-internet panel are added after it and lie
    // higher still; the music button therefore stays above the settings and exit panels.
    levelSelect->transform()->SetAsLastSibling();
    menu->SettingP = BuildSettings(*menu, at);
    menu->ExitP = BuildExit(*menu, at);
    BuildMusicButton(at);
    BuildNetCheck(*root);
    // Has to follow the last helper that adds to the canvas, or a later child would show over the
    // loading panel.
    loading->transform()->SetAsLastSibling();
    menu->LoadingP = loading;
}

}  // namespace content
