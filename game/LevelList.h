#pragma once
// The level list: up to 100 level files of the level folder, ten to a row, five rows to a page,
// two pages. An entry's place gives its level number. Everything here is plain rules on the
// list; the window draws and plays them.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkaris::game {

inline constexpr int kLevelRows = 10;
inline constexpr int kLevelColumns = 10;
inline constexpr int kMaxListedLevels = kLevelRows * kLevelColumns;
inline constexpr int kRowsPerPage = 5;

// One entry of the list: the bare name of a level file (empty: no level) and its square on the
// screen, all four edges inclusive.
struct tsellevel {
    std::string LevelName;
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;

    bool Holds(int x, int y) const noexcept { return X1 <= x && x <= X2 && Y1 <= y && y <= Y2; }
    bool Used() const noexcept { return !LevelName.empty(); }
};

// Indexed [row][column].
using TLevelList = std::array<std::array<tsellevel, kLevelColumns>, kLevelRows>;

struct LevelPosition {
    std::int32_t Row = 0;
    std::int32_t Col = 0;

    bool operator==(const LevelPosition&) const = default;
};

constexpr std::int32_t LevelNumberOf(LevelPosition position) noexcept {
    return 10 * position.Row + position.Col + 1;
}

// True for a name ending in ".tvm", in any case.
bool IsLevelFileName(std::string_view name);
// The list's order: byte by byte with ASCII letters folded to upper case, so "mylevel.tvm" comes
// before "my_level.tvm". Names that differ only in case follow their raw bytes, so the order
// never depends on how the folder lists them.
bool LevelNameLess(std::string_view a, std::string_view b);

// The level file names among a folder's entry names, in list order, at most 100: the first ones
// of that order when there are more.
std::vector<std::string> PickLevelNames(std::span<const std::string> entryNames);
// The same for the entries of folder: files and folders, hidden ones too. Nothing when the folder
// cannot be read.
std::vector<std::string> ScanLevelFolder(const std::filesystem::path& folder);

// The square of entry [row][col]; both pages use the same five screen rows, and neighbouring
// squares share their border lines.
tsellevel EntrySquare(int row, int col);
// Every entry gets its square and the names fill the list row by row; entries beyond the names
// are emptied, so no name of an earlier scan stays behind.
void FillLevelList(TLevelList& list, std::span<const std::string> names);

struct PageRows {
    int First = 0;
    int Last = 0;
};
// Page 1 holds rows 0 to 4, page 2 rows 5 to 9.
PageRows PageRowsOf(int page);

// The used entry of rows first..last whose square holds the point. The first hit of a row wins
// within it, a later row overrides it: a border between columns goes to the left entry, a border
// between rows to the lower one.
std::optional<LevelPosition> LevelEntryAt(const TLevelList& list, PageRows rows, int x, int y);

// The entry after position, back to [0][0] after the last used entry or the list's end. A
// position outside the list, as a save file may give, counts as past its end.
LevelPosition NextLevelPosition(const TLevelList& list, LevelPosition position);

// The digits an entry shows: the first two characters of its number, so 100 shows as 1, 0.
std::vector<int> EntryNumberDigits(LevelPosition position);

}  // namespace velkaris::game
