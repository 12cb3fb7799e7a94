// The world canvases over buildings: hidden from their wake, popping up as
// the player comes near and shrinking away as it leaves; the resource panels
// they hold, the pooled storage row and the price label.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "game/buildings/HorizontalStorageCanvas.h"
#include "game/buildings/PriceItemUI.h"
#include "game/buildings/ResourcesCanvas.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/tween/Tween.h"
#include "game/navigation/DistanceToggle.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// Base for the canvas tests: each starts with a running tween component, a distance watch on the
// player and no canvas. A test then adds canvases and moves the player while frames are stepped,
// because showing and hiding take several frames and a check made in the same frame sees the
// animation unfinished.
class WorldSpaceCanvasTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Tween>()->Initialise(300, 30, 30, false);
        player = engine::GameObject::Create("Player");
        player->setTag("Player");
        // Twenty units from the origin is well beyond the show distance of 6, so a canvas added
        // near the origin begins with the player away.
        player->transform()->setPosition({0, 0, -20});
        DistanceToggle::Initialise(player->transform());
    }

    // Set up by `setUp` before it wakes.
    template <class Canvas>
    Canvas* AddCanvas(const char* name, Vector3 at, const std::function<void(Canvas&)>& setUp = {}) {
        // The object is switched off before the component is added, which holds back the wake
        // until `setUp` has filled in the fields. The small scale is also set beforehand, since
        // the canvas takes the scale it wakes with as the full size of its later shows.
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->setPosition(at);
        object->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
        object->SetActive(false);
        auto* canvas = object->AddComponent<Canvas>();
        if (setUp) setUp(*canvas);
        object->SetActive(true);
        return canvas;
    }
    // With `seconds` at 0 the player only moves and no time is asked for, so the caller can step
    // single frames and look at the start of an animation.
    void MovePlayer(Vector3 to, float seconds = 0.3f) {
        player->transform()->setPosition(to);
        StepSeconds(seconds);
    }
    static float Scale(const WorldSpaceCanvas& canvas) { return canvas.transform()->localScale().x; }

    engine::GameObject* player = nullptr;
};

// Follows one canvas through its whole life: the hide on waking, an approach, a departure, a hide
// by its owner, a changed origin and its destruction. Each stage relies on the state left by the
// one before, so the order matters.
TEST_F(WorldSpaceCanvasTest, TheCanvasIsHiddenFromItsWakeAndShowsWhileThePlayerIsWithinItsDistance) {
    auto* canvas = AddCanvas<ResourcesCanvas>("Cost Canvas", {0, 3, 0});
    EXPECT_EQ(canvas->OriginPositionOfDT(), Vector3(0, 3, 0));
    EXPECT_EQ(DistanceToggle::Count(), 1u);
    StepSeconds(0.1f);
    EXPECT_TRUE(canvas->Visible()) << "shrinking away first";
    // This is 0.25 seconds after the wake, by which time the shrinking seen at 0.1 seconds has
    // ended.
    StepSeconds(0.15f);
    EXPECT_FALSE(canvas->Visible());

    // The canvas hangs 3 units up, so the straight distance is the root of 5.9² + 3², about 6.6,
    // which is beyond 6. Only the flat distance of 5.9 lets it show.
    MovePlayer({0, 0, -5.9f}, 0.0f);
    Step();
    EXPECT_TRUE(canvas->Visible()) << "within 6, height ignored";
    EXPECT_TRUE(canvas->IsDistanceToggleInCloseMode());
    EXPECT_LT(Scale(*canvas), 0.008f) << "popping up from nothing";
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Scale(*canvas), 0.01f) << "back at the scale it woke with";

    MovePlayer({0, 0, -6.5f});
    EXPECT_FALSE(canvas->Visible());
    EXPECT_FALSE(canvas->IsDistanceToggleInCloseMode());

    // Its owner switches it off while the player is near; it stays watched
    // and shows again on the next approach.
    MovePlayer({0, 0, -2});
    canvas->SetVisible(false);
    MovePlayer({0, 0, -10});
    EXPECT_EQ(DistanceToggle::Count(), 1u);
    MovePlayer({0, 0, -2});
    EXPECT_TRUE(canvas->Visible());

    // The player stands at (0, 0, -2), 2 units from the canvas but about 30 from the new origin,
    // so the canvas has to hide although nobody has moved away from it.
    canvas->OverrideOriginPositionOfDT({30, 0, 0});
    MovePlayer({0, 0, -2});
    EXPECT_FALSE(canvas->Visible()) << "measured from the new origin";
    // The destruction gets two frames to take effect before the count is read. The player then
    // goes to the overridden origin, where a canvas still on the watch would be in range.
    engine::Object::Destroy(canvas->gameObject());
    Step(2);
    MovePlayer({30, 0, 0});
    EXPECT_EQ(DistanceToggle::Count(), 0u) << "a destroyed canvas leaves the watch";
}

// Interrupts a show after two frames. The hide begins from the partial scale, and that partial
// scale must not become the full size of the next show.
TEST_F(WorldSpaceCanvasTest, LeavingDuringTheShowStopsItAndHidesFromTheScaleReached) {
    auto* canvas = AddCanvas<ResourcesCanvas>("Cost Canvas", {0, 0, 0});
    // Lets the hide from waking finish first, so the scale read below comes from the new show
    // alone.
    StepSeconds(0.3f);
    MovePlayer({0, 0, -3}, 0.0f);
    Step(2);
    const float reached = Scale(*canvas);
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 0.008f);
    player->transform()->setPosition({0, 0, -8});
    Step();
    EXPECT_FALSE(canvas->IsDistanceToggleInCloseMode());
    const float hideFrom = Scale(*canvas);
    // A show left running would hold the canvas at its full scale; the hide
    // alone takes it down to nothing and puts back the scale it began from.
    float smallest = hideFrom;
    // The hide restores its starting scale when it ends, so the final scale alone would not prove
    // any shrinking; the smallest value seen on the way does. The limit of 30 frames makes a hide
    // that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 30 && canvas->Visible(); ++frame) {
        Step();
        smallest = std::min(smallest, Scale(*canvas));
    }
    EXPECT_LT(smallest, hideFrom * 0.6f);
    EXPECT_FALSE(canvas->Visible());
    EXPECT_NEAR(Scale(*canvas), hideFrom, 1e-5f);

    MovePlayer({0, 0, -3});
    EXPECT_FLOAT_EQ(Scale(*canvas), 0.01f) << "a new show starts from the scale it woke with";
}

// Builds one panel for the template: the component on the root and its amount text on a child,
// already linked so that the canvas can write to it.
void BuildPanel(engine::GameObject& root) {
    auto* panel = root.AddComponent<ResourceUI>();
    panel->resourceAmountText = engine::GameObject::Create("Amount", root.transform())->AddComponent<engine::Text>();
}

// One canvas is given one, then four, then two resources, starting from three panels that stood in
// the holder before it woke. Panels are reused where possible, removed from the end when there are
// too many and made from the template when there are too few.
TEST_F(WorldSpaceCanvasTest, TheResourcePanelsFollowTheListsCountFromTheEnd) {
    static engine::ObjectTemplate panelTemplate{"Resource UI", &BuildPanel};
    engine::GameObject* object = engine::GameObject::Create("Storage Canvas");
    engine::GameObject* holder = engine::GameObject::Create("Panels", object->transform());
    for (int i = 0; i < 3; ++i) panelTemplate.Instantiate(holder->transform());
    object->SetActive(false);
    auto* canvas = object->AddComponent<ResourcesCanvas>();
    canvas->resourceUIPrefab = &panelTemplate;
    canvas->resourceUIHolder = holder->transform();
    canvas->fullText = engine::GameObject::Create("Full", object->transform())->AddComponent<engine::Text>();
    object->SetActive(true);
    ASSERT_EQ(canvas->ResourceUIList().size(), 3u) << "the panels already there";
    ResourceUI* first = canvas->ResourceUIList()[0];

    canvas->SetData(ResourcesList{{CurrencyType::Wood, 6}});
    // Destroyed panels leave the holder only once a frame has run, so the child count is read
    // after this step. Added panels are counted without one further down.
    Step();
    EXPECT_EQ(canvas->Describe(), "6 Wood");
    EXPECT_EQ(holder->transform()->childCount(), 1) << "the surplus ones are destroyed";
    EXPECT_EQ(canvas->ResourceUIList()[0], first) << "from the end";
    EXPECT_EQ(first->resourceAmountText->text(), "6");

    canvas->SetData(ResourcesList{
        {CurrencyType::Wood, 1}, {CurrencyType::Stone, 2}, {CurrencyType::Fiber, 3}, {CurrencyType::Planks, 4}});
    EXPECT_EQ(canvas->Describe(), "1 Wood, 2 Stone, 3 Fiber, 4 Planks");
    EXPECT_EQ(holder->transform()->childCount(), 4);
    EXPECT_NE(canvas->ResourceUIList()[3]->resourceAmountText, nullptr) << "made from the template";

    // With two lists the first gives the amounts held and the second the amounts needed. The
    // second decides which panels appear: Stone is absent from the first list and still shows as
    // 0/5.
    canvas->SetData(ResourcesList{{CurrencyType::Wood, 3}},
                    ResourcesList{{CurrencyType::Wood, 10}, {CurrencyType::Stone, 5}});
    EXPECT_EQ(canvas->Describe(), "3/10 Wood, 0/5 Stone");
    canvas->SetFullTextActive(true);
    EXPECT_TRUE(canvas->fullText->gameObject()->activeSelf());
    canvas->SetFullTextActive(false);
    EXPECT_FALSE(canvas->fullText->gameObject()->activeSelf());
}

// Builds one indicator for the pool's template, with its amount text on a child and linked like
// that of the panels.
void BuildIndicator(engine::GameObject& root) {
    auto* indicator = root.AddComponent<SimpleResourceIndicator>();
    indicator->amountText = engine::GameObject::Create("Amount", root.transform())->AddComponent<engine::Text>();
}

TEST_F(WorldSpaceCanvasTest, TheHorizontalRowTakesItsIndicatorsFromOneSharedPoolAndShowsAnEmptyStorage) {
    // Being static, the template can be named inside the lambda below, which captures nothing, and
    // it outlives the canvases that point to it.
    static engine::ObjectTemplate indicatorTemplate{"Resource Indicator", &BuildIndicator};
    auto make = [&](const char* name) {
        return AddCanvas<HorizontalStorageCanvas>(name, {0, 0, 0}, [](HorizontalStorageCanvas& canvas) {
            canvas.resourceIndicatorPrefab = &indicatorTemplate;
            canvas.indicatorsContainer = engine::GameObject::Create("Row", canvas.transform())->transform();
            canvas.emptyStorageIndicator = engine::GameObject::Create("Empty", canvas.transform());
            canvas.emptyStorageText =
                engine::GameObject::Create("Empty Text", canvas.transform())->AddComponent<engine::Text>();
        });
    };
    // Both rows exist before either gets data, so the pool checked here is the one they have in
    // common.
    HorizontalStorageCanvas* first = make("First");
    HorizontalStorageCanvas* second = make("Second");
    ASSERT_NE(HorizontalStorageCanvas::IndicatorsPool(), nullptr);

    const ResourcesList stored{{CurrencyType::Wood, 4}, {CurrencyType::Stone, 7}};
    first->SetData(&stored, 20);
    ASSERT_EQ(first->Indicators().size(), 2u);
    EXPECT_EQ(first->Indicators()[1]->amountText->text(), "7");
    EXPECT_EQ(first->Indicators()[1]->Resource().currency, CurrencyType::Stone);
    EXPECT_EQ(first->Indicators()[0]->transform()->parent(), first->indicatorsContainer.get());
    EXPECT_FALSE(first->emptyStorageIndicator->activeSelf());

    SimpleResourceIndicator* wood = first->Indicators()[0];
    // A null list stands for an empty storage. The row gives its indicators back to the pool,
    // which switches them off and leaves their text blank, and the empty sign shows 0 against the
    // capacity of 20.
    first->SetData(nullptr, 20);
    EXPECT_TRUE(first->Indicators().empty());
    EXPECT_FALSE(wood->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_EQ(wood->amountText->text(), "");
    EXPECT_TRUE(first->emptyStorageIndicator->activeSelf());
    EXPECT_EQ(first->emptyStorageText->text(), "0/20");

    // The Wood indicator that the first row gave back is the first one handed out again, now to
    // the other row. Code that keeps a pointer to an indicator after its row has been refilled may
    // therefore be looking at another row's entry.
    second->SetData(&stored, 30);
    EXPECT_EQ(second->Indicators()[0], wood) << "the same pool serves every row";
}

// The label is rich text: the sprite tag takes its name from the currency kind and the amount
// follows it without a space.
TEST_F(WorldSpaceCanvasTest, ThePriceLabelNamesTheKindsSpriteAfterTheAmount) {
    auto* label = engine::GameObject::Create("Price")->AddComponent<PriceItemUI>();
    label->priceText = engine::GameObject::Create("Text", label->transform())->AddComponent<engine::Text>();
    label->SetData({CurrencyType::Wood, 25});
    EXPECT_EQ(label->priceText->text(), "<sprite name=Wood>25");
}

}  // namespace
