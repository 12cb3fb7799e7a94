// The camp fire fed by the player's wood, its burn timer and gauge, and the
// refuge flags it sets.

#include "content/worlds/elements/CampFireSiteBuilder.h"
#include "engine/platform/Log.h"
#include "game/controller/GameController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/utils/PieceBudget.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/fire/Fireplace.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Vector3;
using Veltrane::CurrenciesController;
using Veltrane::CurrencyType;
using Veltrane::GameController;

// The fire's centre and reach. kOutside lies about 21 units from the centre, well beyond the
// radius of 4, while WalkIn stops 1 unit from it.
constexpr Vector3 kFire{10.0f, 0.0f, 10.0f};
constexpr float kRadius = 4.0f;
constexpr Vector3 kOutside{-5.0f, 0.0f, -5.0f};

// The player in a clearing with the demo's camp-fire site north-east of the
// spawn point, out of reach.
class FireplaceTest : public testing_support::PlayerFixture {
protected:
    // Each test calls this first: fire stays null until the site is built, and the other helpers
    // read through it.
    void LoadClearing() {
        UseScripted();
        LoadWorld([](content::WorldBuilder& world) { content::CampFireSiteBuilder::Build(world, kFire, kRadius); });
        fire = Fireplace::instance.get();
        ASSERT_NE(fire, nullptr);
    }
    // Only adds to the stock. The wood is taken when the contact begins, so call this before
    // WalkIn.
    void Carry(int wood) { CurrenciesController::Add(CurrencyType::Wood, wood); }
    // Into the fire's area: the contact begins on the next physics step.
    void WalkIn() { PlaceAt(kFire + Vector3{1.0f, 0.0f, 0.0f}, 2); }
    // Ends the contact, which has to happen before another WalkIn can begin a new one.
    void WalkOut() { PlaceAt(kOutside, 2); }
    std::string Remain() const { return fire->FireRemain->text(); }
    int FlyingPieces() const {
        return static_cast<int>(engine->FindObjectsOfType<Veltrane::FlyingResourceBehavior>().size());
    }
    // Inside and FireActive read the game controller's flags, which are kept apart from the fire's
    // own isBurning, so tests check both.
    static bool Inside() { return GameController::instance->isInside; }
    static bool FireActive() { return GameController::instance->isFireActive; }

    // Borrowed from Fireplace::instance, not owned by the fixture.
    Fireplace* fire = nullptr;
};

TEST_F(FireplaceTest, TenWoodBurnFiftySecondsAndTenMoreAfterTwentyFiveMakeSeventyFivePercent) {
    LoadClearing();
    EXPECT_EQ(Remain(), "0 %") << "until the first fire";
    EXPECT_FALSE(fire->fireEffect->activeSelf());
    Carry(10);
    WalkIn();
    EXPECT_GE(LogIndex("Player wood: 10"), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0) << "all the wood carried";
    EXPECT_EQ(Player().Inventory().CurrentCapacity(), 0);
    EXPECT_TRUE(fire->isBurning);
    EXPECT_TRUE(FireActive());
    EXPECT_TRUE(Inside());
    EXPECT_TRUE(fire->fireEffect->activeSelf());
    // Each wood burns for 5 seconds: 10 * 5 = 50.
    EXPECT_EQ(fire->totalBurnTime, 50.0f);
    // The tolerance covers the time already burnt during the physics steps of WalkIn.
    EXPECT_NEAR(fire->fireTimer, 50.0f, 0.05f);
    EXPECT_EQ(FlyingPieces(), 10) << "one piece flies for each taken";

    WalkOut();
    EXPECT_FALSE(Inside());
    EXPECT_TRUE(FireActive()) << "burning still";
    RunSeconds(2.0f);
    EXPECT_EQ(FlyingPieces(), 0) << "each piece goes once it has arrived";

    while (fire->fireTimer > 25.0f) Frames(1);
    // The loop above stops on the first frame at or below 25 seconds. Ten more wood add 50 to both
    // values: the timer reaches 25 + 50 = 75 and the total 50 + 50 = 100, so the gauge shows 75 /
    // 100.
    Carry(10);
    WalkIn();
    EXPECT_EQ(fire->totalBurnTime, 100.0f);
    EXPECT_NEAR(fire->fireTimer, 75.0f, 0.05f);
    EXPECT_EQ(Remain(), "75%");
    EXPECT_NEAR(fire->fireFillImage->fillAmount(), 0.75f, 0.001f);
}

TEST_F(FireplaceTest, TheFireGoesOutWithZeroPercentShownAndItsFlagsCleared) {
    LoadClearing();
    Carry(1);
    WalkIn();
    ASSERT_EQ(fire->totalBurnTime, 5.0f);
    // One wood gives 5 seconds, so the fire still burns after 4.9 and is out after 5.1.
    RunSeconds(4.9f);
    EXPECT_TRUE(fire->isBurning);
    RunSeconds(0.2f);
    EXPECT_FALSE(fire->isBurning);
    EXPECT_FALSE(FireActive());
    // The timer ends at exactly zero, with no negative rest, and the total is cleared along with
    // it.
    EXPECT_EQ(fire->fireTimer, 0.0f);
    EXPECT_EQ(fire->totalBurnTime, 0.0f);
    EXPECT_EQ(fire->fireFillImage->fillAmount(), 0.0f);
    EXPECT_FALSE(fire->fireEffect->activeSelf());
    EXPECT_EQ(Remain(), "0%") << "no space once a fire has burnt";
    EXPECT_TRUE(Inside()) << "the player still stands there";
    EXPECT_GE(LogIndex("[Fireplace]: the camp fire has gone out"), 0);
}

TEST_F(FireplaceTest, TheGaugeRoundsUp) {
    LoadClearing();
    struct Case {
        float timer;
        const char* text;
    };
    // Rounding to the nearest would show 37.1 as 37% and 0.4 as 0%. A fire with any time left
    // shows at least 1%.
    for (const Case& c : {Case{37.1f, "38%"}, Case{100.0f, "100%"}, Case{0.4f, "1%"}, Case{0.0f, "0%"}}) {
        SCOPED_TRACE(c.text);
        fire->isBurning = true;
        // A total of 100 makes seconds and percent the same number.
        fire->totalBurnTime = 100.0f;
        // The step below burns 0.02 seconds, so adding them first leaves the case's own value:
        // 37.12 - 0.02 = 37.1.
        fire->fireTimer = c.timer + 0.02f;
        Step(1, 0.02f);
        EXPECT_EQ(Remain(), c.text);
    }
}

TEST_F(FireplaceTest, AContactWithoutWoodLightsNothingButCountsThePlayerInside) {
    LoadClearing();
    WalkIn();
    EXPECT_GE(LogIndex("Player wood: 0"), 0);
    EXPECT_FALSE(fire->isBurning);
    EXPECT_FALSE(FireActive());
    EXPECT_TRUE(Inside());
    EXPECT_EQ(Remain(), "0 %");

    // Cleared from elsewhere while the player stays: outside until it walks in again.
    GameController::instance->isInside = false;
    // The player is still in contact all this time, which shows that the flag is set on entry and
    // not refreshed while standing there.
    RunSeconds(0.5f);
    EXPECT_FALSE(Inside());
    WalkOut();
    WalkIn();
    EXPECT_TRUE(Inside());
}

TEST_F(FireplaceTest, WithoutAPlayerThePiecesRiseFromTheFireAndWithoutAGaugeTheTimerStillRuns) {
    LoadClearing();
    // Cleared after loading, because the fire's first frame fills this reference in.
    fire->Player.reset();
    fire->fireFillImage.reset();
    // Called directly, with no contact and no wood carried. Two wood give 10 seconds, so the fire
    // is out after 10.1.
    fire->StartFire(2);
    const std::vector<Veltrane::FlyingResourceBehavior*> pieces =
        engine->FindObjectsOfType<Veltrane::FlyingResourceBehavior>();
    ASSERT_EQ(pieces.size(), 2u);
    // An exact comparison works because no frame has run since StartFire: the pieces are still at
    // their starting point, 1.5 above the fire.
    EXPECT_EQ(pieces[0]->transform()->position(), (kFire + Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_TRUE(FireActive());
    RunSeconds(10.1f);
    EXPECT_FALSE(fire->isBurning);
    EXPECT_FALSE(FireActive());
    EXPECT_EQ(Remain(), "0 %") << "no gauge, no text";
    // Counted over the whole burn, so a warning repeated each frame would show up here.
    int warnings = 0;
    for (const engine::LogEntry& entry : log->Entries())
        if (entry.message.find("[Fireplace]: no fill image") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << "said once";
}

// A save can hold any amount of wood: all of it burns, but only so many
// pieces are built to fly.
TEST_F(FireplaceTest, AHugeLoadOfWoodBurnsWholeWhileTheFlyingPiecesStayFew) {
    LoadClearing();
    // The largest 32-bit int. Five seconds for each wood come to about 10.7 billion, which no
    // longer fits an int, so the burn time has to be worked out in floating point.
    Carry(2147483647);
    WalkIn();
    EXPECT_GE(LogIndex("Player wood: 2147483647"), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0);
    EXPECT_FLOAT_EQ(fire->totalBurnTime, 5.0f * 2147483647.0f);
    // The cap limits only the pieces built; the stock and the burn time above count all the wood.
    EXPECT_EQ(FlyingPieces(), Veltrane::PieceBudget::kMaxPiecesPerEffect);
    RunSeconds(2.0f);
    EXPECT_EQ(FlyingPieces(), 0);
    EXPECT_TRUE(fire->isBurning);
}

TEST_F(FireplaceTest, ItsFirstFrameTakesTheSpawnedPlayer) {
    LoadClearing();
    EXPECT_EQ(fire->Player.get(), Player().gameObject());
}

}  // namespace
