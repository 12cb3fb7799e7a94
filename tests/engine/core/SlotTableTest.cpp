#include "engine/core/SlotTable.h"

#include <gtest/gtest.h>

namespace {

using Table = engine::SlotTable<int>;

// A removed entry's key finds nothing again, even once its slot holds a new
// entry; removing twice, or by a key never handed out, changes nothing.
TEST(SlotTableTest, AKeyNamesItsEntryOnlyUntilTheEntryIsRemoved) {
    Table table;
    int first = 1;
    int second = 2;
    int third = 3;
    const Table::Key a = table.Add(&first);
    const Table::Key b = table.Add(&second);
    EXPECT_EQ(table.Find(a.slot, a.generation), &first);
    EXPECT_EQ(table.Find(b.slot, b.generation), &second);
    EXPECT_EQ(table.Find(a.slot, 0), nullptr);
    EXPECT_EQ(table.Find(99, a.generation), nullptr);
    EXPECT_EQ(table.LiveCount(), 2u);

    EXPECT_TRUE(table.Remove(a.slot, a.generation));
    EXPECT_FALSE(table.Remove(a.slot, a.generation));
    EXPECT_FALSE(table.Remove(99, 1));
    EXPECT_EQ(table.Find(a.slot, a.generation), nullptr);
    EXPECT_EQ(table.LiveCount(), 1u);

    const Table::Key reused = table.Add(&third);
    EXPECT_EQ(reused.slot, a.slot);
    EXPECT_NE(reused.generation, a.generation);
    EXPECT_EQ(table.Find(a.slot, a.generation), nullptr);
    EXPECT_EQ(table.Find(reused.slot, reused.generation), &third);
    EXPECT_EQ(table.LiveCount(), 2u);
}

}  // namespace
