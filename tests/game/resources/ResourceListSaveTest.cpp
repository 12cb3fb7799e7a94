/*
 * Checks that a list of resources survives being saved and loaded with its order, duplicates and
 * amounts intact. A record keeps a working list, which callers edit, and a saved copy, which is
 * what gets written as JSON; Flush copies the first into the second and Init copies it back. The
 * first test goes through the save controller and a restart, the second works on records directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/save/GlobalSave.h"
#include "game/core/save/KeyHash.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveController.h"
#include "game/resources/ResourceListSave.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;

namespace {

class ResourceListSaveTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SaveController::Initialise(false);
    }
    // Writes the save, restarts the engine and loads again. Records fetched before the call belong
    // to the old session, so a test has to fetch them again afterwards.
    void SaveAndRestart() {
        SaveController::Save(true);
        Reboot();
        SaveController::Initialise(false);
    }
    // Returns the JSON stored under the key's hash. The result is empty both when there is no such
    // entry and when the entry has no JSON yet.
    static std::string StoredJson(std::string_view key) {
        for (const auto& entry : SaveController::globalSave()->saveObjectsList)
            if (entry->hash == KeyHash::Of(key)) return entry->json.value_or("");
        return {};
    }
};

TEST_F(ResourceListSaveTest, ARecordNeverFlushedStartsEmptyAndTheListComesBackInOrder) {
    auto* record = SaveController::GetSaveObject<ResourceListSave>("tower_Storage");
    ASSERT_NE(record, nullptr);
    record->Init();
    EXPECT_TRUE(record->Resources().empty());

    // The two kinds differ, so both are appended. The second stone below is pushed directly
    // because += would merge it into the first and leave a single entry of 4 - 2 = 2. Flush is not
    // called here: saving does it.
    record->Resources() += Resource(CurrencyType::Stone, 4);
    record->Resources() += Resource(CurrencyType::Wood, 0);
    record->Resources().push_back(Resource(CurrencyType::Stone, -2));  // a duplicate kind is kept as is
    SaveAndRestart();
    EXPECT_EQ(StoredJson("tower_Storage"),
              R"({"saveCost":[{"currency":2,"amount":4},{"currency":1,"amount":0},{"currency":2,"amount":-2}]})");

    auto* restored = SaveController::GetSaveObject<ResourceListSave>("tower_Storage");
    EXPECT_TRUE(restored->Resources().empty()) << "nothing is taken before Init";
    restored->Init();
    EXPECT_EQ(restored->Resources(),
              (ResourcesList{{CurrencyType::Stone, 4}, {CurrencyType::Wood, 0}, {CurrencyType::Stone, -2}}));
}

TEST_F(ResourceListSaveTest, FlushCopiesTheWorkingListAndInitCopiesItBack) {
    ResourceListSave record;
    record.SetResources({{CurrencyType::Planks, 3}});
    record.Flush();
    // Emptying the working list after Flush shows whether the saved copy is independent of it.
    record.Resources().clear();
    EXPECT_EQ(record.saveCost.size(), 1u) << "a copy, not the working list";
    EXPECT_EQ(RecordJson::Write(record), R"({"saveCost":[{"currency":50,"amount":3}]})");

    ResourceListSave read;
    std::string error;
    // The second entry has no amount and the first names its members in the opposite order to the
    // one written, so reading has to go by name.
    ASSERT_TRUE(RecordJson::Read(R"({"saveCost":[{"amount":7,"currency":3},{"currency":500}]})", read, error)) << error;
    read.Init();
    EXPECT_EQ(read.Resources(), (ResourcesList{{CurrencyType::Fiber, 7}, {CurrencyType::Scissors, 0}}))
        << "member order does not matter and a missing amount reads as 0";

    ResourceListSave empty;
    // An object without the list still counts as a successful read and gives an empty record.
    ASSERT_TRUE(RecordJson::Read("{}", empty, error));
    empty.Init();
    EXPECT_TRUE(empty.Resources().empty());
}

}  // namespace
