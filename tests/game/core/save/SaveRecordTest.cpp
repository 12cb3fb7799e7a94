/*
 * Follows a SaveRecord handle through resets and reloads of the save store. The first test writes
 * 7 through a held handle, drops the store, loads it again and reads 7 back, counting on the way
 * how often the prepare callback ran. The second covers handles with no key, with a mismatched
 * type and after a reset.
 */
#include "game/core/save/SaveRecord.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/core/save/SaveTypeError.h"
#include "game/core/save/SimpleBoolSave.h"
#include "game/core/save/SimpleIntSave.h"
#include "tests/game/core/save/SaveFixture.h"

using namespace Veltrane;

namespace {

using SaveRecordTest = SaveFixture;

TEST_F(SaveRecordTest, AHeldRecordFollowsItsKeyIntoEachNewStore) {
    SaveController::Initialise(false);
    int prepared = 0;
    SaveRecord<SimpleIntSave> held("probe", [&prepared](SimpleIntSave&) { ++prepared; });
    ASSERT_TRUE(held);
    held->SetValue(7);
    EXPECT_EQ(held.get(), SaveController::GetSaveObject<SimpleIntSave>("probe"));
    EXPECT_EQ(prepared, 1) << "once per store, not once per read";
    // The value 7 has to reach the file before the store is dropped, since the reload below reads
    // it from there.
    SaveController::Save(true);

    SaveController::Reset();
    EXPECT_FALSE(held) << "no store is loaded";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1) << "said once, not on every read";
    EXPECT_FALSE(held);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_THROW(held->Value(), std::logic_error) << "an empty handle fails loudly";

    SaveController::Initialise(false);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Value(), 7) << "the record read back from the file";
    EXPECT_EQ(held.get(), SaveController::GetSaveObject<SimpleIntSave>("probe"));
    EXPECT_EQ(prepared, 2);

    SaveController::Reset();
    SaveController::Initialise(false, true);  // a clear start
    EXPECT_EQ(held->Value(), 0);
    EXPECT_EQ(prepared, 3);
}

TEST_F(SaveRecordTest, AnUnboundHandleIsEmptyAndAWrongTypeThrows) {
    SaveController::Initialise(false);
    SaveRecord<SimpleIntSave> unbound;
    EXPECT_FALSE(unbound);
    EXPECT_FALSE(unbound.IsBound());
    // Creates the record as an int first, so the bool handle below meets a key already held under
    // another type.
    SaveController::GetSaveObject<SimpleIntSave>("switch");
    SaveRecord<SimpleBoolSave> mistyped("switch");
    EXPECT_THROW(mistyped.get(), SaveTypeError);

    SaveRecord<SimpleIntSave> bound("switch");
    bound.reset();
    EXPECT_FALSE(bound);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

}  // namespace
