// The list of drawn stars and its cursor, as the painter fills it and the click handler reads it.

#include "core/drawn_label_list.h"

#include "core/faint_star_info.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawnLabelList, EmptyListGivesEmptyTextAndKeepsTheCursor)
{
    DrawnLabelList list;
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.next(), "");
    EXPECT_EQ(list.cursor(), 0u);
}

TEST(DrawnLabelList, AddAdvancesTheCursorSoAFilledListIsAtItsEnd)
{
    DrawnLabelList list;
    list.add("1\t2\tCen Alpha,Toliman");
    list.add("3\t4\tInd Epsilon");
    EXPECT_EQ(list.cursor(), 2u);
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.next(), "");

    list.rewind();
    EXPECT_FALSE(list.atEnd());
    EXPECT_EQ(list.next(), "1\t2\tCen Alpha,Toliman");
    EXPECT_EQ(list.next(), "3\t4\tInd Epsilon");
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.next(), "");
    EXPECT_EQ(list.cursor(), 2u);
}

TEST(DrawnLabelList, AddAfterRewindAdvancesFromTheCursorNotFromTheEnd)
{
    DrawnLabelList list;
    list.add("a");
    list.add("b");
    list.rewind();
    list.add("c");
    EXPECT_EQ(list.cursor(), 1u);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.next(), "b");
}

TEST(DrawnLabelList, ClearEmptiesAndRewinds)
{
    DrawnLabelList list;
    list.add("a");
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(list.cursor(), 0u);
    EXPECT_TRUE(list.atEnd());
}

// The faint stars are kept as pixel and index and read as the same text a text entry would hold,
// after the text entries, by next() as by entries(); the list's size, cursor and clearing count
// them like any entry.
TEST(DrawnLabelList, FaintStarsReadAsTextAfterTheTextEntries)
{
    DrawnLabelList list;
    list.add("1\t2\tCen Alpha,Toliman");
    const std::vector<DrawnFaintStar> old = list.replaceFaintStars({{-3, 40, 0}, {986, 693, 123456}});
    EXPECT_TRUE(old.empty());
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.cursor(), 3u);
    EXPECT_TRUE(list.atEnd());
    const std::vector<std::string> expected = {"1\t2\tCen Alpha,Toliman", "-3\t40\t" + FaintStarEntryName(0),
                                               "986\t693\t" + FaintStarEntryName(123456)};
    EXPECT_EQ(list.entries(), expected);
    list.rewind();
    for (const std::string& entry : expected)
        EXPECT_EQ(list.next(), entry);
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.next(), "");

    // Replaced: the ones before given back, the text read anew.
    const std::vector<DrawnFaintStar> given = list.replaceFaintStars({{5, 6, 7}});
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1].index, 123456u);
    EXPECT_EQ(list.entries().back(), "5\t6\t" + FaintStarEntryName(7));
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_TRUE(list.entries().empty());
    EXPECT_TRUE(list.faintStars().empty());
}

} // namespace
