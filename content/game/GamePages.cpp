/*
 * Assembles the widgets of the in-game page, and the pause and inventory pages, as trees of
 * objects, and hands each page component pointers to the parts it drives. The heads-up widgets go
 * onto a UIGame page that already exists, while the other two pages become new children of the
 * main canvas. Small helpers make the recurring texts, buttons and entries, and two templates
 * describe the currency panels and the inventory rows. No press handlers are attached here; the
 * buttons reach the page components through their fields.
 */
#include "content/game/GamePages.h"

#include "content/ads/AdBreakObjects.h"
#include "content/ads/MonetisationObjects.h"
#include "content/ui/UiRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/currencies/CurrenciesUIController.h"
#include "game/core/currencies/CurrencyUI.h"
#include "game/core/currencies/CurrencyUIHelper.h"
#include "game/pages/InventoryUIItem.h"
#include "game/pages/InventoryUIPage.h"
#include "game/pages/PauseSoundItem.h"
#include "game/pages/PauseVibrationItem.h"
#include "game/pages/UIGame.h"
#include "game/pages/UIPause.h"

namespace content {

namespace {

using engine::Vector2;

// The box is a fixed 200 by 60 and no wording is set; callers keep the returned pointer in a field
// so that the amount or count can be written later.
engine::Text* AddText(engine::Transform& parent, const char* name, Vector2 position, int fontSize) {
    engine::GameObject* object = UiRect::Add(parent, name, position, {200.0f, 60.0f});
    auto* text = object->AddComponent<engine::Text>();
    text->setFontSize(fontSize);
    return text;
}

// The tag lets one pad button serve several screens: X is the inventory button under Game and
// "sell all" under Inventory, and B closes the pause page under Popup and the inventory page under
// Inventory. Within one tag, the buttons made here each have a pad button of their own; keep it so
// when adding another.
engine::Button* AddButton(engine::Transform& parent, const char* name, Vector2 position, Vector2 size,
                          Veltrane::GamepadButtonType pad, Veltrane::UIGamepadButtonTag tag) {
    engine::GameObject* object = UiRect::Add(parent, name, position, size);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    auto* gamepad = object->AddComponent<Veltrane::UIGamepadButton>();
    gamepad->buttonType = pad;
    gamepad->buttonTag = tag;
    return button;
}

// One panel of the strip: a fading group whose layout entry collapses on
// its way out, the icon on the left and the amount beside it.
void BuildCurrencyPanel(engine::GameObject& root) {
    engine::RectTransform::Of(root)->setSizeDelta(Veltrane::CurrencyUIHelper::GetPanelSize(0));
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::LayoutElement>();
    root.AddComponent<engine::Image>()->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.4f));
    auto* panel = root.AddComponent<Veltrane::CurrencyUI>();
    panel->icon = UiRect::Add(*root.transform(), "Icon", {-60.0f, 0.0f}, {80.0f, 80.0f})->AddComponent<engine::Image>();
    panel->text = AddText(*root.transform(), "Amount", {30.0f, 0.0f}, 48);
}

// The local static is made on the first call and lives until the program ends, so the address kept
// by a strip's controller stays valid however often the game scene is built again.
engine::ObjectTemplate& CurrencyPanelTemplate() {
    static engine::ObjectTemplate panel{"Currency Panel", &BuildCurrencyPanel};
    return panel;
}

// The strip down the upper left side: the coins' fixed panel first, then
// the pooled panels of whatever else the player holds.
void AddCurrencyStrip(Veltrane::UIGame& page) {
    engine::GameObject* strip = UiRect::Add(*page.transform(), "Currencies", {-380.0f, 400.0f}, {300.0f, 600.0f});
    auto* controller = strip->AddComponent<Veltrane::CurrenciesUIController>();
    controller->panelObject = &CurrencyPanelTemplate();
    controller->parentTrasnform = strip->transform();
    // The fixed panel is put together by the same function the template uses, so it has the same
    // parts as the pooled ones. That function returns nothing, as the template needs, hence the
    // component is fetched from the object afterwards.
    engine::GameObject* coins = engine::GameObject::Create("Coins Panel", strip->transform());
    BuildCurrencyPanel(*coins);
    controller->staticPanels.push_back({Veltrane::CurrencyType::Coins, coins->GetComponent<Veltrane::CurrencyUI>()});
    page.currenciesUIController = controller;
}

void AddInventoryButton(Veltrane::UIGame& page) {
    page.inventoryButton =
        AddButton(*page.transform(), "Inventory Button", GamePages::kInventoryButtonPosition, {160.0f, 160.0f},
                  Veltrane::GamepadButtonType::X, Veltrane::UIGamepadButtonTag::Game);
    engine::Transform& button = *page.inventoryButton->transform();
    // The shine is active from the start but fully transparent, so showing it is a matter of
    // raising its alpha.
    engine::GameObject* shine = UiRect::Add(button, "Shine", {0.0f, 0.0f}, {180.0f, 180.0f});
    page.inventoryShine = shine->AddComponent<engine::Image>();
    page.inventoryShine->setColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Offsets are from the button's centre. The dot's centre at 60 plus its half width of 20 gives
    // 80, half of the button's 160, so it sits exactly inside the upper right corner.
    engine::GameObject* dot = UiRect::Add(button, "Red Dot", {60.0f, 60.0f}, {40.0f, 40.0f});
    dot->AddComponent<engine::Image>()->setColor(engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
    // Hidden by a zero scale and not by switching the object off: it appears only once its scale
    // is raised, and calling SetActive on it would change nothing to be seen.
    dot->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
    page.inventoryRedDot = engine::RectTransform::Of(*dot);
    page.inventoryCapacityText = AddText(button, "Capacity", {0.0f, -100.0f}, 36);
    engine::GameObject* tutorial = UiRect::Add(button, "Inventory Tutorial", {100.0f, 0.0f}, {80.0f, 80.0f});
    tutorial->AddComponent<engine::Image>();
    tutorial->SetActive(false);
    page.inventoryTutorial = tutorial;
}

// Returns the object without its page component, which the caller adds. Having a canvas of its own
// is what lets a page choose its own sorting order, as the pause page does.
engine::GameObject* AddPageObject(engine::GameObject& canvas, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, canvas.transform());
    engine::RectTransform::Of(*object)->StretchToParent();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
}

// Item can be any component with an outlineImage field that takes an image pointer.
template <class Item>
Item* AddPauseItem(engine::Transform& list, const char* name, int index) {
    // Entries go downwards from the first position: index 0 lies at y = 150 and index 1 at 150 -
    // 150 = 0. Each box is 140 high, which leaves a gap of 10 between neighbours.
    const Vector2 position{GamePages::kPauseFirstItemPosition.x,
                           GamePages::kPauseFirstItemPosition.y - GamePages::kPauseItemHeight * index};
    engine::GameObject* object = UiRect::Add(list, name, position, {600.0f, GamePages::kPauseItemHeight - 10.0f});
    object->AddComponent<engine::Image>();
    auto* item = object->AddComponent<Item>();
    // Larger than the 600 by 140 entry, so the frame shows 10 beyond each side and 5 above and
    // below; the outlines of two neighbours just meet.
    engine::GameObject* outline = UiRect::Add(*object->transform(), "Outline", {0.0f, 0.0f}, {620.0f, 150.0f});
    item->outlineImage = outline->AddComponent<engine::Image>();
    outline->SetActive(false);
    return item;
}

// Item must also have an imageRef field, which receives the icon at the left end of the entry.
template <class Item>
Item* AddToggleItem(engine::Transform& list, const char* name, int index) {
    Item* item = AddPauseItem<Item>(list, name, index);
    engine::GameObject* icon = UiRect::Add(*item->transform(), "Icon", {-220.0f, 0.0f}, {100.0f, 100.0f});
    item->imageRef = icon->AddComponent<engine::Image>();
    return item;
}

void BuildInventoryRow(engine::GameObject& root) {
    engine::RectTransform::Of(root)->setSizeDelta({800.0f, 150.0f});
    root.AddComponent<engine::Image>();
    auto* row = root.AddComponent<Veltrane::InventoryUIItem>();
    row->currencyIcon =
        UiRect::Add(*root.transform(), "Icon", {-330.0f, 0.0f}, {100.0f, 100.0f})->AddComponent<engine::Image>();
    row->currencyCount = AddText(*root.transform(), "Count", {-200.0f, 0.0f}, 40);
    row->moneyCount = AddText(*root.transform(), "Money", {100.0f, 0.0f}, 40);
    engine::GameObject* slider = UiRect::Add(*root.transform(), "Slider", {-60.0f, -50.0f}, {300.0f, 40.0f});
    // The track takes the presses.
    slider->AddComponent<engine::Image>();
    row->countSlider = slider->AddComponent<engine::Slider>();
    // A plain button: the selected row answers the gamepad's A itself, and a
    // gamepad button on every row's sell button would sell every row at once.
    engine::GameObject* sell =
        UiRect::Add(*root.transform(), "Sell Button", GamePages::kSellButtonOffset, {200.0f, 100.0f});
    sell->AddComponent<engine::Image>();
    row->sellButton = sell->AddComponent<engine::Button>();
    // Unlike a pause entry, which keeps the outline's image, the row keeps the whole object. In
    // both cases the outline starts inactive.
    engine::GameObject* outline = UiRect::Add(*root.transform(), "Outline", {0.0f, 0.0f}, {820.0f, 160.0f});
    outline->AddComponent<engine::Image>();
    outline->SetActive(false);
    row->outline = outline;
}

// Kept for the life of the program like the currency panel's template, since the inventory page
// stores its address.
engine::ObjectTemplate& InventoryRowTemplate() {
    static engine::ObjectTemplate row{"Inventory UI Item", &BuildInventoryRow};
    return row;
}

}  // namespace

void GamePages::AddHeadsUpWidgets(Veltrane::UIGame& page) {
    AddCurrencyStrip(page);
    AddInventoryButton(page);
    page.pauseButton = AddButton(*page.transform(), "Pause Button", kPauseButtonPosition, {100.0f, 100.0f},
                                 Veltrane::GamepadButtonType::Start, Veltrane::UIGamepadButtonTag::Game);
}

void GamePages::AddPausePage(engine::GameObject& mainCanvas) {
    // Checked while compiling: changing any of the three orders so that the pause page no longer
    // lies strictly between the other two stops the build.
    static_assert(kPausePageSortingOrder > MonetisationObjects::kAdsCanvasSortingOrder &&
                  kPausePageSortingOrder < AdBreakObjects::kPanelSortingOrder);
    engine::GameObject* object = AddPageObject(mainCanvas, "UIPause");
    auto* canvas = object->GetComponent<engine::Canvas>();
    // The inventory page has no such override and takes its place from the order in which the
    // pages are added to the canvas. The pause page must also clear canvases outside this one, so
    // it needs a number of its own.
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(kPausePageSortingOrder);
    auto* page = object->AddComponent<Veltrane::UIPause>();
    // Made before the panel, so that it lies behind it. It begins fully transparent and covers the
    // whole page.
    engine::GameObject* fade = engine::GameObject::Create("Black Fade", object->transform());
    engine::RectTransform::Of(*fade)->StretchToParent();
    page->blackFade = fade->AddComponent<engine::Image>();
    page->blackFade->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The starting height is read from the page component, which therefore has to be added before
    // the panel is made. Changing panelHiddenY there moves this starting place too.
    engine::GameObject* panel =
        UiRect::Add(*object->transform(), "Panel", {0.0f, page->panelHiddenY}, {700.0f, 800.0f});
    panel->AddComponent<engine::Image>();
    page->panelRect = engine::RectTransform::Of(*panel);
    engine::GameObject* content = UiRect::Add(*panel->transform(), "Content", {0.0f, 0.0f}, {600.0f, 600.0f});
    page->content = engine::RectTransform::Of(*content);
    engine::Transform& list = *content->transform();
    // No exit or quit: the way back to the menu scene is the in-game panels'
    // home button, and a phone app is not quit from inside.
    page->items = {AddToggleItem<Veltrane::PauseSoundItem>(list, "Sound", 0),
                   AddToggleItem<Veltrane::PauseVibrationItem>(list, "Vibration", 1)};
    // A child of the panel and not of the content, so it moves with the panel but not with the
    // list. At y = 350 with a half height of 50 it ends at 400, the panel's upper edge.
    page->closeButton = AddButton(*panel->transform(), "Close Button", kPauseCloseButtonPosition, {100.0f, 100.0f},
                                  Veltrane::GamepadButtonType::B, Veltrane::UIGamepadButtonTag::Popup);
}

void GamePages::AddInventoryPage(engine::GameObject& mainCanvas) {
    engine::GameObject* object = AddPageObject(mainCanvas, "InventoryUIPage");
    auto* page = object->AddComponent<Veltrane::InventoryUIPage>();
    engine::GameObject* panel =
        UiRect::Add(*object->transform(), "Panel", {0.0f, page->panelHiddenY}, {900.0f, 1400.0f});
    panel->AddComponent<engine::Image>();
    page->panelRect = engine::RectTransform::Of(*panel);
    // The box is 600 high around y = 300, so it fills the part of the panel from its middle up to
    // 600. The same object serves as parent of the rows and as the page's content.
    engine::GameObject* rows = UiRect::Add(*panel->transform(), "Items", kInventoryRowsPosition, {800.0f, 600.0f});
    page->itemsParent = rows->transform();
    page->content = engine::RectTransform::Of(*rows);
    // No rows are made here; the page receives only the template for them.
    page->itemPrefab = &InventoryRowTemplate();
    engine::GameObject* empty = UiRect::Add(*panel->transform(), "Empty Inventory", {0.0f, 200.0f}, {600.0f, 200.0f});
    empty->AddComponent<engine::Text>()->setText("Nothing to sell");
    page->emptyInventoryPanel = empty;
    engine::GameObject* tutorial = UiRect::Add(*panel->transform(), "Sell Tutorial", {0.0f, -400.0f}, {80.0f, 80.0f});
    tutorial->AddComponent<engine::Image>();
    tutorial->SetActive(false);
    page->tutorialObject = tutorial;
    using Veltrane::GamepadButtonType;
    using Veltrane::UIGamepadButtonTag;
    page->closeButton = AddButton(*panel->transform(), "Close Button", kInventoryCloseButtonPosition, {100.0f, 100.0f},
                                  GamepadButtonType::B, UIGamepadButtonTag::Inventory);
    page->sellAllButton = AddButton(*panel->transform(), "Sell All Button", kSellAllButtonPosition, {400.0f, 120.0f},
                                    GamepadButtonType::X, UIGamepadButtonTag::Inventory);
    // The sale by advertisement has its own button and field beside the plain one, and Y keeps it
    // apart from X on the same page.
    page->sellAllAdButton = AddButton(*panel->transform(), "Sell All Ad Button", kSellAllAdButtonPosition,
                                      {400.0f, 120.0f}, GamepadButtonType::Y, UIGamepadButtonTag::Inventory);
}

}  // namespace content
