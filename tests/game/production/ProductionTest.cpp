/*
 * Runs converter and generator buildings frame by frame and checks what they take, make, store and
 * show. A converter moves ingredients from its input storage through a timed or per-frame
 * conversion into its output storage, while a generator fills a single storage on a timer. The
 * helpers only assemble a building and its storages; a test then adds upgrades or other settings
 * and calls SpawnUnlocked, which puts them into effect. After that, time passes only through Frame
 * and the helpers built on it, so the expected counts follow from the number of frames stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "content/game/ResourceTemplates.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/Currency.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/production/FoodConverterAnimation.h"
#include "game/production/ResGeneratorSplitAnimation.h"
#include "game/production/ResourceConverterBuildingBehavior.h"
#include "game/production/ResourceGeneratorBuildingBehavior.h"
#include "tests/game/storages/StoragesFixture.h"

using namespace Veltrane;

namespace {

class ProductionTest : public StoragesFixture {
protected:
    // Builds a storage on a child object of the building, with a converter canvas on a child of
    // its own. The canvas is assigned here because CanvasOf casts to that type without a check.
    template <class Storage>
    Storage* ConverterStorage(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", object->transform());
        auto* storage = object->AddComponent<Storage>();
        storage->resourceCanvas = canvasObject->AddComponent<ConverterResourceCanvas>();
        return storage;
    }
    // Returns a converter that is wired up but not started, so that a test can still change its
    // fields. The input capacity counts recipes, not single resources, while the output capacity
    // counts results.
    ResourceConverterBuildingBehavior* Converter(Recipe recipe, float duration, int input = 10, int output = 10) {
        engine::GameObject* object = engine::GameObject::Create("Sawmill");
        auto* converter = object->AddComponent<ResourceConverterBuildingBehavior>();
        converter->SetID("sawmill");
        converter->recipe = std::move(recipe);
        converter->conversionDuration = duration;
        converter->inputStorageCapacity = input;
        converter->outputStorageCapacity = output;
        converter->inStorage = ConverterStorage<ComplexResourceStorageBehavior>(*object, "Ingredients");
        converter->outStorage = ConverterStorage<SimpleResourceStorageBehavior>(*object, "Results");
        return converter;
    }
    // Rounds to whole frames, so the time that passes can differ a little from the argument. With
    // frames of 1/16 s, 4.9 s is 78.4 frames and runs as 78, or 4.875 s.
    void RunSecondsOf(float seconds) { Frame(static_cast<int>(std::lround(seconds / kFrame))); }
    // Works only for a test that has put exactly 3 wood in: it takes any other count as the sign
    // that a recipe was consumed. It gives up after 10 frames and then returns false, so a
    // converter that does not start fails the test instead of hanging it.
    bool StepUntilConverting(ResourceConverterBuildingBehavior& converter) {
        for (int i = 0; i < 10 && converter.InStorage()->GetResourceCount(CurrencyType::Wood) == 3; ++i) Frame(1);
        return converter.InStorage()->GetResourceCount(CurrencyType::Wood) != 3;
    }
    static Recipe Planks() { return {{{CurrencyType::Wood, 1}}, CurrencyType::Planks}; }
    static ConverterResourceCanvas& CanvasOf(ResourceStorageBehavior& storage) {
        return *static_cast<ConverterResourceCanvas*>(storage.resourceCanvas.get());
    }
    // The output storage shows one kind, so its first panel is the result's. The panel list must
    // not be empty when this is called.
    static ConverterResourceUI& ResultPanel(ResourceConverterBuildingBehavior& converter) {
        return *CanvasOf(*converter.OutStorage()).ResourceUIList().front();
    }
    // Adds an upgrade component with one stage per value, each priced at one coin, and registers
    // it with the converter under the given type. Call it before SpawnUnlocked, which applies the
    // first stage over the values set by Converter.
    template <class TUpgrade, class T>
    static TUpgrade* AddUpgrade(ResourceConverterBuildingBehavior& converter, BuildingUpgradeType type,
                                std::vector<T> values) {
        auto* upgrade = converter.gameObject()->AddComponent<TUpgrade>();
        for (T& value : values) upgrade->stages.push_back({{CurrencyType::Coins, 1}, std::move(value)});
        converter.buildingUpgrades.push_back({type, upgrade});
        return upgrade;
    }
};

TEST_F(ProductionTest, TheIngredientStorageHoldsTheInputCapacityOfRecipesAndShowsTheRecipe) {
    auto* converter = Converter({{{CurrencyType::Wood, 2}, {CurrencyType::Stone, 1}}, CurrencyType::Bricks}, 10.0f);
    const engine::Vector3 at{4.0f, 0.0f, -3.0f};
    converter->transform()->setPosition(at);
    // Moves the storage away from the building, so the check below would fail if its canvas
    // measured distance from the storage's own position.
    converter->InStorage()->transform()->setLocalPosition({1.0f, 2.5f, 0.0f});
    converter->SpawnUnlocked();
    // Ten recipes of 2 wood and 1 stone need 20 wood and 10 stone.
    EXPECT_EQ(Shown(converter->InStorage()->MaxCapacity()), "20Wood 10Stone ");
    for (ResourceStorageBehavior* storage : {static_cast<ResourceStorageBehavior*>(converter->InStorage()),
                                             static_cast<ResourceStorageBehavior*>(converter->OutStorage())})
        EXPECT_EQ(CanvasOf(*storage).OriginPositionOfDT(), at) << "the player's distance counts to the converter";
    EXPECT_EQ(converter->OutStorage()->StoredResourceTypes(), std::vector<CurrencyType>{CurrencyType::Bricks});
    const auto panels = CanvasOf(*converter->InStorage()).ResourceUIList();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->Text(), "0/20");
    EXPECT_EQ(panels[0]->RecipeText(), "x2");
    EXPECT_EQ(panels[1]->RecipeText(), "x1");
    EXPECT_EQ(ResultPanel(*converter).RecipeText(), "x1");
    EXPECT_EQ(ResultPanel(*converter).Text(), "0/10");
}

TEST_F(ProductionTest, AConversionConsumesOneRecipeAndAddsItsResultOnTheFirstFrameAfterItsTime) {
    auto* converter = Converter({{{CurrencyType::Wood, 2}}, CurrencyType::Planks}, 1.0f);
    converter->SpawnUnlocked();
    // Three wood is one recipe of two plus one left over, which is too little for a second
    // conversion. That remainder lets the test see the converter come to rest.
    converter->InStorage()->AddResources({{CurrencyType::Wood, 3}});
    Frame(1);  // the routine sees the ingredients on its next check
    ASSERT_TRUE(StepUntilConverting(*converter));
    EXPECT_EQ(converter->InStorage()->GetResourceCount(CurrencyType::Wood), 1) << "one recipe's worth taken";

    // 16 frames of 1/16 s make exactly 1 s, which is not yet more than 1 s.
    Frame(8);
    EXPECT_FLOAT_EQ(ResultPanel(*converter).FillState(), 0.5f);
    Frame(8);
    EXPECT_FLOAT_EQ(ResultPanel(*converter).FillState(), 1.0f);
    EXPECT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Planks), 0);
    Frame(1);
    EXPECT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Planks), 1);
    EXPECT_EQ(ResultPanel(*converter).FillState(), 0.0f) << "one wood is not a recipe: the bar drops";
    // Forty frames are 2.5 s, enough for two more conversions had the single wood been accepted.
    Frame(40);
    EXPECT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Planks), 1);
}

TEST_F(ProductionTest, AFullResultStorageHoldsTheConversionBack) {
    auto* converter = Converter(Planks(), 0.5f, 10, 2);
    converter->SpawnUnlocked();
    converter->InStorage()->AddResources({{CurrencyType::Wood, 5}});
    // Three seconds would be enough for all five wood at half a second each, but the storage is
    // full after two planks. The three wood still in the input show that ingredients are not taken
    // while the result has no room.
    RunSecondsOf(3.0f);
    EXPECT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Planks), 2);
    EXPECT_EQ(converter->InStorage()->GetResourceCount(CurrencyType::Wood), 3);

    // Taking one plank out leaves room for exactly one more, so the planks go from 1 back to 2 and
    // the wood from 3 to 2, although a second would allow a further conversion.
    converter->OutStorage()->GiveResource({CurrencyType::Planks, 1});
    RunSecondsOf(1.0f);
    EXPECT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Planks), 2) << "room again: one more";
    EXPECT_EQ(converter->InStorage()->GetResourceCount(CurrencyType::Wood), 2);
}

TEST_F(ProductionTest, AConverterWithoutTimeConvertsOncePerFrameAndItsDurationUpgradeStartsTheTimedOne) {
    auto* converter = Converter(Planks(), 5.0f);
    // The first stage of 0 selects the conversion that works once per frame, and the second stage
    // of 1 s selects the timed one. Both differ from the 5 s passed to Converter, so a stage that
    // was not applied would show.
    auto* duration = AddUpgrade<SimpleFloatUpgrade>(*converter, BuildingUpgradeType::ConversionDuration,
                                                    std::vector<float>{0.0f, 1.0f});
    converter->SpawnUnlocked();
    EXPECT_EQ(converter->conversionDuration, 0.0f) << "the stage replaces the set duration";
    EXPECT_FALSE(converter->IsConverting());
    converter->InStorage()->AddResources({{CurrencyType::Wood, 4}});
    Frame(3);
    EXPECT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Planks), 3);
    EXPECT_TRUE(log->Contains("Add res Planks"));

    duration->UpgradeStage();
    EXPECT_TRUE(converter->IsConverting()) << "a positive duration starts the conversion";
    // One wood is left from the first four, so three are now waiting. With more than a second for
    // each, the 42 frames below, about 2.6 s, finish two conversions and bring the planks from 3
    // to 5, while the third is still running.
    converter->InStorage()->AddResources({{CurrencyType::Wood, 2}});
    Frame(2);
    EXPECT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Planks), 3) << "now it takes its time";
    RunSecondsOf(2.5f);
    EXPECT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Planks), 5);
}

TEST_F(ProductionTest, ARecipePurchaseRefundsBothStoragesAndShowsTheNewIngredients) {
    // A duration of 100 s keeps the first conversion unfinished throughout the test, so the wood
    // it took is still inside it when the recipe changes.
    auto* converter = Converter(Planks(), 100.0f);
    auto* recipes = AddUpgrade<ConverterRecipeUpgrade>(
        *converter, BuildingUpgradeType::Recipe,
        std::vector<Recipe>{Planks(), {{{CurrencyType::Wood, 2}, {CurrencyType::Stone, 3}}, CurrencyType::Bricks}});
    recipes->descriptionFormat = "Makes {0}";
    converter->SpawnUnlocked();
    EXPECT_EQ(recipes->GetUpgradeDescription(1), "Makes Bricks");
    converter->InStorage()->AddResources({{CurrencyType::Wood, 4}});
    converter->OutStorage()->AddResources({{CurrencyType::Planks, 2}});
    // Zeroed so that the balance read after the purchase is the refund alone. Four wood went in
    // and one is in the running conversion, which leaves three to come back.
    CurrenciesController::Set(CurrencyType::Wood, 0);
    CurrenciesController::Set(CurrencyType::Stone, 0);
    Frame(5);
    ASSERT_TRUE(converter->IsConverting());

    recipes->UpgradeStage();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 3) << "one wood went into the running conversion";
    EXPECT_TRUE(converter->InStorage()->IsEmpty());
    EXPECT_TRUE(converter->OutStorage()->IsEmpty());
    // The capacity is worked out again from the new recipe: ten times 2 wood and ten times 3
    // stone.
    EXPECT_EQ(Shown(converter->InStorage()->MaxCapacity()), "20Wood 30Stone ");
    const auto panels = CanvasOf(*converter->InStorage()).ResourceUIList();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->RecipeText(), "x2");
    EXPECT_EQ(panels[1]->Kind(), CurrencyType::Stone);
    EXPECT_EQ(panels[1]->RecipeText(), "x3");
    EXPECT_EQ(ResultPanel(*converter).Kind(), CurrencyType::Bricks);
}

TEST_F(ProductionTest, ACapacityPurchaseWidensBothStorages) {
    auto* converter = Converter(Planks(), 1.0f);
    // Each stage holds an input capacity in recipes and an output capacity in results, so the
    // first one gives room for 2 wood and 3 planks in place of the default 10 and 10.
    auto* capacity = AddUpgrade<ConverterCapacityUpgrade>(*converter, BuildingUpgradeType::StorageCapacity,
                                                          std::vector<CapacityData>{{2, 3}, {4, 6}});
    capacity->descriptionFormat = "{0} to {1}";
    converter->SpawnUnlocked();
    EXPECT_EQ(Shown(converter->InStorage()->MaxCapacity()), "2Wood ");
    EXPECT_EQ(converter->OutStorage()->Capacity(), 3);
    // The description of stage 0 names the output capacities of that stage and of the next, 3 and
    // 6, not the input ones.
    EXPECT_EQ(capacity->GetUpgradeDescription(0), "3 to 6");
    capacity->UpgradeStage();
    EXPECT_EQ(Shown(converter->InStorage()->MaxCapacity()), "4Wood ");
    EXPECT_EQ(converter->OutStorage()->Capacity(), 6);
}

TEST_F(ProductionTest, AConverterStorageWithAnotherCanvasStopsTheStart) {
    auto* converter = Converter(Planks(), 1.0f);
    // The storage accepts any resource canvas, so the wrong type is noticed only when the
    // converter initialises.
    converter->InStorage()->resourceCanvas =
        engine::GameObject::Create("Plain Canvas")->AddComponent<ResourcesCanvas>();
    EXPECT_THROW(converter->Init(), std::runtime_error);
}

TEST_F(ProductionTest, AConverterCanvasKeepsOnePanelPerCapacityEntry) {
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    // The panels have to exist before the canvas component is added, because the canvas collects
    // its children when it wakes.
    for (int i = 0; i < 3; ++i)
        engine::GameObject::Create("Panel", object->transform())->AddComponent<ConverterResourceUI>();
    auto* canvas = object->AddComponent<ConverterResourceCanvas>();
    ASSERT_EQ(canvas->ResourceUIList().size(), 3u) << "the panels under it, found on wake";
    // The first list holds the stored amounts and the second the capacities. Panels follow the
    // order of the capacities, and a kind without a stored amount shows 0, so wood reads 0/5 and
    // stone 4/6.
    canvas->SetData({{CurrencyType::Stone, 4}}, {{CurrencyType::Wood, 5}, {CurrencyType::Stone, 6}});
    const auto panels = canvas->ResourceUIList();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->Text(), "0/5");
    EXPECT_EQ(panels[1]->Text(), "4/6");
    // The surplus panel leaves the canvas's list at once, but the number of child objects is
    // checked only after a frame has passed.
    Frame(1);
    EXPECT_EQ(object->transform()->childCount(), 2) << "the third panel is destroyed";
}

class GeneratorTest : public ProductionTest {
protected:
    // Returns a closed generator that makes one stone every 5 s once it is opened. The handlers
    // capture the fixture and record each start and stop of the animation in the order they are
    // raised.
    ResourceGeneratorBuildingBehavior* Generator(int capacity) {
        engine::GameObject* object = engine::GameObject::Create("Quarry");
        auto* generator = object->AddComponent<ResourceGeneratorBuildingBehavior>();
        generator->SetID("quarry");
        generator->resourceType = CurrencyType::Stone;
        generator->storageCapacity = capacity;
        generator->generationDuration = 5.0f;
        generator->storage = ConverterStorage<SimpleResourceStorageBehavior>(*object, "Output");
        generator->OnAnimationStarted.Add([this] { animation.push_back("started"); });
        generator->OnAnimationStoped.Add([this] { animation.push_back("stopped"); });
        return generator;
    }
    std::vector<std::string> animation;
};

TEST_F(GeneratorTest, AGeneratorMakesOneResourceEveryDurationWhileItHasRoomAndAtOnceWhenRoomFreesUp) {
    auto* generator = Generator(3);
    Frame(10);
    EXPECT_FALSE(generator->IsActive()) << "closed, it makes nothing";
    generator->SpawnUnlocked();
    // These 80 frames follow the ten spent closed, so 90 frames, or 5.625 s, have passed by the
    // first check. The 168 frames after that leave time for the other two stones.
    RunSecondsOf(5.0f);
    EXPECT_EQ(generator->storage->GetResourceCount(CurrencyType::Stone), 1) << "first after more than 5 s of game time";
    RunSecondsOf(10.5f);
    EXPECT_EQ(generator->storage->GetResourceCount(CurrencyType::Stone), 3);
    EXPECT_TRUE(generator->storage->IsFull());
    Frame(1);
    // Three stones were made under a single start, so the animation runs on between resources and
    // stops once, when the storage is full.
    EXPECT_EQ(animation, (std::vector<std::string>{"started", "stopped"}));

    // The minute spent full counts towards the next stone, so one appears on the first frame with
    // room. Only one does: the waiting time is not turned into a batch.
    RunSecondsOf(60.0f);
    generator->storage->GiveResource({CurrencyType::Stone, 1});
    Frame(1);
    EXPECT_EQ(generator->storage->GetResourceCount(CurrencyType::Stone), 3) << "at once after a minute full";
    // Leaves one stone and room for two, with the timer counting from the stone just made. The 78
    // frames, 4.875 s, are too short, and three more bring it to 81 frames, or 5.0625 s, just over
    // the duration.
    generator->storage->GiveResource({CurrencyType::Stone, 2});
    RunSecondsOf(4.9f);
    EXPECT_EQ(generator->storage->GetResourceCount(CurrencyType::Stone), 1);
    RunSecondsOf(0.2f);
    EXPECT_EQ(generator->storage->GetResourceCount(CurrencyType::Stone), 2) << "then every 5 s";

    // One place is still free and ten seconds would be enough to fill it, so the unchanged count
    // shows that unloading the world stops production.
    generator->OnWorldUnloaded();
    RunSecondsOf(10.0f);
    EXPECT_EQ(generator->storage->GetResourceCount(CurrencyType::Stone), 2);
}

TEST_F(GeneratorTest, AGeneratorsCapacityUpgradeWidensItsStorage) {
    auto* generator = Generator(3);
    // Set up by hand because AddUpgrade takes a converter. The first stage of 1 is below the 3
    // given to Generator, which shows that the stage replaces the set capacity even when it is
    // smaller.
    auto* upgrade = generator->gameObject()->AddComponent<SimpleIntUpgrade>();
    upgrade->stages = {{{CurrencyType::Coins, 0}, 1}, {{CurrencyType::Coins, 5}, 4}};
    generator->buildingUpgrades.push_back({BuildingUpgradeType::StorageCapacity, upgrade});
    generator->SpawnUnlocked();
    EXPECT_EQ(generator->storage->Capacity(), 1);
    upgrade->UpgradeStage();
    EXPECT_EQ(generator->storageCapacity, 4);
    EXPECT_EQ(generator->storage->Capacity(), 4);
}

TEST_F(GeneratorTest, TheSplitAnimationTurnsItsWheelAndSendsTwoPiecesApartOnlyWhileTheGeneratorWorks) {
    auto* generator = Generator(2);
    generator->generationDuration = 0.5f;
    auto place = [](const char* name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->setPosition(at);
        return object->transform();
    };
    engine::GameObject* animated = engine::GameObject::Create("Quarry Animation");
    // Kept inactive while the references are filled in, so that the component does not start up
    // before it knows its generator and its path.
    animated->SetActive(false);
    // This local hides the fixture's list of the same name, to which the handlers added by
    // Generator still write.
    auto* animation = animated->AddComponent<ResGeneratorSplitAnimation>();
    animation->generatorRef = generator;
    animation->rotationTransform = place("Wheel", {});
    animation->rotationSpeed = 90.0f;
    // Start, control and end all lie at z = 0, so any z the pieces have later comes from the split
    // itself.
    animation->resStartPosition = place("Start", {0.0f, 1.0f, 0.0f});
    animation->resControlPosition = place("Control", {1.0f, 2.0f, 0.0f});
    animation->resDisappearPosition = place("End", {2.0f, 1.0f, 0.0f});
    animated->SetActive(true);
    Frame(1);
    ASSERT_NE(animation->FlyingResource1(), nullptr) << "two pieces of the generator's kind from its pool";
    ASSERT_NE(animation->FlyingResource2(), nullptr);
    EXPECT_EQ(animation->FlyingResource2()->localScale(), engine::Vector3::zero());
    Frame(8);
    EXPECT_EQ(animation->rotationTransform->localEulerAngles(), engine::Vector3::zero()) << "closed: still";

    generator->SpawnUnlocked();
    // Four turning frames of 1/16 s at 90 degrees a second give 22.5 degrees. One frame is 5.625
    // degrees, so the tolerance of 6 allows a start one frame earlier or later.
    Frame(5);  // the first frame starts the animation; then a quarter of a second at 90 degrees a second
    EXPECT_NEAR(animation->rotationTransform->localEulerAngles().z, 22.5f, 6.0f);
    // The routine looks every 0.2 s; within half a second both pieces split.
    Frame(8);
    EXPECT_LT(animation->FlyingResource1()->position().z, 0.0f) << "one drifts to -z";
    EXPECT_GT(animation->FlyingResource2()->position().z, 0.0f) << "the other to +z";
    EXPECT_GT(animation->FlyingResource1()->position().x, 0.0f) << "both on their way to the end";

    // Two stones at half a second each fill the storage well within this time, so the wheel has
    // already stopped when its angle is read.
    RunSecondsOf(3.0f);
    ASSERT_TRUE(generator->storage->IsFull());
    const float stoppedAt = animation->rotationTransform->localEulerAngles().z;
    // Gives pieces that were already in flight time to finish their round before their scale is
    // checked.
    RunSecondsOf(1.5f);
    EXPECT_FLOAT_EQ(animation->rotationTransform->localEulerAngles().z, stoppedAt) << "full: the wheel stops";
    EXPECT_EQ(animation->FlyingResource1()->localScale(), engine::Vector3::zero()) << "the last round ends hidden";
    EXPECT_EQ(animation->FlyingResource2()->localScale(), engine::Vector3::zero());
}

TEST_F(ProductionTest, AConverterShowsOneSampleOfItsFirstResultWhileItHasAny) {
    CurrencyData& wood = CurrenciesController::GetCurrency(CurrencyType::Wood)->Data();
    // The sample is made from the drop prefab in the result's currency data, so the prefab is set
    // and the data initialised before the converter is built.
    wood.dropResPrefab = content::ResourceTemplates::Get().Drop(CurrencyType::Wood);
    wood.Initialise(CurrencyType::Wood);
    auto* converter = Converter({{{CurrencyType::Stone, 1}}, CurrencyType::Wood}, 0.25f);
    engine::GameObject* spot = engine::GameObject::Create("Preview Spot");
    spot->transform()->setPosition({3.0f, 0.5f, 1.0f});
    // The building is switched off while the preview component gets its references, for the same
    // reason as with the split animation above.
    converter->gameObject()->SetActive(false);
    auto* preview = converter->gameObject()->AddComponent<FoodConverterAnimation>();
    preview->resultPreviewSpawnPosition = spot->transform();
    preview->resultPreviewRotation = {0.0f, 30.0f, 0.0f};
    converter->gameObject()->SetActive(true);
    converter->SpawnUnlocked();
    EXPECT_EQ(preview->ResultPreview(), nullptr);

    converter->InStorage()->AddResources({{CurrencyType::Stone, 2}});
    // Steps until the first result arrives, for at most 40 frames or 2.5 s, so the test does not
    // depend on the exact frame a conversion of a quarter second ends on.
    for (int i = 0; i < 40 && converter->OutStorage()->IsEmpty(); ++i) Frame(1);
    engine::GameObject* first = preview->ResultPreview();
    ASSERT_NE(first, nullptr);
    const auto* drop = first->GetComponent<ResourceDropBehavior>();
    ASSERT_NE(drop, nullptr) << "a drop of the result's kind";
    EXPECT_EQ(drop->CurrencyType(), CurrencyType::Wood);
    // The sample stands above the spot by the drop's own vertical offset, so that is added to the
    // spot's height of 0.5.
    EXPECT_NEAR(first->transform()->position().y, 0.5f + drop->VerticalOffset(), 1e-4f);
    EXPECT_NEAR(first->transform()->localEulerAngles().y, 30.0f, 1e-3f);

    RunSecondsOf(1.0f);
    ASSERT_EQ(converter->OutStorage()->GetResourceCount(CurrencyType::Wood), 2);
    engine::GameObject* second = preview->ResultPreview();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeSelf());
    // The second result may be shown by the same object again, in which case there is no older
    // sample that has to be hidden.
    if (second != first) {
        EXPECT_FALSE(first->activeSelf()) << "one sample at a time";
    }

    converter->OutStorage()->GiveResource({CurrencyType::Wood, 2});
    EXPECT_EQ(preview->ResultPreview(), nullptr);
    EXPECT_FALSE(second->activeSelf()) << "an empty result storage shows nothing";
}

}  // namespace
