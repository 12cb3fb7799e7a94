// The mission screens: the panel's layouts and progress, its "complete"
// card and tap, the unlock layout's rows and construction counter, and the
// reward pop-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/buildings/IUnlockableComplex.h"
#include "game/camera/PreviewCamera.h"
#include "game/control/UIGamepadButton.h"
#include "game/missions/CollectMission.h"
#include "game/missions/HelperMission.h"
#include "game/missions/IUnlockingMission.h"
#include "game/missions/MissionBuildRequiredResource.h"
#include "tests/game/missions/MissionsFixture.h"

namespace missions_test {
namespace {

using Veltrane::CollectMission;
using Veltrane::IUnlockableComplex;
using Veltrane::MissionUIPanel;
using Veltrane::ResourcesList;
using Veltrane::UIGamepadButton;
using Veltrane::UIGamepadButtonTag;
using Veltrane::UIMissionRewardPopUp;

// An unlock chain whose price, hits and events the test sets by hand.
class FakeChain : public IUnlockableComplex {
public:
    std::string id = "plot";
    // Stands for the paid state: CanBePurchased returns it as it is, and CanBeConstructed needs it
    // false. Flipping it raises nothing, so a test that pays mid-run must also invoke purchased.
    bool purchasable = true;
    // False models a chain that is only bought. CanBeConstructed then stays false, and the
    // constructed and gotHit subscriptions are refused without storing the callback.
    bool hasConstruction = true;
    // Serves as both Cost and CostLeft, so the fake keeps no separate full price. CostLeft hands
    // out a copy, while Cost returns a reference that follows later edits.
    ResourcesList costLeft;
    std::int32_t hitsMade = 0;
    std::int32_t hitsRequired = 10;
    // Raised by the tests alone. The hooks below only add and remove listeners, so a test first
    // changes the fields and then invokes the event, and the listener reads the new values.
    engine::Event<> purchased, placed, constructed, gotHit;

    const std::string& ID() const override { return id; }
    bool CanBePurchased() const override { return purchasable; }
    bool CanBeConstructed() const override { return !purchasable && hasConstruction; }
    engine::Vector3 Position() const override { return {}; }
    const ResourcesList& Cost() const override { return costLeft; }
    ResourcesList CostLeft() const override { return costLeft; }
    std::int32_t ConstructionHitsRequired() const override { return hitsRequired; }
    std::int32_t HitsMade() const override { return hitsMade; }
    // This and the other commands are empty so that screen code calling them cannot move the state
    // a test has set by hand.
    void Purchase() override {}
    void DisablePurchase() override {}
    void EnablePurchase() override {}
    bool SubscribeOnPurchased(const engine::Object* owner, Callback callback) override {
        return Subscribe(purchased, owner, std::move(callback));
    }
    bool UnsubscribeOnPurchased(const engine::Object* owner) override { return Unsubscribe(purchased, owner); }
    bool SubscribeOnResourcePlaced(const engine::Object* owner, Callback callback) override {
        return Subscribe(placed, owner, std::move(callback));
    }
    bool UnsubscribeOnResourcePlaced(const engine::Object* owner) override { return Unsubscribe(placed, owner); }
    void Construct() override {}
    void DisableCounstructing() override {}
    void EnableConstructing() override {}
    bool SubscribeOnConstructed(const engine::Object* owner, Callback callback) override {
        // The && stops before Subscribe when there is no construction, so the caller gets false
        // and no listener is left behind.
        return hasConstruction && Subscribe(constructed, owner, std::move(callback));
    }
    bool UnsubscribeOnConstructed(const engine::Object* owner) override {
        return hasConstruction && Unsubscribe(constructed, owner);
    }
    bool SubscribeOnGotHit(const engine::Object* owner, Callback callback) override {
        return hasConstruction && Subscribe(gotHit, owner, std::move(callback));
    }
    bool UnsubscribeOnGotHit(const engine::Object* owner) override {
        return hasConstruction && Unsubscribe(gotHit, owner);
    }
    engine::Sprite* GetConstrutionIcon() const override { return nullptr; }
    // Full unlocking is not modelled: the callback is dropped and false tells the caller that
    // nothing was registered.
    bool SubscribeOnFullyUnlocked(const engine::Object*, Callback) override { return false; }
    bool UnsubscribeOnFullyUnlocked(const engine::Object*) override { return false; }

private:
    static bool Subscribe(engine::Event<>& event, const engine::Object* owner, Callback callback) {
        event.Add(owner, std::move(callback));
        return true;
    }
    // Works by owner, not by callback, and reports true even if that owner had no listener.
    static bool Unsubscribe(engine::Event<>& event, const engine::Object* owner) {
        event.RemoveOwner(owner);
        return true;
    }
};

// A mission that waits for a chain and shows the unlock layout.
class ChainMission : public Mission, public Veltrane::IUnlockingMission {
public:
    // Not owned. It has to be set before the chain starts, because the unlock layout reads the
    // building through LinkedBuilding when the mission becomes active.
    FakeChain* chain = nullptr;
    IUnlockableComplex* LinkedBuilding() const override { return chain; }
    // Build is what routes the mission to the panel's buildMission layout instead of the collect
    // or task one.
    Veltrane::MissionUICase::Type MissionUIType() const override { return Veltrane::MissionUICase::Type::Build; }
    // Only starts the mission and watches nothing, so events of the chain never finish it. A test
    // ends it by calling FinishMission itself.
    void Activate() override { StartMission(); }
};

engine::ObjectTemplate& RowTemplate() {
    // Function-local static, so it is built on first use and its address, kept in resourcePrefab,
    // stays valid for every later test of the run.
    static engine::ObjectTemplate row{
        "Row", [](engine::GameObject& root) {
            // The builder wires the component to children of the same root, so each row made from
            // the template has its own icon, amount and mark rather than sharing them.
            auto* resource = root.AddComponent<Veltrane::MissionBuildRequiredResource>();
            resource->iconImage = engine::GameObject::Create("Icon", root.transform())->AddComponent<engine::Image>();
            resource->amountText = engine::GameObject::Create("Amount", root.transform())->AddComponent<engine::Text>();
            resource->markObject = engine::GameObject::Create("Mark", root.transform());
        }};
    return row;
}

// The fixture's panel and pop-up with every object they drive.
class MissionScreensTest : public MissionsTest {
protected:
    void SetUp() override {
        // Has to run first: page, from which both the panel and the pop-up are taken, belongs to
        // the base fixture.
        MissionsTest::SetUp();
        panel = page->missionUI.get();
        engine::Transform* root = panel->transform();
        panel->backgroundObj = engine::GameObject::Create("Background", root);
        panel->clickHandler = panel->backgroundObj->AddComponent<engine::Button>();
        panel->previewIconObject = engine::GameObject::Create("Preview", root);
        // A child of the panel root, not of the background. The card can therefore stay visible
        // and shrink after a claim while the background and the layouts under it are already
        // hidden.
        panel->missionCompletePanel = engine::GameObject::Create("Complete", root);
        panel->rewardText = TextUnder(*panel->missionCompletePanel, "Reward");
        Layout(panel->collectMission, "Collect");
        panel->collectMission.descriptionText = TextUnder(*panel->collectMission.parentObject, "Description");
        Layout(panel->taskMission, "Task");
        panel->taskMission.descriptionText = TextUnder(*panel->taskMission.parentObject, "Description");
        Veltrane::MissionUnlockUICase& unlock = panel->buildMission;
        Layout(unlock, "Build");
        unlock.panelRectTransform = engine::RectTransform::Of(*panel->backgroundObj);
        // The layout keeps a pointer to the shared template and takes its rows from it, which is
        // why Rows() finds the amount and mark objects built there.
        unlock.resourcePrefab = &RowTemplate();
        unlock.resourcesContainer = engine::GameObject::Create("Rows", unlock.parentObject->transform())->transform();
        unlock.constructionProgressPanel = engine::GameObject::Create("Construction", unlock.parentObject->transform());
        unlock.constructionProgressText = TextUnder(*unlock.constructionProgressPanel, "Hits");

        popUp = page->missionRewardPopUp.get();
        auto* group = popUp->gameObject()->AddComponent<engine::CanvasGroup>();
        // The fade drives the group on the pop-up's own object, while the scale animation below
        // drives only the Back child that carries the text and the continue button.
        popUp->fadeAnimation = Veltrane::UIFadeAnimation(group);
        engine::GameObject* back = engine::GameObject::Create("Back", popUp->transform());
        popUp->panelBackScaleAnimation = Veltrane::UIScaleAnimation(engine::RectTransform::Of(*back));
        popUp->mainText = TextUnder(*back, "Main");
        popUp->fadeButton = popUp->gameObject()->AddComponent<engine::Button>();
        popUp->continueButton =
            engine::GameObject::Create("Continue", back->transform())->AddComponent<engine::Button>();
        // Starts hidden, so a later activeSelf of true shows that the pop-up was opened and not
        // merely left on by the setup.
        popUp->gameObject()->SetActive(false);
    }

    static engine::Text* TextUnder(engine::GameObject& parent, const char* name) {
        return engine::GameObject::Create(name, parent.transform())->AddComponent<engine::Text>();
    }
    // Sets up the part that the three layouts share. The parent sits under the background, so the
    // layout disappears from view with it; the description and the unlock objects are added by the
    // caller.
    void Layout(Veltrane::MissionUICase& layout, const char* name) {
        layout.parentObject = engine::GameObject::Create(name, panel->backgroundObj->transform());
        layout.titleText = TextUnder(*layout.parentObject, "Title");
    }
    std::string Description() const { return panel->collectMission.descriptionText->text(); }
    std::string Title(const Veltrane::MissionUICase& layout) const { return layout.titleText->text(); }
    // Reads the object's own flag and ignores its parents. A layout can count as shown under a
    // hidden background, so tests that care about the background check it separately.
    bool Shown(const Veltrane::MissionUICase& layout) const { return layout.parentObject->activeSelf(); }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }

    MissionUIPanel* panel = nullptr;
    UIMissionRewardPopUp* popUp = nullptr;
};

TEST_F(MissionScreensTest, ACollectMissionShowsItsTitleAndItsCountWithTheResourcesSprite) {
    auto* wood = Add<CollectMission>("m0");
    wood->amount = 10;
    // Doubled braces are the formatter's escape for literal ones. The expected single braces prove
    // that the title was formatted, where a raw copy would still show two.
    wood->title = "Gather {{wood}}";
    StartChain();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(panel->collectMission));
    EXPECT_FALSE(Shown(panel->buildMission));
    EXPECT_FALSE(Shown(panel->taskMission));
    EXPECT_TRUE(Shown(panel->previewIconObject));
    EXPECT_FALSE(Shown(panel->missionCompletePanel));
    EXPECT_EQ(Title(panel->collectMission), "Gather {wood}") << "the title goes through the formatter";
    EXPECT_EQ(Description(), "0/10 <sprite name=Wood>");

    // Two gains of the wanted kind add up to 3 + 1 = 4, and the stone must not count. All three
    // land in one frame, so the text still reads 0/10 until Step runs the redraw.
    CurrenciesController::Add(CurrencyType::Wood, 3);
    CurrenciesController::Add(CurrencyType::Wood, 1);
    CurrenciesController::Add(CurrencyType::Stone, 2);
    EXPECT_EQ(Description(), "0/10 <sprite name=Wood>") << "redrawn once a frame";
    Step();
    EXPECT_EQ(Description(), "4/10 <sprite name=Wood>");
    // The redraw clears the flag. Were it left set, the panel would rebuild the same text again on
    // later frames.
    EXPECT_FALSE(wood->IsDirty());
    EXPECT_TRUE(log->Contains("[Mission panel]: Gather {wood}: 4/10 <sprite name=Wood>"));
}

TEST_F(MissionScreensTest, ATaskShowsNoTitleLineAndItsTitleAsTheDescription) {
    auto* worker = engine::GameObject::Create("Worker")->AddComponent<Veltrane::HelperBehavior>();
    auto* mission = Add<Veltrane::HelperMission>("m0");
    mission->helperBehavior = worker;
    mission->title = "Hire the woodcutter";
    StartChain();
    EXPECT_TRUE(Shown(panel->taskMission));
    // The task layout does have a title object; it is blanked, and the mission's title goes to the
    // description instead.
    EXPECT_EQ(Title(panel->taskMission), "");
    EXPECT_EQ(panel->taskMission.descriptionText->text(), "Hire the woodcutter");
}

TEST_F(MissionScreensTest, TheCompleteCardNamesTheReward) {
    struct Case {
        MissionRewardType reward;
        CurrencyType currency;
        int amount;
        const char* text;
    };
    // A resource reward prints amount and sprite, but an amount of 0 gives an empty text rather
    // than "0". The tool and generic rows carry 5 coins on purpose: their fixed texts must ignore
    // currency and amount.
    const std::vector<Case> cases = {
        {MissionRewardType::Resources, CurrencyType::Wood, 25, "25 <sprite name=Wood>"},
        {MissionRewardType::Resources, CurrencyType::Coins, 1, "1 <sprite name=Coins>"},
        {MissionRewardType::Resources, CurrencyType::Wood, 0, ""},
        {MissionRewardType::Tool, CurrencyType::Coins, 5, "TOOL UNLOCKED"},
        {MissionRewardType::Generic, CurrencyType::Coins, 5, "NEW BUILDING"},
    };
    for (const Case& c : cases) {
        // The distance from the first element is the row's index, giving the ids m0 to m4. It
        // works because c is a reference into the vector; a copy would have an unrelated address.
        auto* mission = Add<CollectMission>("m" + std::to_string(&c - cases.data()), c.reward);
        mission->resourceReward = {c.currency, c.amount};
        mission->amount = 1;
        // The stage is set directly and no chain is started. The panel is handed an already
        // finished mission, so it goes straight to the card without any gathering or timers.
        mission->SetStage(Stage::Finished);
        panel->Initialise();
        panel->ActivateMission(mission);
        EXPECT_TRUE(Shown(panel->missionCompletePanel)) << c.text;
        EXPECT_FALSE(Shown(panel->previewIconObject)) << c.text;
        EXPECT_EQ(panel->rewardText->text(), c.text);
    }
}

TEST_F(MissionScreensTest, FinishingShowsTheCardThenTheClaimShrinksItAndHidesTheBackground) {
    auto* mission = Add<CollectMission>("m0");
    mission->amount = 1;
    auto* next = Add<CollectMission>("m1");
    next->amount = 2;
    StartChain();
    CurrenciesController::Add(CurrencyType::Wood, 1);
    EXPECT_TRUE(Shown(panel->missionCompletePanel));
    EXPECT_FALSE(Shown(panel->collectMission));
    // The test sets no reward of its own, so these five coins are the default that the fixture's
    // Add gives a mission.
    EXPECT_EQ(panel->rewardText->text(), "5 <sprite name=Coins>");

    // Just past the one-second claim delay, so the stage has changed while the card's shrinking
    // has barely begun.
    RunSeconds(1.02f);  // the automatic claim
    ASSERT_EQ(mission->MissionStage(), Stage::Collected);
    EXPECT_FALSE(Shown(panel->backgroundObj));
    EXPECT_TRUE(Shown(panel->missionCompletePanel)) << "shrinking";
    RunSeconds(0.18f);
    EXPECT_FALSE(Shown(panel->missionCompletePanel));
    // The scale is put back once the card is hidden. Left at its shrunken value, the card would be
    // too small to see the next time it is shown.
    EXPECT_EQ(panel->missionCompletePanel->transform()->localScale(), engine::Vector3::one());

    // Steps frame by frame and stops on the first frame where the next mission is active. A fixed
    // wait could run past the pop-in and miss the small scale checked below. The limit of 200
    // frames keeps a broken chain from looping forever, and the assertion then reports it.
    for (int frame = 0; frame < 200 && MissionsController::ActiveMission() != next; ++frame) RunSeconds(kFrame);
    ASSERT_EQ(MissionsController::ActiveMission(), next);
    EXPECT_TRUE(Shown(panel->backgroundObj));
    EXPECT_TRUE(Shown(panel->collectMission));
    EXPECT_LT(panel->backgroundObj->transform()->localScale().x, 0.9f) << "it pops in";
    // Long enough for the pop-in to end, at which point the scale must be exactly one and not
    // merely close to it.
    RunSeconds(0.22f);
    EXPECT_EQ(panel->backgroundObj->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(Description(), "0/2 <sprite name=Wood>");
}

TEST_F(MissionScreensTest, ATapPreviewsAnActiveMissionClaimsAFinishedResourceAndLeavesAToolToItsPopUp) {
    // With automatic claims off, a stage change to Collected can only come from the taps made
    // here.
    controller->autoCompleteMissions = false;
    auto* coins = Add<CollectMission>("m0");
    coins->amount = 1;
    auto* tool = Add<CollectMission>("m1", MissionRewardType::Tool);
    tool->amount = 1;
    StartChain();
    ASSERT_FALSE(Veltrane::PreviewCamera::IsActive());
    // The same button does different things by stage: on an active mission it starts the preview
    // and claims nothing, and after the wood is added it claims.
    panel->clickHandler->onClick.Invoke();
    EXPECT_TRUE(Veltrane::PreviewCamera::IsActive()) << "the camera shows the target";

    CurrenciesController::Add(CurrencyType::Wood, 1);
    panel->clickHandler->onClick.Invoke();
    EXPECT_EQ(coins->MissionStage(), Stage::Collected);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 5);

    // Covers the three-second wait between a claim and the next mission. Tapping sooner would
    // still address the first mission.
    RunSeconds(3.1f);
    ASSERT_EQ(MissionsController::ActiveMission(), tool);
    CurrenciesController::Add(CurrencyType::Wood, 1);
    panel->clickHandler->onClick.Invoke();
    EXPECT_EQ(tool->MissionStage(), Stage::Finished) << "only the pop-up claims a tool";
}

TEST_F(MissionScreensTest, ThePopUpOpensHalfASecondAfterTheFinishFadesInAndItsButtonClaims) {
    auto* mission = Add<CollectMission>("m0", MissionRewardType::Generic);
    mission->amount = 1;
    // The generic reward's own text is what the pop-up shows as its main text; the collect goal
    // plays no part in it.
    mission->genericReward.uiRewardInfo.mainText = "The sawmill";
    StartChain();
    CurrenciesController::Add(CurrencyType::Wood, 1);
    // 0.48 s is just short of the half-second delay and the next 0.04 s brings it to 0.52 s, so
    // the two checks pin the opening between those times.
    RunSeconds(0.48f);
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
    RunSeconds(0.04f);
    ASSERT_TRUE(popUp->gameObject()->activeSelf());
    EXPECT_EQ(popUp->mainText->text(), "The sawmill");
    // The tags are static and shared by the gamepad buttons. Opening switches them to Popup, and
    // closing has to restore Game or the game's own tags would stay inactive.
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Popup);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(popUp->fadeAnimation.CanvasGroup()->alpha(), 1.0f);

    // The claim, IsShown and the button tags change at once on the click, while the object stays
    // active for the closing animation. It is still there after 0.3 s and gone by 0.55 s.
    popUp->continueButton->onClick.Invoke();
    EXPECT_EQ(mission->MissionStage(), Stage::Collected);
    EXPECT_FALSE(popUp->IsShown());
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game);
    RunSeconds(0.3f);
    EXPECT_TRUE(popUp->gameObject()->activeSelf()) << "it shrinks away first";
    RunSeconds(0.25f);
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
}

class UnlockLayoutTest : public MissionScreensTest {
protected:
    // Links the chain before StartChain, since starting activates the mission and the layout then
    // reads price, paid state and hits from it.
    ChainMission* StartWith(FakeChain& fake) {
        auto* mission = Add<ChainMission>("m0");
        mission->chain = &fake;
        StartChain();
        return mission;
    }
    // Flattens each row to its kind, a space, then the amount if that text is visible and "tick"
    // if the mark is. Four wood left reads "Wood 4" and a paid kind "Stone tick"; a row showing
    // both would read differently and fail.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : panel->buildMission.ResourcesUI()) {
            const bool amountShown = row->amountText->gameObject()->activeSelf();
            rows.push_back(Veltrane::ToString(row->Type()) + " " + (amountShown ? row->amountText->text() : "") +
                           (row->markObject->activeSelf() ? "tick" : ""));
        }
        return rows;
    }
    std::string Hits() const { return panel->buildMission.constructionProgressText->text(); }
    bool CounterShown() const { return Shown(panel->buildMission.constructionProgressPanel); }

    FakeChain chain;
};

TEST_F(UnlockLayoutTest, AnUnpaidChainListsWhatIsLeftThenTheCounterOnceItIsPaid) {
    // Covers a normal amount, a kind with nothing left and a repeated kind. Each entry gets a row,
    // but amounts are matched by kind, so both wood rows end up at 2 and the 4 is never seen.
    chain.costLeft = {{CurrencyType::Wood, 4}, {CurrencyType::Stone, 0}, {CurrencyType::Wood, 2}};
    StartWith(chain);
    EXPECT_TRUE(Shown(panel->buildMission));
    EXPECT_FALSE(CounterShown());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Wood 2", "Stone tick", "Wood 2"})) << "the last entry of a kind wins";

    // An overpaid -3 counts as paid, just like 0. The list is also shorter than before, so the
    // rows must drop from three to two and not leave a stale one.
    chain.costLeft = {{CurrencyType::Wood, 1}, {CurrencyType::Stone, -3}};
    chain.placed.Invoke();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Wood 1", "Stone tick"}));

    // The fields change before the event is raised because the layout reads them inside its
    // callback. In the other order it would still see an unpaid chain.
    chain.purchasable = false;
    chain.hitsMade = 0;
    chain.purchased.Invoke();
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(Hits(), "0/10");
    chain.hitsMade = 1;
    chain.gotHit.Invoke();
    EXPECT_EQ(Hits(), "1/10");
    // The counter goes away on the constructed event alone: hitsMade is still 1 of 10, so the
    // layout does not work it out from the hits.
    chain.constructed.Invoke();
    EXPECT_FALSE(CounterShown());
}

TEST_F(UnlockLayoutTest, APaidChainShowsTheCounterFromTheStartAndTheLayoutLetsGoWhenTheMissionEnds) {
    chain.purchasable = false;
    chain.hitsMade = 3;
    ChainMission* mission = StartWith(chain);
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(Hits(), "3/10");
    // A chain paid before the mission starts has no price to list, so no rows are made at all.
    EXPECT_TRUE(Rows().empty());

    // Ending the mission hides the layout and drops its listeners on the chain. The counter text
    // is kept, so a listener left behind would show up as "4/10" after the hit below.
    mission->FinishMission();
    EXPECT_FALSE(Shown(panel->buildMission));
    chain.hitsMade = 4;
    chain.gotHit.Invoke();
    EXPECT_EQ(Hits(), "3/10") << "no longer listening";
}

TEST_F(UnlockLayoutTest, AChainWithoutConstructionShowsNoCounter) {
    chain.purchasable = false;
    // Paid and without construction: CanBeConstructed is false and the hit subscriptions are
    // refused, and the layout must accept that and still open.
    chain.hasConstruction = false;
    StartWith(chain);
    EXPECT_TRUE(Shown(panel->buildMission));
    EXPECT_FALSE(CounterShown());
}

}  // namespace
}  // namespace missions_test
