/*
 * Checks how the player picks something to hit, turns to it and strikes it. The first group of
 * tests drives PlayerHitting by hand: targets are reported in or out of reach, Update chooses one
 * and starts or stops the work, and OnResourceHit stands in for the animation's strike. The later
 * groups spawn the real player beside a tree and run frames, so that reach, animation and strike
 * have to work together. The last one also swaps the player's model in mid-swing and expects the
 * work to carry on with the new one.
 */
#include <cmath>
#include <vector>

#include "content/ProjectLayers.h"
#include "content/player/PlayerTemplate.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/tween/Tween.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerBehavior.h"
#include "game/player/PlayerGraphics.h"
#include "game/player/PlayerHitting.h"
#include "game/player/PlayerSkinData.h"
#include "game/player/PlayerSkinsController.h"
#include "game/sources/AbstractHitableBehavior.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/tools/Interaction.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::Vector3;
using Veltrane::IHitable;
using Veltrane::PlayerHitting;

constexpr float kPi = 3.14159265f;

// A hittable that counts what reaches it.
class Target : public Veltrane::AbstractHitableBehavior {
public:
    int hits = 0;
    int group = 0;
    bool restricted = false;
    bool hittable = true;
    // Runs inside GetHit, after the count, so a test can change the reach list while a strike is
    // still being dealt out.
    std::function<void()> onHit;

    // Being active and being hittable are separate switches here. An inactive target keeps its
    // place in the reach list but is passed over, while one that is not hittable is refused on
    // arrival.
    void Activate(bool active) { SetActive(active); }
    bool IsMutlipleObjectsHitRestricted() const override { return restricted; }
    // Targets that return the same number form a group, and one strike can land on the whole
    // group.
    std::int32_t HittableID() const override { return group; }
    void GetHit(Vector3, bool, Veltrane::IHitter*) override {
        ++hits;
        if (onHit) onHit();
    }
    bool IsHittable() const override { return hittable; }
};

// Where a target stands `degrees` off the player's facing (+z), 1 away.
Vector3 Ahead(float degrees) {
    // Sine goes to x and cosine to z because 0 degrees is +z: 90 gives (1, 0, 0), and -20 gives
    // about (-0.34, 0, 0.94). The player stands unrotated at the origin, so the angle is also the
    // offset from its facing.
    const float r = degrees * kPi / 180.0f;
    return {std::sin(r), 0.0f, std::cos(r)};
}

class PlayerHittingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ProjectLayers::Define();
        // Tween is reached through static calls, so an instance is dropped here before a new one
        // is made, and again at tear-down, to keep tweens from crossing between tests.
        Veltrane::Tween::DestroyObject();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        player = engine::GameObject::Create("Player");
        animator = engine::GameObject::Create("Model", player->transform())->AddComponent<engine::Animator>();
        hitting.Initialise(player->transform(), &interaction, nullptr);
    }
    void TearDown() override {
        Veltrane::Tween::DestroyObject();
        EngineTest::TearDown();
    }

    // Targets share group 0 unless told otherwise. They ask for the chopping animation, for which
    // the fixture's Interaction has been given no data.
    Target* AddTarget(float degrees, int group = 0) {
        engine::GameObject* o = engine::GameObject::Create("Target");
        o->transform()->setPosition(Ahead(degrees));
        auto* target = o->AddComponent<Target>();
        target->Activate(true);
        target->group = group;
        target->interactionAnimationType = Veltrane::InteractionAnimationType::Chopping;
        return target;
    }

    engine::GameObject* player = nullptr;
    engine::Animator* animator = nullptr;
    Veltrane::Interaction interaction;
    PlayerHitting hitting;
};

TEST_F(PlayerHittingTest, TheTargetIsTheOneMostNearlyAheadAndTiesKeepTheFirstToArrive) {
    struct Case {
        float first;
        float second;
        int chosen;
    };
    // The size of the angle decides: 10 beats 40 in either order of arrival. At -20 and 20 the
    // sizes are equal, so index 0 wins both ways round, which shows that neither side is favoured.
    const Case cases[] = {{40, 10, 1}, {10, 40, 0}, {-20, 20, 0}, {20, -20, 0}};
    for (const Case& c : cases) {
        // A new PlayerHitting for each case starts with an empty reach list, so targets from the
        // previous case cannot be chosen.
        PlayerHitting reach;
        reach.Initialise(player->transform(), &interaction, nullptr);
        Target* targets[] = {AddTarget(c.first), AddTarget(c.second)};
        reach.OnResourceInRange(targets[0]);
        reach.OnResourceInRange(targets[1]);
        reach.OnResourceInRange(targets[0]);  // no duplicates
        EXPECT_EQ(reach.HitableObjectsInRange().size(), 2u);
        // A time step of zero is enough, since choosing a target does not depend on time passing.
        reach.Update(false, 0.0f);
        EXPECT_EQ(reach.ActiveHitable(), targets[c.chosen]) << c.first << " and " << c.second;
        for (Target* t : targets) engine::Object::Destroy(t->gameObject());
        Step();
    }
}

TEST_F(PlayerHittingTest, AnInactiveEntryStaysInReachButIsNeverTheTarget) {
    Target* ahead = AddTarget(0);
    Target* aside = AddTarget(60);
    hitting.OnResourceInRange(ahead);
    hitting.OnResourceInRange(aside);
    ahead->Activate(false);
    hitting.Update(false, 0.0f);
    // At 60 degrees this target would lose to the one straight ahead, so it can be chosen only
    // because the other is inactive.
    EXPECT_EQ(hitting.ActiveHitable(), aside);
    aside->Activate(false);
    hitting.Update(false, 0.0f);
    EXPECT_FALSE(hitting.IsHitting()) << "nothing active left: the work stops";
    EXPECT_EQ(hitting.HitableObjectsInRange().size(), 2u);
}

TEST_F(PlayerHittingTest, ATargetThatMustBeFacedIsTurnedToBeforeTheWorkStarts) {
    Target* target = AddTarget(20);
    target->rotateBeforeHit = true;
    target->snappingSpeedMultiplier = 5.0f;
    hitting.OnResourceInRange(target);
    hitting.Update(false, kStep);
    // IsHitting is already true during the turn, so it means that a target is being worked on, not
    // that the animation plays.
    EXPECT_TRUE(hitting.IsHitting());
    EXPECT_FALSE(interaction.IsAnimationActive()) << "20 degrees off";
    // Starts at 1 to count the Update above. The limit of 200 ends the loop if the turn never
    // finishes, and the assertion after it then fails instead of the test hanging.
    int frames = 1;
    while (!interaction.IsAnimationActive() && frames < 200) {
        hitting.Update(false, kStep);
        ++frames;
    }
    EXPECT_GT(frames, 2);
    ASSERT_TRUE(interaction.IsAnimationActive());
    const Vector3 facing = player->transform()->forward();
    // The angle comes from the dot product of two unit vectors. Rounding can lift that slightly
    // above 1, where acos gives NaN, hence the min. The work may start once the player is within 5
    // degrees, so an exact match is not required.
    EXPECT_LE(std::acos(std::min(1.0f, Vector3::Dot(facing, Ahead(20)))) * 180.0f / kPi, 5.0f + 1e-3f);
    ASSERT_NE(interaction.ActiveAnimation(), nullptr);
    EXPECT_EQ(interaction.ActiveAnimation()->animationType, Veltrane::InteractionAnimationType::Default)
        << "no data for chopping: the default plays";
}

TEST_F(PlayerHittingTest, AStrikeLandsOnTheWholeGroupUnlessTheTargetRestrictsIt) {
    for (bool restricted : {false, true}) {
        PlayerHitting reach;
        reach.Initialise(player->transform(), &interaction, nullptr);
        // The odd one out stands at 10 degrees, nearer to the player's facing than the bushes at
        // 30 and -30. Its zero hits therefore show that the group decides who shares a strike, not
        // the angle.
        Target* bushes[] = {AddTarget(0, 7), AddTarget(30, 7), AddTarget(-30, 7)};
        Target* other = AddTarget(10, 8);
        for (Target* b : bushes) reach.OnResourceInRange(b);
        reach.OnResourceInRange(other);
        // Set on the bush straight ahead because the chosen target's own flag decides whether the
        // strike spreads.
        bushes[0]->restricted = restricted;
        // A hit that reports its hittable used up costs no other its hit.
        bushes[1]->onHit = [&] { reach.OnHittableOutsideRangeOrCompleted(bushes[1]); };
        reach.Update(false, 0.0f);
        ASSERT_EQ(reach.ActiveHitable(), bushes[0]);
        reach.OnResourceHit();
        EXPECT_EQ(bushes[0]->hits, 1);
        EXPECT_EQ(bushes[1]->hits, restricted ? 0 : 1);
        // This bush comes after the one that leaves the list during the strike. Walking the live
        // list while it shrinks could skip it, so its hit is the one at risk.
        EXPECT_EQ(bushes[2]->hits, restricted ? 0 : 1);
        EXPECT_EQ(other->hits, 0);
        for (Target* t : {bushes[0], bushes[1], bushes[2], other}) engine::Object::Destroy(t->gameObject());
        Step();
    }
}

TEST_F(PlayerHittingTest, RunningKeepsTheWorkOffAndStandingStartsItInTheSameFrame) {
    Target* target = AddTarget(0);
    hitting.OnResourceInRange(target);
    hitting.Update(true, kStep);
    EXPECT_FALSE(hitting.IsHitting());
    EXPECT_FALSE(interaction.IsAnimationActive());
    // One Update both picks the target and starts the animation; the target is straight ahead, so
    // there is no turn to wait for.
    hitting.Update(false, kStep);
    EXPECT_TRUE(hitting.IsHitting());
    EXPECT_TRUE(interaction.IsAnimationActive());
    hitting.Update(true, kStep);
    EXPECT_FALSE(hitting.IsHitting());
    EXPECT_FALSE(interaction.IsAnimationActive());
}

TEST_F(PlayerHittingTest, ALockedTargetIsNotTakenIntoReachAndLeavingEmptiesTheList) {
    Target* locked = AddTarget(0);
    locked->hittable = false;
    hitting.OnResourceInRange(locked);
    EXPECT_TRUE(hitting.HitableObjectsInRange().empty());

    Target* target = AddTarget(0);
    hitting.OnResourceInRange(target);
    hitting.Update(false, kStep);
    ASSERT_TRUE(hitting.IsHitting());
    // Losing the current target ends the work inside this call, without waiting for the next
    // Update.
    hitting.OnHittableOutsideRangeOrCompleted(target);
    EXPECT_FALSE(hitting.IsHitting());
    EXPECT_FALSE(interaction.IsAnimationActive());
    hitting.OnResourceHit();
    EXPECT_EQ(target->hits, 0) << "no target: nothing lands";
}

TEST_F(PlayerHittingTest, ATargetDestroyedInReachIsDroppedNeverUsed) {
    Target* gone = AddTarget(0);
    Target* stays = AddTarget(45);
    hitting.OnResourceInRange(gone);
    hitting.OnResourceInRange(stays);
    hitting.Update(false, kStep);
    ASSERT_EQ(hitting.ActiveHitable(), gone);
    engine::Object::Destroy(gone->gameObject());
    Step();
    // No Update has run since the destruction, so the pointer must have been cleared by the
    // destruction itself; otherwise the strike below would use a dead object.
    EXPECT_EQ(hitting.ActiveHitable(), nullptr);
    hitting.OnResourceHit();  // the destroyed target is not touched
    // The strike is not passed on to the remaining target: that one has to be chosen by an Update
    // first.
    EXPECT_EQ(stays->hits, 0);
    EXPECT_EQ(hitting.HitableObjectsInRange(), std::vector<IHitable*>{stays});
    hitting.Update(false, kStep);
    EXPECT_EQ(hitting.ActiveHitable(), stays);
}

// The real player and a real tree: the strike comes with the work
// animation's hit event, not when the work starts.
class PlayerStrikeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ProjectLayers::Define();
        Veltrane::Tween::DestroyObject();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
    }
    void TearDown() override {
        Veltrane::Tween::DestroyObject();
        EngineTest::TearDown();
    }

    // A tree just in front of where the player spawns, chopped with the axe.
    static Veltrane::ResourceSourceBehavior* TreeInReach() {
        engine::GameObject* tree = engine::GameObject::Create("Tree");
        // Stays inactive until its place, layer, collider and animation type are set, so the tree
        // enters the scene complete.
        tree->SetActive(false);
        tree->transform()->setPosition({0, 0, 1});
        tree->setLayer(content::ProjectLayers::kHittable);
        tree->AddComponent<engine::BoxCollider>();
        auto* source = tree->AddComponent<Veltrane::ResourceSourceBehavior>();
        source->interactionAnimationType = Veltrane::InteractionAnimationType::Chopping;
        tree->SetActive(true);
        return source;
    }
    static Veltrane::PlayerBehavior* SpawnPlayer() {
        auto* player = content::PlayerTemplate::Get().Instantiate()->GetComponent<Veltrane::PlayerBehavior>();
        player->Initialise();
        return player;
    }
};

TEST_F(PlayerStrikeTest, TheTreeIsHitOnTheAnimationsHitEvent) {
    Veltrane::ResourceSourceBehavior* source = TreeInReach();
    Veltrane::PlayerBehavior* player = SpawnPlayer();

    Step(2);
    ASSERT_TRUE(player->IsHitting()) << "the tree came into reach";
    const float strike = content::PlayerTemplate::kStrikeSeconds;
    // The swing begins somewhere within the two frames above, so its exact start is not known
    // here. Stopping three frames short of the strike and then running six leaves room on both
    // sides of it.
    StepSeconds(strike - 3 * kStep);
    EXPECT_EQ(source->Health(), 1.0f) << "not before the strike";
    StepSeconds(6 * kStep);
    // One strike takes 0.1 of the health. After another full swing 0.8 is expected; an event that
    // fired twice would leave 0.7.
    EXPECT_FLOAT_EQ(source->Health(), 0.9f);
    StepSeconds(content::PlayerTemplate::kSwingSeconds);
    EXPECT_FLOAT_EQ(source->Health(), 0.8f) << "one strike a swing";
}

// A skin's own model: an animator whose work layer swings with one strike
// halfway, the receiver of its animation events, and a hand.
class SkinModel {
public:
    SkinModel() {
        engine::AnimationEvent strike;
        strike.time = kStrike;
        strike.functionName = Veltrane::PlayerAnimationHandler::kHitEvent;
        swing.AddEvent(strike);
        using Mode = engine::AnimatorController::ConditionMode;
        // This holds the parameter's name, not a state. Setting that parameter moves the work
        // layer from Empty into the swing, and clearing it moves the layer back.
        const std::string on = Veltrane::Interaction::kInteractionParameter;
        controller.AddParameter(on, engine::AnimatorController::ParameterType::Bool);
        controller.AddFloatParameter(Veltrane::PlayerBehavior::kHarvestingMultiplierParameter, 1.0f);
        controller.AddState(controller.AddLayer("Base Layer"), "Idle", nullptr);
        const int work = controller.AddLayer(Veltrane::Interaction::kLayerName, 0.0f);
        controller.AddState(work, "Empty", nullptr);
        controller.AddState(work, "Interaction", &swing);
        controller.AddTransition(work, "Empty", {"Interaction", {{on, Mode::If}}});
        controller.AddTransition(work, "Interaction", {"Empty", {{on, Mode::IfNot}}});
    }

    // The strike sits at 0.5 s of a 1 s swing, so strikes come one second apart while the swing
    // repeats.
    static constexpr float kSwing = 1.0f;
    static constexpr float kStrike = 0.5f;

    engine::AnimationClip swing{"Skin Swing", kSwing, true};
    engine::AnimatorController controller{"Skin Animator"};
    // The builder captures this and passes on the address of the controller, so a SkinModel must
    // not be copied or moved, and must outlive the models made from it.
    engine::ObjectTemplate model{"Skin Model", [this](engine::GameObject& root) {
                                     auto* graphics = root.AddComponent<Veltrane::PlayerGraphics>();
                                     graphics->animator = root.AddComponent<engine::Animator>();
                                     graphics->animator->setRuntimeAnimatorController(&controller);
                                     root.AddComponent<Veltrane::PlayerAnimationHandler>();
                                     engine::GameObject::Create("Hand", root.transform());
                                 }};
};

// The skin outlives the scene, whose objects go at tear-down.
class PlayerSkinStrikeTest : public PlayerStrikeTest {
protected:
    SkinModel skin;
};

TEST_F(PlayerSkinStrikeTest, AModelWornLaterSwingsAndStrikesInPlaceOfTheOldOne) {
    Veltrane::ResourceSourceBehavior* source = TreeInReach();
    Veltrane::PlayerBehavior* player = SpawnPlayer();
    Step(2);
    ASSERT_TRUE(player->IsHitting());

    // Put on while the template's model swings.
    Veltrane::PlayerSkinData data("skin", &skin.model);
    // The player swaps models while this call runs: the next line reads the new one with no frame
    // in between.
    Veltrane::PlayerSkinsController::SkinSelected.Invoke(&data);
    Veltrane::PlayerGraphics* worn = player->PlayerGraphics();
    ASSERT_EQ(worn->gameObject()->name(), "Skin Model");
    // Gives the work time to start again on the new animator; the strike is timed from here, not
    // from the old swing.
    Step(2);
    EXPECT_EQ(player->Interaction().ToolHolder(), worn->transform()->Find("Hand"))
        << "the axe goes into the new model's hand";
    EXPECT_TRUE(player->IsHitting());
    StepSeconds(SkinModel::kStrike - 3 * kStep);
    // If the old swing's event still reached the player, the tree could lose health before the new
    // model's strike at 0.5 s.
    EXPECT_EQ(source->Health(), 1.0f) << "the old swing ended with its model";
    StepSeconds(6 * kStep);
    EXPECT_FLOAT_EQ(source->Health(), 0.9f) << "the new model's swing strikes";
    StepSeconds(SkinModel::kSwing);
    EXPECT_FLOAT_EQ(source->Health(), 0.8f);
}

}  // namespace
