/*
 * Checks how upgrade stages are bought, described and saved, and how a storage building puts them
 * to use. A test builds a building with a stage list and lets SpawnUnlocked initialise it; that
 * applies the current stage's capacity and hands the upgrade to the building's trigger and, if
 * asked, to the main page list. Purchases then reach the storage through the upgrade's event.
 * Opening a page replaces the static page list in GlobalUpgradesController, which the trigger
 * tests compare with the trigger's own list. Triggers and ids must be set before the building
 * spawns.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/control/Control.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/save/SaveController.h"
#include "game/navigation/DistanceToggle.h"
#include "game/pages/WorldSpaceButton.h"
#include "game/storages/ResourceStorageBuildingBehavior.h"
#include "game/tutorial/GamepadIndicatorUI.h"
#include "game/upgrades/ButtonUpgradesTrigger.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/PhysicalUpgradesTrigger.h"
#include "game/upgrades/SimpleFloatUpgrade.h"
#include "game/upgrades/SimpleIntUpgrade.h"
#include "tests/game/storages/StoragesFixture.h"

using namespace Veltrane;

namespace {

class LocalUpgradesTest : public StoragesFixture {
protected:
    // The price goes up by 5 before each stage is stored, so values {10, 15, 20} cost 10, 15 and
    // 20 coins. The caller still has to call Init on the upgrade, directly or through a building.
    static SimpleIntUpgrade* CapacityUpgrade(engine::GameObject& on, std::vector<int> values) {
        auto* upgrade = on.AddComponent<SimpleIntUpgrade>();
        upgrade->title = "Capacity";
        upgrade->descriptionFormat = "{0} -> {1}";
        std::int32_t price = 5;
        for (int value : values) upgrade->stages.push_back({{CurrencyType::Coins, price += 5}, value});
        return upgrade;
    }
    // Puts the storage, the building and its upgrade on one object, so destroying that object
    // removes all three. Each call points the storage member at the new object and reuses the id
    // "warehouse"; a test that needs a second identity must change it before spawning. The
    // starting capacity of 3 matches no stage used here, which makes a replaced value visible.
    ResourceStorageBuildingBehavior* Warehouse(std::vector<int> capacities, bool onMainPage = false) {
        storage = MakeStorage<SimpleResourceStorageBehavior>("Warehouse");
        auto* building = storage->gameObject()->AddComponent<ResourceStorageBuildingBehavior>();
        building->SetID("warehouse");
        building->storedResources = {CurrencyType::Wood};
        building->capacity = 3;
        building->storage = storage;
        building->emptyStorageIndicatorText =
            engine::GameObject::Create("Text", storage->transform())->AddComponent<engine::Text>();
        building->showUpgradesOnMainPage = onMainPage;
        // An empty list leaves the building with no upgrade entry at all, which the wrong-class
        // and hidden-trigger tests depend on.
        if (!capacities.empty())
            building->buildingUpgrades.push_back(
                {BuildingUpgradeType::StorageCapacity, CapacityUpgrade(*storage->gameObject(), capacities)});
        return building;
    }

    // Belongs to the latest Warehouse call; an earlier building's storage is no longer reachable
    // through it.
    SimpleResourceStorageBehavior* storage = nullptr;
};

// The level starts at 1 while the index counts purchases from 0, so two purchases give index 2,
// the last of three stages. That index is what gets saved.
TEST_F(LocalUpgradesTest, AStageListCountsLevelsUpToItsLastStageAndTellsEachPurchase) {
    engine::GameObject* holder = engine::GameObject::Create("Upgrades");
    auto* upgrade = CapacityUpgrade(*holder, {10, 15, 20});
    // The string given to Init is the key of the saved record, so the upgrade made after the
    // restart must use the same one.
    upgrade->Init("mill_StorageCapacity");
    int told = 0;
    upgrade->OnUpgraded.Add([&] { ++told; });

    EXPECT_EQ(upgrade->Type(), UpgradeType::Local);
    EXPECT_EQ(upgrade->UpgradeLevel(), 1);
    EXPECT_EQ(upgrade->CurrentStage().Value(), 10);
    EXPECT_EQ(upgrade->NextStage()->Value(), 15);
    // Index 1 is the second stage, priced 5 + 5 + 5 = 15. Index 3 lies beyond the three stages and
    // yields a zero cost instead of an invalid read.
    EXPECT_EQ(upgrade->GetUpgradeCost(1), Resource(CurrencyType::Coins, 15));
    EXPECT_EQ(upgrade->GetUpgradeCost(3), Resource(CurrencyType::Coins, 0)) << "past the last stage";
    EXPECT_EQ(upgrade->GetUpgradeDescription(0), "10 -> 15");
    EXPECT_EQ(upgrade->GetUpgradeDescription(2), "") << "no stage after the last";

    upgrade->UpgradeStage();
    upgrade->UpgradeStage();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(upgrade->UpgradeIndex(), 2);
    EXPECT_TRUE(upgrade->IsMaxedOut());
    EXPECT_EQ(upgrade->NextStage(), nullptr);
    upgrade->UpgradeStage();
    EXPECT_EQ(told, 2) << "a maxed-out upgrade buys nothing and tells nobody";
    EXPECT_EQ(upgrade->UpgradeIndex(), 2);

    SaveController::Save(true);
    EXPECT_EQ(StoredJson("mill_StorageCapacity"), R"({"value":2})");
    // The second upgrade is a new component with the same stages, so it can only reach the value
    // 20 by reading the stored index 2.
    Restart();
    auto* again = CapacityUpgrade(*engine::GameObject::Create("Upgrades"), {10, 15, 20});
    again->Init("mill_StorageCapacity");
    EXPECT_EQ(again->CurrentStage().Value(), 20);
}

TEST_F(LocalUpgradesTest, AFloatStageIsDescribedInItsDefaultText) {
    auto* upgrade = engine::GameObject::Create("Upgrades")->AddComponent<SimpleFloatUpgrade>();
    upgrade->descriptionFormat = "{0}s to {1}s";
    // The prices and currencies play no part in the text; the description takes the values of
    // stage 0 and stage 1. The float 1.0 is written as "1", without a trailing zero.
    upgrade->stages = {{{CurrencyType::Coins, 0}, 2.5f}, {{CurrencyType::Wood, 4}, 1.0f}};
    EXPECT_EQ(upgrade->GetUpgradeDescription(0), "2.5s to 1s");
    // A description supplies two values, so {2} has nothing to stand for.
    upgrade->descriptionFormat = "{0} {1} {2}";
    EXPECT_NE(upgrade->GetUpgradeDescription(0), "") << "a bad item is kept verbatim, never a crash";
}

// Follows the capacity from the component's 3 to stage 0's 8 and, after one purchase, to 12,
// checking the building, the storage and the indicator text.
TEST_F(LocalUpgradesTest, AStorageBuildingTakesItsCapacityFromTheCurrentStageAndFromEachPurchase) {
    auto* building = Warehouse({8, 12});
    building->SpawnUnlocked();
    ASSERT_NE(building->StorageCapacityUpgrade(), nullptr);
    EXPECT_EQ(building->capacity, 8) << "the stage replaces the capacity set on the component";
    EXPECT_EQ(storage->Capacity(), 8);
    EXPECT_EQ(building->emptyStorageIndicatorText->text(), "0/8");

    // Eight wood fill the first stage exactly. After the purchase the same eight leave room for
    // four more, so the storage is no longer full and asks for wood again.
    storage->AddResources({{CurrencyType::Wood, 8}});
    ASSERT_TRUE(storage->IsFull());
    building->StorageCapacityUpgrade()->UpgradeStage();
    EXPECT_EQ(storage->Capacity(), 12);
    // The text still starts with 0 although eight wood are held; just the capacity part follows
    // the upgrade.
    EXPECT_EQ(building->emptyStorageIndicatorText->text(), "0/12");
    EXPECT_FALSE(storage->IsFull());
    EXPECT_EQ(storage->RequiredResources(), std::vector<CurrencyType>{CurrencyType::Wood});

    building->SpawnUnlocked();  // the ground opened again
    int told = 0;
    storage->OnResourcesChanged.Add([&] { ++told; });
    // Raises the event without a purchase, so the stage stays at 12 and the storage is expected to
    // report no change. The saved index below therefore counts the single real purchase.
    building->StorageCapacityUpgrade()->OnUpgraded.Invoke();
    EXPECT_EQ(told, 0) << "one handler however often the building initialised";
    SaveController::Save(true);
    EXPECT_EQ(StoredJson("warehouse_StorageCapacity"), R"({"value":1})");
}

TEST_F(LocalUpgradesTest, AnUpgradeOfAnotherClassThanItsTypeNeedsStopsTheRegistration) {
    auto* building = Warehouse({});
    auto* wrong = storage->gameObject()->AddComponent<SimpleFloatUpgrade>();
    // The list entry accepts this float upgrade, so the mismatch with StorageCapacity comes to
    // light when Init registers it.
    building->buildingUpgrades.push_back({BuildingUpgradeType::StorageCapacity, wrong});
    EXPECT_THROW(building->Init(), std::runtime_error);
}

// Repeated initialisation must not add a second entry, and an entry must go both when the world
// unloads and when the building's object is destroyed.
TEST_F(LocalUpgradesTest, TheMainPageListsEachBuildingUpgradeOnceAndNoneOfADestroyedBuilding) {
    auto* building = Warehouse({8, 12}, true);
    building->SpawnUnlocked();
    building->SpawnUnlocked();
    building->Init();
    ASSERT_EQ(GlobalUpgradesController::GlobalSimpleUpgrades().size(), 1u) << "registered once";
    EXPECT_EQ(GlobalUpgradesController::GlobalSimpleUpgrades().front(), building->StorageCapacityUpgrade());

    auto* hidden = Warehouse({5}, false);
    // The id changes before spawning because it forms the first part of the upgrade's save key, as
    // in "warehouse_StorageCapacity".
    hidden->SetID("shed");
    hidden->SpawnUnlocked();
    EXPECT_EQ(GlobalUpgradesController::GlobalSimpleUpgrades().size(), 1u) << "not shown on the main page";

    building->OnWorldUnloaded();
    EXPECT_TRUE(GlobalUpgradesController::GlobalSimpleUpgrades().empty()) << "the world unloaded";

    auto* next = Warehouse({8, 12}, true);
    next->SpawnUnlocked();
    ASSERT_EQ(GlobalUpgradesController::GlobalSimpleUpgrades().size(), 1u);
    engine::Object::Destroy(next->gameObject());
    // The list is checked a frame after Destroy, giving the removal time to take effect.
    Frame(1);
    EXPECT_TRUE(GlobalUpgradesController::GlobalSimpleUpgrades().empty()) << "destroyed with its building";
}

TEST_F(LocalUpgradesTest, ATriggerOpensItsBuildingsUpgradesAndWithoutAnyTheMainPage) {
    auto* building = Warehouse({8, 12}, true);
    engine::GameObject* area = engine::GameObject::Create("Upgrades Area");
    auto* trigger = area->AddComponent<PhysicalUpgradesTrigger>();
    // The building passes its upgrades to the trigger while spawning, so the link has to exist by
    // then. The second spawn must leave the trigger's list at one entry.
    building->upgradesTrigger = trigger;
    building->SpawnUnlocked();
    building->SpawnUnlocked();
    ASSERT_EQ(trigger->Upgrades().size(), 1u);
    trigger->ShowUpgradesPanel();
    EXPECT_EQ(GlobalUpgradesController::PageUpgrades(), trigger->Upgrades());

    // No building refers to this trigger, so it does not count as local and opens the global list.
    auto* bare = engine::GameObject::Create("Bare Area")->AddComponent<PhysicalUpgradesTrigger>();
    EXPECT_FALSE(bare->IsLocalTrigger());
    bare->ShowUpgradesPanel();
    EXPECT_EQ(GlobalUpgradesController::PageUpgrades(), GlobalUpgradesController::GlobalSimpleUpgrades());

    auto* plain = Warehouse({});
    engine::GameObject* unused = engine::GameObject::Create("Unused Area");
    plain->upgradesTrigger = unused->AddComponent<PhysicalUpgradesTrigger>();
    plain->SpawnUnlocked();
    EXPECT_FALSE(unused->activeSelf()) << "a building without upgrades hides its trigger";
}

// A building's button trigger with its world canvas and button, the player
// far off, and the in-game gamepad prompt.
class ButtonUpgradesTriggerTest : public LocalUpgradesTest {
protected:
    // The player must exist before DistanceToggle is given its transform, and the prompt needs its
    // text before Init. The player starts about 22 units from where MakeTrigger puts a trigger, so
    // the button begins hidden.
    void SetUp() override {
        LocalUpgradesTest::SetUp();
        player = engine::GameObject::Create("Player");
        player->setTag("Player");
        player->transform()->setPosition({0.0f, 0.0f, -20.0f});
        DistanceToggle::Initialise(player->transform());
        engine::GameObject* promptObject = engine::GameObject::Create("Gamepad Prompt");
        prompt = promptObject->AddComponent<GamepadIndicatorUI>();
        prompt->descriptionText = promptObject->AddComponent<engine::Text>();
        prompt->Init();
    }
    // The object stays inactive while its canvas, button and collider are put together, so it
    // becomes active with its references filled in. Call this before the building spawns, or the
    // building has no trigger to hand its upgrades to.
    ButtonUpgradesTrigger* MakeTrigger(ResourceStorageBuildingBehavior& building) {
        engine::GameObject* object = engine::GameObject::Create("Upgrades Button Trigger");
        object->SetActive(false);
        object->transform()->setPosition({10.0f, 0.0f, 0.0f});
        engine::GameObject* canvasObject = engine::GameObject::Create("Button Canvas", object->transform());
        canvasObject->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
        auto* trigger = object->AddComponent<ButtonUpgradesTrigger>();
        trigger->canvasRef = canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* buttonObject = engine::GameObject::Create("Button", canvasObject->transform());
        auto* button = buttonObject->AddComponent<WorldSpaceButton>();
        button->boxCollider = buttonObject->AddComponent<engine::BoxCollider>();
        trigger->worldSpaceButtonRef = button;
        building.upgradesTrigger = trigger;
        object->SetActive(true);
        return trigger;
    }
    // Six frames let the distance check react and the canvas finish showing or hiding before a
    // test looks at it.
    void MovePlayer(engine::Vector3 to) {
        player->transform()->setPosition(to);
        Frame(6);
    }

    engine::GameObject* player = nullptr;
    GamepadIndicatorUI* prompt = nullptr;
};

TEST_F(ButtonUpgradesTriggerTest, TheButtonShowsNearTheBuildingAndOpensItsUpgradesAndThePromptOffersThemToo) {
    auto* building = Warehouse({8, 12});
    ButtonUpgradesTrigger* trigger = MakeTrigger(*building);
    building->SpawnUnlocked();
    ASSERT_EQ(trigger->Upgrades().size(), 1u);
    EXPECT_TRUE(trigger->DistanceToggleActivated());
    EXPECT_FALSE(trigger->IsCanvasShown()) << "hidden until the player comes near";
    EXPECT_EQ(trigger->OriginPositionOfDT(), engine::Vector3(10.0f, 0.0f, 0.0f));

    // Five units away counts as close and seven, used further down, as far, so the switch lies
    // between these distances.
    MovePlayer({10.0f, 0.0f, -5.0f});
    EXPECT_TRUE(trigger->IsDistanceToggleInCloseMode());
    EXPECT_TRUE(trigger->IsCanvasShown());
    EXPECT_EQ(prompt->InteractionsCount(), 1);
    // Inventory is set beside Game to show that pressing the button swaps just the Game tag for
    // Upgrades and keeps the others.
    UIGamepadButton::ActiveButtonTags = UIGamepadButtonTag::Game | UIGamepadButtonTag::Inventory;
    trigger->worldSpaceButtonRef->Press();
    EXPECT_EQ(GlobalUpgradesController::PageUpgrades(), trigger->Upgrades()) << "the button opens the building's own";
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Upgrades | UIGamepadButtonTag::Inventory)
        << "the gamepad's buttons move from the game to the upgrades";

    MovePlayer({10.0f, 0.0f, -7.0f});
    EXPECT_FALSE(trigger->IsDistanceToggleInCloseMode());
    EXPECT_FALSE(trigger->IsCanvasShown()) << "gone once its hide is over";
    EXPECT_EQ(prompt->InteractionsCount(), 0);

    Control::SetInputType(InputType::Gamepad);
    MovePlayer({10.0f, 0.0f, -5.0f});
    EXPECT_FALSE(trigger->IsCanvasShown()) << "a gamepad goes through the prompt instead";
    ASSERT_EQ(prompt->SelectedInteraction(), trigger);
    EXPECT_EQ(trigger->Description(), "Upgrades");
    // Empties the page left by the earlier press; otherwise the check after Interact would pass
    // even if Interact opened nothing.
    GlobalUpgradesController::OpenUpgradesPage({});
    UIGamepadButton::ActiveButtonTags = UIGamepadButtonTag::Game;
    prompt->SelectedInteraction()->Interact();
    EXPECT_EQ(GlobalUpgradesController::PageUpgrades(), trigger->Upgrades());
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Upgrades);

    // The player is still five units away, so the interaction is on offer and has to be withdrawn
    // by the destruction, not by distance.
    engine::GameObject::Destroy(trigger->gameObject());
    Frame(1);
    EXPECT_EQ(prompt->InteractionsCount(), 0) << "a destroyed trigger leaves the prompt";
}

}  // namespace
