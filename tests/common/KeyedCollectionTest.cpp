// The keyed collection: order, keys, removal and its errors.
#include "KeyedCollection.h"

#include <gtest/gtest.h>

TEST(KeyedCollection, KeepsOrderAndFindsByKey) {
    KeyedCollection<int> c;
    // The values are out of numeric order and differ from their positions, so sorting, or taking a
    // value for a position, would show.
    c.Add(30, L"30H");
    c.Add(10, L"10H");
    c.Add(20, L"20H");
    ASSERT_EQ(3, c.Count());
    EXPECT_EQ(30, c.Item(1));
    EXPECT_EQ(10, c.Item(2));
    EXPECT_EQ(20, c.Item(3));
    EXPECT_EQ(L"10H", c.Key(2));
    EXPECT_EQ(20, c.Item(L"20H"));
    EXPECT_TRUE(c.Exists(L"30H"));
    EXPECT_FALSE(c.Exists(L"30"));
}

TEST(KeyedCollection, RemoveByPositionAndKeyKeepsTheRestInOrder) {
    KeyedCollection<int> c;
    for (int i = 1; i <= 5; ++i) c.Add(i, std::to_wstring(i) + L"H");
    c.Remove(2);
    // After the first removal the items are 1, 3, 4, 5, so "4H" now stands at position 3; its key
    // must still find it.
    c.Remove(L"4H");
    ASSERT_EQ(3, c.Count());
    EXPECT_EQ(1, c.Item(1));
    EXPECT_EQ(3, c.Item(2));
    EXPECT_EQ(5, c.Item(3));
    EXPECT_FALSE(c.Exists(L"2H"));
    // A removed key can be used again.
    c.Add(2, L"2H");
    // The item added again goes to the end, not back to its old position 2.
    EXPECT_EQ(2, c.Item(4));
}

TEST(KeyedCollection, ErrorsForBadPositionsAndKeys) {
    KeyedCollection<int> c;
    EXPECT_THROW(c.Item(1), std::out_of_range);
    c.Add(7, L"-7H");
    // A duplicate key is refused and leaves the collection as it was, with one item.
    EXPECT_THROW(c.Add(8, L"-7H"), std::invalid_argument);
    EXPECT_EQ(1, c.Count());
    // Positions run from 1 to Count(), so with one item both 0 and 2 are outside.
    EXPECT_THROW(c.Item(0), std::out_of_range);
    EXPECT_THROW(c.Item(2), std::out_of_range);
    // Keys match whole: "7H" does not find "-7H".
    EXPECT_THROW(c.Item(L"7H"), std::out_of_range);
    EXPECT_THROW(c.Remove(L"7H"), std::out_of_range);
    EXPECT_THROW(c.Remove(5), std::out_of_range);
}
