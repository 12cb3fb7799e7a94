// The meters with their bars, and the player's damage, death and respawn.

#include <cmath>

#include "content/worlds/elements/CampFireSiteBuilder.h"
#include "content/worlds/elements/NightCreatureBuilder.h"
#include "content/worlds/elements/PondBuilder.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/controller/GameController.h"
#include "game/core/tween/Tween.h"
#include "game/environment/EnvironmentController.h"
#include "game/environment/EnvironmentPreset.h"
#include "game/environment/EnvironmentPresetsDatabase.h"
#include "game/fire/Fireplace.h"
#include "game/player/DamageSource.h"
#include "game/player/HealthBehavior.h"
#include "game/player/HealthbarBehaviour.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Vector3;
using testing_support::PlayerFixture;
using Veltrane::DamageSource;
using Veltrane::EnvironmentController;
using Veltrane::GameController;
using Veltrane::HealthbarBehaviour;
using Veltrane::HealthBehavior;

// A meter with a bar whose group fades, on an object of its own.
class MeterTest : public testing_support::EngineTest {
protected:
    // The fades run on the tween component, so its object is made first. The bar gets its
    // transform, offset, group and fill image before the meter is initialised, because Initialise
    // places and hides the bar through them.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        engine::GameObject* owner = engine::GameObject::Create("Meter");
        meter = owner->AddComponent<HealthBehavior>();
        engine::GameObject* barObject = engine::GameObject::Create("Bar", owner->transform());
        bar = barObject->AddComponent<HealthbarBehaviour>();
        bar->healthBarTransform = barObject->transform();
        bar->healthbarOffset = {0.0f, 2.0f, 0.0f};
        group = barObject->AddComponent<engine::CanvasGroup>();
        bar->healthBarCanvasGroup = group;
        fill = engine::GameObject::Create("Fill", barObject->transform())->AddComponent<engine::Image>();
        bar->healthFillImage = fill;
        meter->healthbar = bar;
        meter->Initialise(5.0f);
    }

    bool BarShown() const { return bar->gameObject()->activeSelf() && !bar->IsDisabled(); }

    HealthBehavior* meter = nullptr;
    HealthbarBehaviour* bar = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* fill = nullptr;
};

TEST_F(MeterTest, InitialiseFillsTheMeterAndPlacesAHiddenBar) {
    EXPECT_EQ(meter->CurrentHealth(), 5.0f);
    EXPECT_EQ(meter->MaxHealth(), 5.0f);
    EXPECT_TRUE(meter->IsFull());
    EXPECT_TRUE(bar->IsDisabled());
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    // The bar is hidden by its alpha alone at this point, while its object stays active. After a
    // fade-out the object itself is switched off as well.
    EXPECT_EQ(group->alpha(), 0.0f) << "hidden until something shows it";
    EXPECT_EQ(bar->transform()->localPosition(), (Vector3{0.0f, 2.0f, 0.0f}));
}

TEST_F(MeterTest, SubtractingPastZeroStopsAtZeroAndFadesTheBarOut) {
    meter->ShowOnChange = true;
    meter->Subtract(2.0f);
    EXPECT_EQ(meter->CurrentHealth(), 3.0f);
    EXPECT_FALSE(bar->IsDisabled()) << "losing health shows the bar";
    // 3 of 5 is a fill of 0.6.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
    // Twenty default steps outlast the 0.3 s fade, while ten, used further down, end in the middle
    // of it.
    Step(20);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "faded in over 0.3 s";

    meter->Subtract(7.0f);
    // 3 - 7 would be -4, so the loss is cut off at 0.
    EXPECT_EQ(meter->CurrentHealth(), 0.0f) << "never below zero";
    EXPECT_TRUE(meter->IsDepleted());
    // The bar counts as disabled from the moment the fade-out begins, although its object stays
    // active until the fade has ended.
    EXPECT_TRUE(bar->IsDisabled());
    Step(10);
    EXPECT_GT(group->alpha(), 0.0f) << "still fading out";
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    Step(10);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the bar goes once it has faded";
}

TEST_F(MeterTest, TheBarShowsAndHidesOnlyWhereTheMeterAsks) {
    struct Case {
        const char* name;
        bool showOnChange;
        bool hideOnFull;
        bool shownAfterLoss;
        bool shownAfterRefill;
    };
    for (const Case& c : {Case{"neither", false, false, false, false}, Case{"show only", true, false, true, true},
                          Case{"both", true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        // Each pass begins with a newly initialised meter, so the state in which the last pass
        // left the bar does not decide the result.
        meter->Initialise(5.0f);
        meter->ShowOnChange = c.showOnChange;
        meter->HideOnFull = c.hideOnFull;
        meter->Subtract(1.0f);
        EXPECT_EQ(!bar->IsDisabled(), c.shownAfterLoss);
        meter->Add(3.0f);
        // 5 - 1 + 3 would be 7, so the gain is cut off at 5.
        EXPECT_EQ(meter->CurrentHealth(), 5.0f) << "never above the maximum";
        EXPECT_EQ(!bar->IsDisabled(), c.shownAfterRefill);
        // The fill follows the health even in the first case, where the bar never shows.
        EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
        // Lets a running fade finish before the next pass begins.
        Step(20);
    }
}

TEST_F(MeterTest, AFadeInInterruptedByAFadeOutEndsHidden) {
    meter->ShowOnChange = true;
    meter->HideOnFull = true;
    meter->Subtract(1.0f);
    // Five steps leave the fade-in unfinished. The gain then fills the meter, 4 + 2 cut off at 5,
    // and starts the fade-out on top of it. Had the first fade gone on running, it could lift the
    // alpha again or keep the object active.
    Step(5);
    meter->Add(2.0f);
    Step(30);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(MeterTest, ForceDisableHidesAtOnceAndTheBarFacesTheCamera) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->setRotation(engine::Quaternion::Euler(30.0f, 45.0f, 0.0f));
    Step();
    // The angle between the rotations is compared, not their components, since a quaternion and
    // its negative describe the same rotation.
    EXPECT_LT(engine::Quaternion::Angle(bar->transform()->rotation(), cameraObject->transform()->rotation()), 0.01f);

    meter->ShowOnChange = true;
    meter->Subtract(1.0f);
    // Called while the fade-in that the loss started is still under way. The bar must be off
    // without a single step in between.
    bar->ForceDisable();
    EXPECT_TRUE(bar->IsDisabled());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // Time enough for a leftover fade to finish, which would show up as the object becoming active
    // again.
    Step(30);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "no fade brings it back";
}

// The player in a clearing with the camp fire's site and its sleeping
// creature, a pond to drown in, and a day and night cycle of the usual lengths.
class HealthTest : public PlayerFixture {
protected:
    // Where a respawned player is expected. The tests compare x and z only, so the height of the
    // ground does not matter.
    static constexpr Vector3 kSpawn{1.0f, 0.0f, 2.0f};
    static constexpr Vector3 kPond{10.0f, 0.0f, -8.0f};

    void SetUp() override {
        PlayerFixture::SetUp();
        // Both parts have to be enabled for the cycle to reach a night at all.
        preset.enabledPartsOfDay = Veltrane::PartOfDay::Day | Veltrane::PartOfDay::Night;
        presets.presets = {&preset};
        // The usual controllers are added first, because the environment controller is then looked
        // up among them and given its database. The presets are fixture members passed by address,
        // so they must outlive the loaded game.
        addControllers = [this](engine::GameObject& holder) {
            AddAllControllers(holder);
            auto* environment = holder.GetComponent<EnvironmentController>();
            environment->database = &presets;
            environment->isDayNight = true;
        };
    }

    void LoadClearing(bool withFire = true) {
        UseScripted();
        // The flag is captured by value, so the callback does not depend on this call still being
        // active when the world is built.
        LoadWorld([withFire](content::WorldBuilder& world) {
            content::PondBuilder::Build(world, kPond, {6.0f, 6.0f}, 1.5f);
            if (!withFire) return;
            engine::GameObject* site = content::CampFireSiteBuilder::Build(world, {-8.0f, 0.0f, -8.0f}, 4.0f);
            // The creature is tied to the fireplace found on the site, so the site has to be built
            // before it.
            content::NightCreatureBuilder::Build(world, *site->GetComponent<Fireplace>(), {-15.0f, 0.0f, 15.0f});
        });
    }

    // Deals damage with no source object, at the player's own position, so the amount alone
    // decides the outcome.
    void Hit(float damage, bool flash = false) {
        Player().TakeDamage(DamageSource(damage, nullptr), PlayerPosition(), flash);
    }
    float Health() const { return Player().Health()->CurrentHealth(); }
    double Now() const { return engine->clocks().time; }

    Veltrane::EnvironmentPreset preset{"World1"};
    Veltrane::EnvironmentPresetsDatabase presets{"Presets"};
};

TEST_F(HealthTest, AHitDelaysRestorationFiveSecondsThenAThirdOfTheMaximumComesBackEachSecond) {
    LoadClearing();
    Hit(99.0f, true);
    // 100 - 99 leaves 1, the smallest whole amount that still counts as alive.
    EXPECT_EQ(Health(), 1.0f);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_FLOAT_EQ(Player().LastTimeGotHit(), static_cast<float>(Now()));
    EXPECT_GE(LogIndex("[PlayerBehavior]: the player takes 99 damage, health 1/100"), 0);

    RunSeconds(4.9f);
    EXPECT_EQ(Health(), 1.0f) << "nothing comes back within 5 s of a hit";
    RunSeconds(1.1f);
    // Six seconds after the hit, restoration has run for one: 1 + 33.3 is about 34.3. The margin
    // of 2 allows for the frames on either side of the 5 s mark.
    EXPECT_NEAR(Health(), 1.0f + 100.0f / 3.0f * 1.0f, 2.0f);
    RunSeconds(2.5f);
    // Another 2.5 s at 33.3 a second would pass 117, so the value has to stop at 100.
    EXPECT_EQ(Health(), 100.0f) << "full, and no more";

    Hit(50.0f);
    RunSeconds(3.0f);
    Hit(10.0f);
    RunSeconds(4.9f);
    // 100 - 50 - 10 = 40. The first hit is 7.9 s old by now, so if the second had not restarted
    // the wait, health would have been coming back for 2.9 s.
    EXPECT_EQ(Health(), 40.0f) << "each hit starts the wait again";
}

TEST_F(HealthTest, AHitOfTheRemainingHealthKillsAndTheRespawnTwoSecondsLaterMakesThePlayerWhole) {
    LoadClearing();
    // Away from the spawn point, so that the move at the respawn can be seen.
    PlaceAt({6.0f, 0.0f, 6.0f});
    // The day lasts about 80 s, so one second more brings the night, and with it the creature.
    RunSeconds(81.0f);
    ASSERT_TRUE(GameController::instance->isNight);
    ASSERT_TRUE(Fireplace::instance->NightCreature->activeSelf());
    // Set by hand, so that the death has something to clear. The swimming energy is lowered for
    // the same reason: 70 must be back at 100 after the respawn.
    GameController::instance->isInside = true;
    Player().SwimmingEnergy()->Subtract(30.0f);

    Hit(60.0f);
    // The first blow leaves 40 and this one takes exactly that, so reaching 0 is enough to die;
    // health need not be exceeded.
    Hit(40.0f);
    EXPECT_EQ(Health(), 0.0f);
    EXPECT_TRUE(Player().IsDead());
    EXPECT_FALSE(GameController::instance->isInside);
    EXPECT_FALSE(Fireplace::instance->NightCreature->activeSelf()) << "the creature goes with the death";
    EXPECT_FALSE(GameController::instance->isNight) << "the day starts again at once";
    EXPECT_GE(LogIndex("[PlayerBehavior]: the player died"), 0);

    const double diedAt = Now();
    Hit(10.0f);
    EXPECT_EQ(Health(), 0.0f) << "a second blow during the overlay changes nothing";
    // The two waits of 1.9 s and 0.2 s enclose the respawn at 2 s: still dead just before it,
    // alive just after.
    RunSeconds(1.9f);
    EXPECT_TRUE(Player().IsDead());
    EXPECT_NEAR(PlayerPosition().x, 6.0f, 0.01f) << "still where it fell";
    RunSeconds(0.2f);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_NEAR(PlayerPosition().x, kSpawn.x, 0.01f);
    EXPECT_NEAR(PlayerPosition().z, kSpawn.z, 0.01f);
    EXPECT_TRUE(Player().gameObject()->activeSelf());
    EXPECT_EQ(Health(), 100.0f);
    EXPECT_EQ(Player().SwimmingEnergy()->CurrentHealth(), 100.0f);
    EXPECT_GE(LogIndex("[PlayerBehavior]: the player respawns at"), 0);

    // A whole day from the death before the next night.
    while (!GameController::instance->isNight && Now() < diedAt + 90.0) RunSeconds(0.5f);
    // The loop looks every 0.5 s and may notice the night that much late, which the margin of 0.6
    // covers. Its limit of 90 s makes a night that never comes fail here instead of running for
    // ever.
    EXPECT_NEAR(Now() - diedAt, 80.0, 0.6);
}

TEST_F(HealthTest, ADrowningPlayerRespawnsOnLandAtTheSpawnPoint) {
    // The table gets its single entry before the world is loaded, ahead of anything the test does
    // in the water.
    swimmingUpgrade.upgrades = {{1.0f}};
    LoadClearing();
    PlaceAt(kPond, 1);
    // Checked before the wait, so that a player who never entered the water fails here and not as
    // a missing drowning.
    ASSERT_TRUE(Player().IsSwimming());
    EXPECT_TRUE(StepUntil([&] { return Player().IsDead(); }, 120));
    EXPECT_GE(LogIndex("[PlayerBehavior]: the player drowned"), 0);
    // Drowning leads to the same respawn as a blow, so 2.5 s covers its delay of 2 s.
    RunSeconds(2.5f);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_NEAR(PlayerPosition().x, kSpawn.x, 0.01f);
    EXPECT_NEAR(PlayerPosition().z, kSpawn.z, 0.01f);
    RunSeconds(0.5f);
    // The extra half second gives the swimming state time to return, should the respawn have left
    // the player in the water.
    EXPECT_FALSE(Player().IsSwimming());
    EXPECT_EQ(Health(), 100.0f);
}

TEST_F(HealthTest, DeathNeedsNoCampFireNorALiveOne) {
    LoadClearing(false);
    // No site was built, so there is no fireplace for the death to turn to, and it must manage
    // without one.
    ASSERT_FALSE(Fireplace::instance);
    Hit(100.0f);
    EXPECT_TRUE(Player().IsDead());
    RunSeconds(2.5f);
    EXPECT_FALSE(Player().IsDead());

    // A fire whose world has gone leaves a dead reference behind.
    engine::GameObject* stale = engine::GameObject::Create("Old Fire");
    // Adding the component is enough to make it the current instance, as the next check confirms.
    stale->AddComponent<Fireplace>();
    ASSERT_TRUE(Fireplace::instance);
    engine::Object::Destroy(stale);
    // The destroyed object goes by the end of a frame, so one has to pass before the reference
    // tests false.
    Frames(1);
    ASSERT_FALSE(Fireplace::instance);
    // The respawn brought health back to 100, so the same blow kills again, this time with a
    // reference that was once set and is now dead.
    Hit(100.0f);
    EXPECT_TRUE(Player().IsDead());
    RunSeconds(2.5f);
    EXPECT_FALSE(Player().IsDead());
}

}  // namespace
