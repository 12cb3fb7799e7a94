// A source's broken stages throw pickable drops out of the kind's pool.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Log.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesDatabase.h"
#include "game/core/save/SaveController.h"
#include "game/sources/IHitter.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "tests/game/drops/DropsFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// A worker-like hitter: it may want its drops brought to it and takes each
// one offered.
class FakeHitter : public engine::Component, public IHitter {
public:
    bool autoPick = false;
    int offers = 0;
    std::vector<std::int32_t> taken;
    bool AutoPickResources() const override { return autoPick; }
    engine::Transform* SnappingTransform() const override { return transform(); }
    void OnResourcePickPerformed(ResourceDropBehavior* drop) override {
        ++offers;
        // The amount is noted before the pick, since the pick finishes the drop's use and may hand
        // it back to the pool.
        taken.push_back(drop->DropAmount());
        // Passing false skips the flight to the picker, as the drop has already been brought here
        // when it is offered.
        drop->OnObjectPicked(this, false);
    }
};

class SourceDropsTest : public DropsFixture {
protected:
    static constexpr float kDropOffset = 0.05f;

    void SetUp() override {
        DropsFixture::SetUp();
        SaveController::Initialise(false);
        dropTemplate = std::make_unique<engine::ObjectTemplate>("Wood Drop", [](engine::GameObject& root) {
            auto* drop = root.AddComponent<ResourceDropBehavior>();
            drop->currencyType = CurrencyType::Wood;
            drop->verticalOffset = kDropOffset;
        });
        database = std::make_unique<CurrenciesDatabase>("Currencies");
        database->currencies = {{CurrencyType::Wood, 0}, {CurrencyType::Stone, 0}};
        // Wood alone gets a drop prefab. Stone is registered without one, which the test for a
        // kind without a pool depends on.
        database->currencies[0].data.dropResPrefab = dropTemplate.get();
        auto* controller = engine::GameObject::Create("Game Controller")->AddComponent<CurrenciesController>();
        controller->currenciesDatabase = database.get();
        controller->Initialise();
        // The ground must be there before the mesh is built from it, and the mesh before the first
        // source is hit.
        Ground({0, 0, 0}, 10, 10);
        BuildMesh();
    }
    void TearDown() override {
        // The controller and the database hold raw pointers to the members below, so the fixture
        // is torn down while these still exist. After that the database goes first, because it
        // points at the template.
        DropsFixture::TearDown();
        database.reset();
        dropTemplate.reset();
    }

    // A source at the origin that one hit empties.
    ResourceSourceBehavior* MakeSource(ResourcesList drop, int dropRate) {
        engine::GameObject* root = engine::GameObject::Create("Tree");
        // Kept inactive while the fields are filled in, so the source wakes with its final hit
        // count, drops and rate instead of the defaults.
        root->SetActive(false);
        auto* source = root->AddComponent<ResourceSourceBehavior>();
        source->hitsToDestroy = 1;
        source->drop = std::move(drop);
        source->dropRate = dropRate;
        root->SetActive(true);
        return source;
    }

    // The drops out of the wood pool that are in the world now.
    std::vector<ResourceDropBehavior*> WoodDropsOut() const {
        std::vector<ResourceDropBehavior*> out;
        Pool* pool = CurrenciesController::GetCurrency(CurrencyType::Wood)->Data().DropResPool();
        // The pool keeps its idle copies in the same list. An active object is one that has been
        // thrown and not yet returned; empty entries are skipped.
        for (const auto& object : pool->PooledObjects())
            if (object && object->activeSelf()) out.push_back(object->GetComponent<ResourceDropBehavior>());
        return out;
    }

    std::unique_ptr<engine::ObjectTemplate> dropTemplate;
    std::unique_ptr<CurrenciesDatabase> database;
};

// Only the ground plane counts, since the vertical offset of a resting drop would otherwise
// lengthen the distance.
float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(SourceDropsTest, EachPieceOfABrokenStageIsThrownFromThePoolAndLandsOnTheMeshAroundTheSource) {
    // Seven wood at a rate of 2 makes 7 / 2 = 3 pieces, and the last takes the remainder: 2 + 2 +
    // 3 = 7. Nothing is lost to rounding.
    ResourceSourceBehavior* source = MakeSource({{CurrencyType::Wood, 7}}, 2);
    source->GetHit({0, 0, -2}, true, nullptr);

    std::vector<ResourceDropBehavior*> drops = WoodDropsOut();
    ASSERT_EQ(drops.size(), 3u);
    for (ResourceDropBehavior* drop : drops) EXPECT_TRUE(drop->IsFlying());
    Run(0.6f);

    std::vector<std::int32_t> amounts;
    for (ResourceDropBehavior* drop : drops) {
        amounts.push_back(drop->DropAmount());
        EXPECT_FALSE(drop->IsFlying());
        // The hit came with a null hitter, which stands for the player in this test, so no
        // automatic pick may be armed.
        EXPECT_FALSE(drop->IsAutoPickupActive()) << "the player never gets its drops brought to it";
        const Vector3 landed = drop->transform()->position();
        const float distance = HorizontalDistance(landed, source->transform()->position());
        EXPECT_GE(distance, ResourceDropBehavior::kThrowMinDistance - 1e-4f);
        EXPECT_LE(distance, ResourceDropBehavior::kThrowMaxDistance + 1e-4f);
        EXPECT_TRUE(OnMesh(landed)) << "resting just above the mesh";
    }
    // The order of the pool's list is not part of the rule, so the amounts are sorted before
    // comparing.
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<std::int32_t>{2, 2, 3}));
}

TEST_F(SourceDropsTest, OnlyAHitterThatAutoPicksGetsThePiecesBroughtToItAfterTheyLand) {
    struct Case {
        const char* name;
        bool withHitter;
        bool autoPick;
        bool dropFlag;
        std::size_t thrown;
        std::vector<std::int32_t> taken;
    };
    // Nine wood at a rate of 4 makes two pieces, 4 and 4 + 1 = 5. The second case throws the same
    // pieces but leaves them lying, and in the third the drop flag stops the throw even though the
    // hitter would collect.
    const Case cases[] = {
        {"a worker storing what it gathers", true, true, true, 2, {4, 5}},
        {"a worker that does not", true, false, true, 2, {}},
        {"a hit without drops", true, true, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceSourceBehavior* source = MakeSource({{CurrencyType::Wood, 9}}, 4);
        engine::GameObject* workerObject = engine::GameObject::Create("Worker");
        workerObject->transform()->setPosition({0, 0, -2});
        auto* worker = workerObject->AddComponent<FakeHitter>();
        worker->autoPick = c.autoPick;

        source->GetHit(workerObject->transform()->position(), c.dropFlag, c.withHitter ? worker : nullptr);
        EXPECT_EQ(WoodDropsOut().size(), c.thrown);
        // This ends 0.4 s after the landing, shortly before the half-second wait is over.
        Run(ResourceDropBehavior::kThrowDuration + 0.4f);
        EXPECT_EQ(worker->offers, 0) << "it waits half a second after landing";
        // Waiting and pick flight both fit into this run, with the 0.4 s already spent as slack.
        Run(ResourceSourceBehavior::kAutoPickDelay + ResourceDropBehavior::kPickFlightDuration);
        std::sort(worker->taken.begin(), worker->taken.end());
        EXPECT_EQ(worker->taken, c.taken);

        // The cases share one pool, so drops left lying by a worker that does not collect must go
        // back, or the next case would count them as its own.
        for (ResourceDropBehavior* drop : WoodDropsOut()) drop->Unload();
        engine::Object::Destroy(source->gameObject());
        engine::Object::Destroy(workerObject);
        // Lets the destroyed source and worker leave the world before the next case creates new
        // ones at the same places.
        Run(0.1f);
    }
}

TEST_F(SourceDropsTest, AKindWithoutADropPoolIsToldAndThrowsNothing) {
    // This local capture hides the fixture's own log within the test, so the check below reads
    // from this one.
    engine::LogCapture log(false);
    ResourceSourceBehavior* source = MakeSource({{CurrencyType::Stone, 2}}, 1);
    source->GetHit({0, 0, -2}, true, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ResourceSource]: Tree has no drop pool for Stone"));
    // The missing pool stops the throw but must not stop the damage, so the single hit still
    // empties the source.
    EXPECT_EQ(source->Health(), 0.0f) << "the hit itself still counts";
    EXPECT_TRUE(WoodDropsOut().empty());
}

}  // namespace
