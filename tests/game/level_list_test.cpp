/*
 * Tests the level list. Folder entries ending in ".tvm" are picked and ordered, and the first
 * hundred fill a 10 by 10 grid row by row. The test also checks where each entry's square sits
 * over two pages of five rows, which entry a point chooses, how the next level is found, and which
 * digits an entry shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "game/LevelList.h"

namespace velkaris::game {
namespace {

using Names = std::vector<std::string>;

// Level names in list order, "001.tvm" to "<count>.tvm".
Names NumberedLevels(int count) {
    Names names;
    for (int k = 1; k <= count; ++k) {
        const std::string number = std::to_string(k);
        // Pads to three digits, so 7 gives "007.tvm" and 130 gives "130.tvm".
        names.push_back(std::string(3 - number.size(), '0') + number + ".tvm");
    }
    return names;
}

TLevelList ListOf(int count) {
    TLevelList list;
    FillLevelList(list, NumberedLevels(count));
    return list;
}

TEST(LevelList, PicksLevelNamesInUpperCaseFoldedByteOrder) {
    struct Case {
        const char* name;
        Names entries;
        Names listed;
    };
    const Case cases[] = {
        {"suffix in any case", {"b.TVM", "a.tvm", "c.Tvm"}, {"a.tvm", "b.TVM", "c.Tvm"}},
        {"other names left out", {"x.tvm.bak", "tvm", "x.tv", "notes.txt", "xtvm"}, {}},
        {"hidden names and the bare suffix", {"z.tvm", ".hidden.tvm", ".tvm"}, {".hidden.tvm", ".tvm", "z.tvm"}},
        {"letters fold up, before [ \\ ] ^ _ `",
         {"a`.tvm", "a_.tvm", "a^.tvm", "a].tvm", "a\\.tvm", "a[.tvm", "az.tvm"},
         {"az.tvm", "a[.tvm", "a\\.tvm", "a].tvm", "a^.tvm", "a_.tvm", "a`.tvm"}},
        {"letters before the underscore", {"my_level.tvm", "mylevel.tvm"}, {"mylevel.tvm", "my_level.tvm"}},
        {"case-only twins by raw bytes", {"level.tvm", "LEVEL.tvm", "Level.tvm"}, {"LEVEL.tvm", "Level.tvm", "level.tvm"}},
        {"prefix first", {"ab.tvm", "a.tvm"}, {"a.tvm", "ab.tvm"}},
        {"bytes above ASCII last", {"\xC3\xA9.tvm", "z.tvm"}, {"z.tvm", "\xC3\xA9.tvm"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PickLevelNames(c.entries), c.listed) << c.name;
}

TEST(LevelList, ListsTheFirstHundredOfTheOrder) {
    Names entries = NumberedLevels(130);
    std::reverse(entries.begin(), entries.end());
    entries.push_back("000.TVM");
    // The input order doesn't matter: from 131 names only the first hundred of the sorted order
    // are kept, "000.TVM" to "099.tvm".
    const Names listed = PickLevelNames(entries);
    ASSERT_EQ(listed.size(), 100U);
    EXPECT_EQ(listed.front(), "000.TVM");
    EXPECT_EQ(listed.back(), "099.tvm");
}

TEST(LevelList, ScansFilesAndFoldersOfTheLevelFolder) {
    velkaris::testing::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "level" / "Folder.TVM");
    for (const char* name : {"b.tvm", ".hidden.tvm", "A.tvm", "readme.txt"}) folder.Write(std::string("level/") + name, "x");
    // Folders with the suffix count like files, and a missing folder gives an empty list without
    // raising.
    EXPECT_EQ(ScanLevelFolder(folder.Path() / "level"), (Names{".hidden.tvm", "A.tvm", "b.tvm", "Folder.TVM"}));
    EXPECT_EQ(ScanLevelFolder(folder.Path() / "missing"), Names{});
}

TEST(LevelList, EntrySquaresRepeatOnBothPagesAndShareBorders) {
    struct Case {
        int row, col, x1, y1;
    };
    for (const Case& c : {Case{0, 0, 35, 28}, Case{0, 9, 683, 28}, Case{4, 0, 35, 316}, Case{5, 3, 251, 28},
                          Case{9, 9, 683, 316}, Case{7, 1, 107, 172}}) {
        // Squares are 72 pixels each way, starting at (35, 28), so column 9 starts at 35 + 9 × 72
        // = 683. Row 5, the first of page 2, reuses row 0's y of 28, and each X2 equals the next
        // square's X1.
        const tsellevel entry = EntrySquare(c.row, c.col);
        EXPECT_EQ(entry.X1, c.x1) << c.row << "," << c.col;
        EXPECT_EQ(entry.Y1, c.y1) << c.row << "," << c.col;
        EXPECT_EQ(entry.X2, c.x1 + 72);
        EXPECT_EQ(entry.Y2, c.y1 + 72);
    }
}

TEST(LevelList, FillsRowByRowAndForgetsNamesOfEarlierScans) {
    TLevelList list = ListOf(40);
    // The second fill of 23 names ends at [2][2] and clears the names left from the fill of 40,
    // such as [3][5]. Geometry stays set even on unused entries, so [9][9].X2 is still 755.
    FillLevelList(list, NumberedLevels(23));
    EXPECT_EQ(list[0][0].LevelName, "001.tvm");
    EXPECT_EQ(list[1][0].LevelName, "011.tvm");
    EXPECT_EQ(list[2][2].LevelName, "023.tvm");
    EXPECT_FALSE(list[2][3].Used());
    EXPECT_FALSE(list[3][5].Used());
    EXPECT_EQ(list[9][9].X2, 755);

    FillLevelList(list, {});
    EXPECT_FALSE(list[0][0].Used());
}

TEST(LevelList, PagesShowFiveRowsEach) {
    // Page n covers rows 5(n − 1) to 5(n − 1) + 4.
    EXPECT_EQ(PageRowsOf(1).First, 0);
    EXPECT_EQ(PageRowsOf(1).Last, 4);
    EXPECT_EQ(PageRowsOf(2).First, 5);
    EXPECT_EQ(PageRowsOf(2).Last, 9);
}

TEST(LevelList, PointChoosesTheLeftAndLowerEntryOnBorders) {
    const TLevelList full = ListOf(100);
    const TLevelList five = ListOf(5);
    const TLevelList twentyThree = ListOf(23);
    struct Case {
        const char* name;
        const TLevelList& list;
        int page, x, y;
        std::optional<LevelPosition> chosen;
    };
    // Both edges of a square count as inside. On a shared border the left column and the lower row
    // win: x = 107 is column 0's X2 and column 1's X1 and gives column 0, while y = 100 gives row
    // 1. An unused neighbour yields to the used square. On page 2, (255, 180) falls in column 3
    // (251 to 323) and in the page's third row, which is row 7.
    const Case cases[] = {
        {"inside the first", full, 1, 62, 62, LevelPosition{0, 0}},
        {"border between columns", full, 1, 107, 62, LevelPosition{0, 0}},
        {"border between rows", full, 1, 62, 100, LevelPosition{1, 0}},
        {"shared corner", full, 1, 107, 100, LevelPosition{1, 0}},
        {"lower row unused", five, 1, 62, 100, LevelPosition{0, 0}},
        {"border with an unused right neighbour", five, 1, 395, 62, LevelPosition{0, 4}},
        {"unused entry", five, 1, 400, 62, std::nullopt},
        {"page 2", full, 2, 255, 180, LevelPosition{7, 3}},
        {"empty page 2", twentyThree, 2, 62, 62, std::nullopt},
        {"last square's corner", full, 2, 755, 388, LevelPosition{9, 9}},
        {"outside every square", full, 1, 34, 62, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelEntryAt(c.list, PageRowsOf(c.page), c.x, c.y), c.chosen) << c.name;
}

TEST(LevelList, NextLevelWrapsAfterTheLastEntry) {
    const TLevelList empty = ListOf(0);
    const TLevelList twentyThree = ListOf(23);
    const TLevelList full = ListOf(100);
    struct Case {
        const char* name;
        const TLevelList& list;
        LevelPosition from, to;
    };
    // Steps along the row, then to the next row's first entry, and wraps to {0, 0} after the last
    // used entry. An empty list or any row or column outside 0 to 9 also gives {0, 0}, even
    // INT_MAX.
    const Case cases[] = {
        {"within a row", twentyThree, {0, 0}, {0, 1}},
        {"to the next row", twentyThree, {0, 9}, {1, 0}},
        {"after the 23rd", twentyThree, {2, 2}, {0, 0}},
        {"after the last of a full list", full, {9, 9}, {0, 0}},
        {"onto page 2", full, {4, 9}, {5, 0}},
        {"empty list", empty, {0, 0}, {0, 0}},
        {"row before the list", full, {-1, 5}, {0, 0}},
        {"row past the list", full, {10, 0}, {0, 0}},
        {"column past a row", full, {3, 10}, {0, 0}},
        {"negative column", full, {0, -1}, {0, 0}},
        {"largest values", full, {INT_MAX, INT_MAX}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(NextLevelPosition(c.list, c.from), c.to) << c.name;
}

TEST(LevelList, EntryShowsTheFirstTwoDigitsOfItsNumber) {
    struct Case {
        LevelPosition at;
        std::vector<int> digits;
    };
    // The number is row × 10 + col + 1, and only its first two digits are shown. So {0, 9} gives
    // 10 as {1, 0}, and {9, 9} gives 100, also as {1, 0}.
    for (const Case& c : {Case{{0, 0}, {1}}, Case{{0, 8}, {9}}, Case{{0, 9}, {1, 0}}, Case{{1, 0}, {1, 1}},
                          Case{{4, 9}, {5, 0}}, Case{{9, 9}, {1, 0}}}) {
        EXPECT_EQ(EntryNumberDigits(c.at), c.digits) << c.at.Row << "," << c.at.Col;
    }
    EXPECT_EQ(LevelNumberOf({2, 2}), 23);
}

}  // namespace
}  // namespace velkaris::game
