/*
 * Builds the mission panel and the mission reward pop-up as children of the in-game page, and
 * fills the fields of the game components that will run them. Small helpers create a rect with a
 * text or an image on it and return the component, which the builders store in the panel, its
 * mission cases or the pop-up. The page receives a pointer to each of the two main components.
 * Each call of Build creates a new set of objects, so it is meant for one call per page.
 */
#include "content/game/MissionScreensBuilder.h"

#include "content/ui/UiRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/UIGamepadButton.h"
#include "game/missions/MissionBuildRequiredResource.h"
#include "game/missions/MissionUIPanel.h"
#include "game/missions/UIMissionRewardPopUp.h"
#include "game/pages/UIGame.h"

namespace content {

namespace {

constexpr engine::Vector2 kPanelSize{420.0f, 140.0f};
// Counts from the page's top left corner, where BuildPanel puts both anchors: 230 to the right and
// 330 down. With a centred pivot the 420 wide panel covers x from 20 to 440.
constexpr engine::Vector2 kPanelPosition{230.0f, -330.0f};
constexpr int kTitleFontSize = 36;
constexpr int kDescriptionFontSize = 30;

// The box is 380 wide (420 less 40) whatever the parent's size, and 1.2 times the font size high:
// 43.2 for a title at 36, 36 for a description at 30. Changing the panel's width also changes the
// boxes of the pop-up's texts.
engine::Text* AddText(engine::Transform& parent, const char* name, engine::Vector2 position, int fontSize) {
    engine::GameObject* object = UiRect::Add(parent, name, position, {kPanelSize.x - 40.0f, fontSize * 1.2f});
    auto* text = object->AddComponent<engine::Text>();
    text->setFontSize(fontSize);
    text->setRichText(true);
    return text;
}

engine::Image* AddImage(engine::Transform& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    return UiRect::Add(parent, name, position, size)->AddComponent<engine::Image>();
}

// One row of what an unlock still needs: icon, amount, and a tick.
engine::ObjectTemplate& RequiredResourceRow() {
    static engine::ObjectTemplate row{
        "Required Resource Row", [](engine::GameObject& root) {
            engine::RectTransform::Of(root)->setSizeDelta({120.0f, 48.0f});
            auto* resource = root.AddComponent<Veltrane::MissionBuildRequiredResource>();
            resource->iconImage = AddImage(*root.transform(), "Icon", {-36.0f, 0.0f}, {44.0f, 44.0f});
            resource->amountText = AddText(*root.transform(), "Amount", {24.0f, 0.0f}, kDescriptionFontSize);
            resource->markObject = AddImage(*root.transform(), "Mark", {24.0f, 0.0f}, {36.0f, 36.0f})->gameObject();
            // The tick is centred on the same point as the amount, x 24, so it has to stay off
            // while the amount is to be read.
            resource->markObject->SetActive(false);
        }};
    return row;
}

// Fills the part that the mission cases have in common, the parent object and the title, and
// returns the layout's object so that the caller can hang its own lines under it. All layouts have
// the same place and size, so only one should be active at a time.
engine::GameObject* AddLayout(engine::Transform& parent, const char* name, Veltrane::MissionUICase& layout) {
    engine::GameObject* object = UiRect::Add(parent, name, {0.0f, 0.0f}, kPanelSize);
    layout.parentObject = object;
    layout.titleText = AddText(*object->transform(), "Title", {0.0f, 30.0f}, kTitleFontSize);
    return object;
}

// The panel component's own object draws nothing. The layouts, the icon and the card hang under
// the background, so switching the background off hides them all while the component's object
// stays active.
void BuildPanel(Veltrane::UIGame& page) {
    engine::GameObject* object = engine::GameObject::Create("Mission Panel", page.transform());
    auto* area = engine::RectTransform::Of(*object);
    // With both anchors on one point the size delta is the panel's full size, and the panel keeps
    // its distance from the corner when the page's size changes.
    area->setAnchorMin({0.0f, 1.0f});
    area->setAnchorMax({0.0f, 1.0f});
    area->setAnchoredPosition(kPanelPosition);
    area->setSizeDelta(kPanelSize);
    // It hides itself as it wakes, until a chain starts.
    auto* panel = object->AddComponent<Veltrane::MissionUIPanel>();
    page.missionUI = panel;

    engine::Image* background = AddImage(*object->transform(), "Background", {0.0f, 0.0f}, kPanelSize);
    background->setColor(engine::Color(0.1f, 0.1f, 0.1f, 0.6f));
    panel->backgroundObj = background->gameObject();
    // The button shares the object with the background image, which gives it an area to press: the
    // whole panel.
    panel->clickHandler = background->gameObject()->AddComponent<engine::Button>();
    engine::Transform& back = *background->transform();
    panel->previewIconObject = AddImage(back, "Preview Icon", {-170.0f, 0.0f}, {64.0f, 64.0f})->gameObject();

    engine::GameObject* collect = AddLayout(back, "Collect Layout", panel->collectMission);
    // The rect is the shared background's, not the layout's own, so what is done to it moves or
    // resizes the whole panel. The build case gets the same one.
    panel->collectMission.panelRectTransform = engine::RectTransform::Of(*background->gameObject());
    panel->collectMission.descriptionText =
        AddText(*collect->transform(), "Description", {0.0f, -25.0f}, kDescriptionFontSize);

    engine::GameObject* build = AddLayout(back, "Build Layout", panel->buildMission);
    Veltrane::MissionUnlockUICase& unlock = panel->buildMission;
    unlock.panelRectTransform = engine::RectTransform::Of(*background->gameObject());
    // A template, not an object in the scene: the container made next starts empty, and rows have
    // to be created from this one under it.
    unlock.resourcePrefab = &RequiredResourceRow();
    unlock.resourcesContainer =
        UiRect::Add(*build->transform(), "Resources", {0.0f, -25.0f}, {380.0f, 50.0f})->transform();
    engine::GameObject* construction =
        UiRect::Add(*build->transform(), "Construction Progress", {0.0f, -25.0f}, {380.0f, 50.0f});
    unlock.constructionProgressPanel = construction;
    unlock.constructionIconImage = AddImage(*construction->transform(), "Icon", {-60.0f, 0.0f}, {44.0f, 44.0f});
    unlock.constructionProgressText = AddText(*construction->transform(), "Hits", {40.0f, 0.0f}, kDescriptionFontSize);
    // The progress group covers exactly the rect of the resources container, so it starts hidden
    // and the two are meant to take turns.
    construction->SetActive(false);

    engine::GameObject* task = AddLayout(back, "Task Layout", panel->taskMission);
    panel->taskMission.descriptionText =
        AddText(*task->transform(), "Description", {0.0f, -25.0f}, kDescriptionFontSize);

    // Added after the layouts, so it is drawn over them when it is switched on. Its first text is
    // fixed and no pointer to it is kept; the reward line changes and goes into rewardText.
    engine::GameObject* card = UiRect::Add(back, "Mission Complete", {0.0f, 0.0f}, kPanelSize);
    AddText(*card->transform(), "Complete", {0.0f, 30.0f}, kTitleFontSize)->setText("MISSION COMPLETE");
    panel->rewardText = AddText(*card->transform(), "Reward", {0.0f, -25.0f}, kDescriptionFontSize);
    panel->missionCompletePanel = card;
    card->SetActive(false);
}

// One object carries the image, the button that uses it as its press area, and the gamepad binding
// to A. The Popup tag puts the binding in the group for pop-ups, apart from bindings with other
// tags.
engine::Button* AddPopUpButton(engine::Transform& parent, const char* name, engine::Vector2 position,
                               engine::Vector2 size) {
    engine::Image* image = AddImage(parent, name, position, size);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    auto* pad = image->gameObject()->AddComponent<Veltrane::UIGamepadButton>();
    pad->buttonType = Veltrane::GamepadButtonType::A;
    pad->buttonTag = Veltrane::UIGamepadButtonTag::Popup;
    return button;
}

// A dimmed backdrop over the page that claims when tapped, and a panel with
// the header, the reward's picture and name, and the button.
void BuildRewardPopUp(Veltrane::UIGame& page) {
    engine::GameObject* root = engine::GameObject::Create("Mission Reward Pop-up", page.transform());
    // Stretched over the whole page, so the dimming image catches presses anywhere outside the
    // panel and gives fadeButton its area.
    engine::RectTransform::Of(*root)->StretchToParent();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<engine::Image>()->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* popUp = root->AddComponent<Veltrane::UIMissionRewardPopUp>();
    page.missionRewardPopUp = popUp;
    popUp->fadeButton = root->AddComponent<engine::Button>();

    engine::Image* back = AddImage(*root->transform(), "Panel Back", {0.0f, 100.0f}, {700.0f, 900.0f});
    // The fade works on the root's group, so backdrop and panel fade together. The scale works on
    // the panel's back alone, with its children, and leaves the backdrop at full size.
    popUp->fadeAnimation = Veltrane::UIFadeAnimation(group);
    popUp->panelBackScaleAnimation = Veltrane::UIScaleAnimation(engine::RectTransform::Of(*back->gameObject()));
    engine::Transform& panel = *back->transform();
    popUp->headerText = AddText(panel, "Header", {0.0f, 350.0f}, 56);
    popUp->previewIcon = AddImage(panel, "Preview Icon", {0.0f, 80.0f}, {360.0f, 360.0f});
    popUp->mainText = AddText(panel, "Main Text", {0.0f, -180.0f}, 44);
    engine::Button* button = AddPopUpButton(panel, "Continue Button", {0.0f, -340.0f}, {400.0f, 140.0f});
    popUp->continueButton = button;
    popUp->buttonText = AddText(*button->transform(), "Text", {0.0f, 0.0f}, 44);
    // Inactive until shown; otherwise the full-screen image would take the presses meant for the
    // page.
    root->SetActive(false);
}

}  // namespace

// The pop-up is built second, which makes it the later sibling, drawn over the mission panel.
void MissionScreensBuilder::Build(Veltrane::UIGame& page) {
    BuildPanel(page);
    BuildRewardPopUp(page);
}

}  // namespace content
