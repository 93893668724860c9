/*
 * Builds and queries the level-select list. Entry names, from a folder scan or a given list, are
 * filtered to ".tvm" files, ordered with letters case-folded and cut to the first 100 by a bounded
 * sorted set. FillLevelList lays them out row by row in a 10 by 10 grid and gives each entry its
 * screen square. Hit testing, stepping to the next level and the shown digits all work on that
 * grid.
 */
#include "game/LevelList.h"

#include <algorithm>
#include <compare>
#include <set>
#include <system_error>

namespace velkaris::game {
namespace {

constexpr std::string_view kLevelSuffix = ".tvm";

// Entry geometry: column c spans 35 + 72c .. 107 + 72c, page row p spans 28 + 72p .. 100 + 72p.
constexpr int kFirstLeft = 35;
constexpr int kFirstTop = 28;
// For example, entry [6][3] is on page row 1, so it spans x 251 to 323 and y 100 to 172.
constexpr int kSquareStep = 72;

// Folding to upper case puts letters before [ \ ] ^ _ and the backquote, as the file system the
// levels were made on orders its names; folding to lower case would put them after.
unsigned char FoldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Only a to z are folded; every other byte, including those from 128 up, compares as it
    // stands.
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

struct NameOrder {
    // LevelNameLess is a strict order that ties only on identical bytes, so the set drops only
    // exact duplicates.
    bool operator()(const std::string& a, const std::string& b) const { return LevelNameLess(a, b); }
};

// Keeps only the first names of the list order, so a folder of any size costs at most 100 names.
class LevelNameCollector {
public:
    void Offer(std::string name) {
        if (!IsLevelFileName(name)) return;
        names_.insert(std::move(name));
        // With 101 names after an insert, the last one in list order goes, so the set always holds
        // the 100 first names seen so far.
        if (names_.size() > kMaxListedLevels) names_.erase(std::prev(names_.end()));
    }
    std::vector<std::string> Take() { return {names_.begin(), names_.end()}; }

private:
    std::set<std::string, NameOrder> names_;
};

bool InsideList(LevelPosition position) {
    return position.Row >= 0 && position.Row < kLevelRows && position.Col >= 0 && position.Col < kLevelColumns;
}

}  // namespace

bool IsLevelFileName(std::string_view name) {
    if (name.size() < kLevelSuffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - kLevelSuffix.size());
    return std::equal(tail.begin(), tail.end(), kLevelSuffix.begin(),
                      [](char a, char b) { return FoldCase(a) == FoldCase(b); });
}

bool LevelNameLess(std::string_view a, std::string_view b) {
    const auto folded = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return FoldCase(x) <=> FoldCase(y); });
    // For example, "A.tvm" and "a.tvm" fold equal, so the raw bytes decide and 'A' (65) comes
    // before 'a' (97).
    if (folded != 0) return folded < 0;
    // char_traits compares bytes as unsigned.
    return a < b;
}

std::vector<std::string> PickLevelNames(std::span<const std::string> entryNames) {
    LevelNameCollector collector;
    for (const auto& name : entryNames) collector.Offer(name);
    return collector.Take();
}

std::vector<std::string> ScanLevelFolder(const std::filesystem::path& folder) {
    LevelNameCollector collector;
    std::error_code error;
    // A read error ends the loop, and the names gathered so far are kept.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        collector.Offer(entry->path().filename().string());
    }
    return collector.Take();
}

tsellevel EntrySquare(int row, int col) {
    // Rows 5 to 9 reuse the screen rows of 0 to 4; row 7 draws as page row 2.
    const int pageRow = row % kRowsPerPage;
    tsellevel entry;
    entry.X1 = kFirstLeft + kSquareStep * col;
    entry.X2 = entry.X1 + kSquareStep;
    entry.Y1 = kFirstTop + kSquareStep * pageRow;
    entry.Y2 = entry.Y1 + kSquareStep;
    return entry;
}

void FillLevelList(TLevelList& list, std::span<const std::string> names) {
    for (int row = 0; row < kLevelRows; ++row) {
        for (int col = 0; col < kLevelColumns; ++col) {
            auto& entry = list[row][col];
            entry = EntrySquare(row, col);
            // For example, names[23] goes to entry [2][3].
            const auto k = static_cast<std::size_t>(row * kLevelColumns + col);
            if (k < names.size()) entry.LevelName = names[k];
        }
    }
}

PageRows PageRowsOf(int page) {
    // Any page other than 2 counts as page 1.
    return page == 2 ? PageRows{kRowsPerPage, kLevelRows - 1} : PageRows{0, kRowsPerPage - 1};
}

std::optional<LevelPosition> LevelEntryAt(const TLevelList& list, PageRows rows, int x, int y) {
    std::optional<LevelPosition> chosen;
    for (int row = std::max(rows.First, 0); row <= std::min(rows.Last, kLevelRows - 1); ++row) {
        for (int col = 0; col < kLevelColumns; ++col) {
            const auto& entry = list[row][col];
            if (entry.Used() && entry.Holds(x, y)) {
                chosen = LevelPosition{row, col};
                // The break leaves only the column loop, so a hit in a later row replaces an
                // earlier one.
                break;
            }
        }
    }
    return chosen;
}

LevelPosition NextLevelPosition(const TLevelList& list, LevelPosition position) {
    if (!InsideList(position)) return {};
    // For example, {3, 9} steps to {4, 0}, and {9, 9} gives {10, 0}, which lies outside the list
    // and so yields {0, 0}.
    LevelPosition next = position.Col >= kLevelColumns - 1 ? LevelPosition{position.Row + 1, 0}
                                                           : LevelPosition{position.Row, position.Col + 1};
    if (!InsideList(next) || !list[next.Row][next.Col].Used()) return {};
    return next;
}

std::vector<int> EntryNumberDigits(LevelPosition position) {
    // For example, [9][9] has number 100 and keeps "10", so stoi gives 10 and the digits are 1 and
    // 0; number 7 gives the single digit 7.
    const std::string kept = std::to_string(LevelNumberOf(position)).substr(0, 2);
    std::vector<int> digits{kept[0] - '0'};
    if (std::stoi(kept) >= 10) digits.push_back(kept[1] - '0');
    return digits;
}

}  // namespace velkaris::game
