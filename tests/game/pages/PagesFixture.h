/*
 * Supplies the page tests with pages, rows and buttons built in code. SetUp changes the currency
 * data and stores a callback that adds the pages to a canvas, so both must be in place before a
 * test loads the game. The inventory page gets the address of the row template, which uses
 * BuildRow to assemble a row and its parts. Once the game is loaded, tests reach the live pages
 * through the static accessors, which look them up in UIController on each call.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/ui/UIController.h"
#include "game/navigation/NavMeshController.h"
#include "game/pages/InventoryUIItem.h"
#include "game/pages/InventoryUIPage.h"
#include "game/pages/UIGame.h"
#include "game/pages/UIPause.h"
#include "tests/fixtures/GameFixture.h"

// The test game with the pause and inventory pages beside the in-game page.
// Wood and Stone are carried and sell for 2 and 3 coins.
class PagesFixture : public testing_support::GameFixture {
protected:
    static constexpr std::int32_t kWoodPrice = 2;
    static constexpr std::int32_t kStonePrice = 3;

    void SetUp() override {
        // The base goes first, since the lines below change members that it owns.
        GameFixture::SetUp();
        // Entries 1 and 2 of the table are Wood and Stone. They are picked by position, so
        // reordering the table would give these prices to other currencies.
        currencies.currencies[1].data.useInventory = true;
        currencies.currencies[1].data.moneyConversionRate = kWoodPrice;
        currencies.currencies[2].data.useInventory = true;
        currencies.currencies[2].data.moneyConversionRate = kStonePrice;
        // The callback keeps a pointer to the fixture and runs later, when a canvas exists, so it
        // may only be called while the fixture lives.
        addPages = [this](engine::GameObject& canvas) {
            AddPage<Veltrane::UIPause>(canvas, "UIPause");
            Veltrane::InventoryUIPage* inventory = AddPage<Veltrane::InventoryUIPage>(canvas, "InventoryUIPage");
            inventory->itemPrefab = &rowTemplate;
            inventory->itemsParent = inventory->transform();
            inventory->emptyInventoryPanel = engine::GameObject::Create("Empty", inventory->transform());
            inventory->sellAllButton = Button(*inventory->transform(), "Sell All");
        };
    }

    template <class Page>
    static Page* AddPage(engine::GameObject& canvas, const char* name) {
        // The page component is added last, so the canvas and raycaster are already on the object
        // when the page is created.
        engine::GameObject* object = engine::GameObject::Create(name, canvas.transform());
        engine::RectTransform::Of(*object);
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::GraphicRaycaster>();
        return object->AddComponent<Page>();
    }

    // Within the fixture the plain name Button means this helper, so the component type is always
    // written with its namespace.
    static engine::Button* Button(engine::Transform& parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, &parent);
        engine::RectTransform::Of(*object);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }

    // Static, so that its address is an ordinary function pointer, which the template below takes.
    static void BuildRow(engine::GameObject& root) {
        engine::RectTransform::Of(root)->setSizeDelta({800.0f, 150.0f});
        auto* row = root.AddComponent<Veltrane::InventoryUIItem>();
        row->currencyCount = engine::GameObject::Create("Count", root.transform())->AddComponent<engine::Text>();
        row->moneyCount = engine::GameObject::Create("Money", root.transform())->AddComponent<engine::Text>();
        row->countSlider = engine::GameObject::Create("Slider", root.transform())->AddComponent<engine::Slider>();
        row->sellButton = Button(*root.transform(), "Sell");
    }

    // The result of the lookup is dereferenced at once, so this may only be called after the pages
    // have been added.
    static Veltrane::InventoryUIPage& Inventory() {
        return *Veltrane::UIController::GetPage<Veltrane::InventoryUIPage>();
    }
    static Veltrane::UIGame& Game() { return *Veltrane::UIController::GetPage<Veltrane::UIGame>(); }

    void SwitchTo(const char* worldId) {
        Veltrane::GameController::LoadWorld(worldId);
        RunSeconds(1.0f);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on without a finished navigation mesh.
        ASSERT_TRUE(StepUntil([] { return Veltrane::NavMeshController::IsNavMeshCalculated(); }));
    }

    engine::ObjectTemplate rowTemplate{"Inventory Row", &BuildRow};
};
