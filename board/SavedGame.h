#pragma once
// Saved games: a header text for the slot panel, the level's place and counters, the board size,
// then the board's record block. The game writes one per save slot and reads it back whole.
// Nothing in the file marks it as a saved game, so a file is taken only when its sizes are ones
// the game makes and it holds every record they call for.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/ByteSource.h"

namespace velkaris::board {

inline constexpr std::size_t kSaveHeaderCapacity = 100;
inline constexpr std::size_t kSaveHeaderSize = kSaveHeaderCapacity + 1;
// The header, seven 32-bit values, then the records.
inline constexpr std::size_t kSaveRecordsOffset = kSaveHeaderSize + 7 * 4;

struct SavedGame {
    std::string Header;
    std::int32_t LevelNumber = 0;
    std::int32_t ElapsedSeconds = 0;
    std::int32_t Steps = 0;
    std::int32_t LevelRow = 0;
    std::int32_t LevelCol = 0;
    // Reset at the saved size (view centred), then every shape and cell as the file holds it.
    board::Board Board;

    bool operator==(const SavedGame&) const = default;
};

// The length of a save file for a board of that size.
constexpr std::size_t SaveFileSize(std::int32_t width, std::int32_t height) noexcept
{
    return kSaveRecordsOffset + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                    (TCellShape::kByteSize + TLevelCell::kByteSize);
}

// The whole saved game, or nothing when the sizes are not a square of 5..15 or the bytes end
// before the last cell. Bytes after the last cell are not read.
std::optional<SavedGame> ReadSavedGame(ByteSource& source);
// Nothing also when the file cannot be opened.
std::optional<SavedGame> ReadSavedGame(const std::filesystem::path& path);

// The whole file: the header cut to 100 characters with zero bytes behind it, the values, the
// board's size and records.
std::vector<std::uint8_t> SavedGameBytes(const SavedGame& game);

// The header text shown for a slot: only characters the file holds, at most 100, however large
// its length byte. Empty when the file cannot be opened.
std::string ReadSaveHeader(ByteSource& source);
std::string ReadSaveHeader(const std::filesystem::path& path);

// "Level<n> DateTime:mm/dd/yyyy hh:mm:ss" for the given local time, cut to 100 characters.
std::string SaveHeaderText(std::int32_t levelNumber, const std::tm& localTime);
// The same for the local time now.
std::string SaveHeaderText(std::int32_t levelNumber);

}  // namespace velkaris::board
