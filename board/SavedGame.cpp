/*
 * Reads and writes saved games: a header field, seven 32-bit values (level number, seconds, steps,
 * level row, level column, grid width, grid height), then the board's record block. The reader
 * takes the fixed head, checks the size and reads exactly the records that size implies. Only then
 * does it build the board; a short file or a bad size returns nothing. SaveHeaderText builds the
 * header text, and ReadSaveHeader reads the header alone.
 */
#include "board/SavedGame.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "board/BoardRecords.h"
#include "board/FileAccess.h"
#include "board/ShortString.h"

namespace velkaris::board {

namespace {

using HeaderField = ShortString<kSaveHeaderCapacity>;

// Keeps reading until the buffer is full or the source has no more.
std::size_t ReadFully(ByteSource& source, std::span<std::uint8_t> buffer)
{
    std::size_t total = 0;
    while (total < buffer.size()) {
        // A source may hand back fewer bytes than asked, so the loop reads again from where it
        // stopped; zero ends the loop, and the caller compares the total.
        const std::size_t count = source.Read(buffer.subspan(total));
        if (count == 0) {
            break;
        }
        total += count;
    }
    return total;
}

}  // namespace

std::optional<SavedGame> ReadSavedGame(ByteSource& source)
{
    std::array<std::uint8_t, kSaveRecordsOffset> head{};
    if (ReadFully(source, head) != head.size()) {
        return std::nullopt;
    }
    // The seven values are read from the head already in memory, just after the header field.
    SpanByteSource values(std::span<const std::uint8_t>(head).subspan(kSaveHeaderSize));
    SavedGame game;
    game.LevelNumber = ReadInt32Over(values, 0);
    game.ElapsedSeconds = ReadInt32Over(values, 0);
    game.Steps = ReadInt32Over(values, 0);
    game.LevelRow = ReadInt32Over(values, 0);
    game.LevelCol = ReadInt32Over(values, 0);
    const std::int32_t width = ReadInt32Over(values, 0);
    const std::int32_t height = ReadInt32Over(values, 0);
    if (!IsAcceptedGridSize(width, height)) {
        return std::nullopt;
    }
    // The sizes are bounded now, so this stays within 24,300 bytes.
    std::vector<std::uint8_t> records(SaveFileSize(width, height) - kSaveRecordsOffset);
    if (ReadFully(source, records) != records.size()) {
        return std::nullopt;
    }

    HeaderField header;
    header.ReadFrom(std::span<const std::uint8_t>(head).first<kSaveHeaderSize>());
    game.Header = header.Text();
    game.Board.GridWidth = width;
    game.Board.GridHeight = height;
    // The size is set before the reset, so the board is rebuilt at the saved size before the
    // records fill it.
    game.Board.ResetBoard();
    SpanByteSource recordSource(records);
    ReadBoardRecords(recordSource, game.Board);
    return game;
}

std::optional<SavedGame> ReadSavedGame(const std::filesystem::path& path)
{
    auto file = ReadOnlyFile::Open(path);
    if (!file) {
        return std::nullopt;
    }
    return ReadSavedGame(*file);
}

std::vector<std::uint8_t> SavedGameBytes(const SavedGame& game)
{
    const HeaderField header(game.Header);
    std::vector<std::uint8_t> bytes(header.Bytes().begin(), header.Bytes().end());
    bytes.reserve(SaveFileSize(game.Board.GridWidth, game.Board.GridHeight));
    for (const std::int32_t value : {game.LevelNumber, game.ElapsedSeconds, game.Steps, game.LevelRow,
                                     game.LevelCol, game.Board.GridWidth, game.Board.GridHeight}) {
        AppendInt32(bytes, value);
    }
    AppendBoardRecords(bytes, game.Board);
    return bytes;
}

std::string ReadSaveHeader(ByteSource& source)
{
    std::array<std::uint8_t, kSaveHeaderSize> field{};
    const std::size_t count = ReadFully(source, field);
    if (count == 0) {
        return {};
    }
    // The length byte is capped by the capacity and by the bytes actually read. With 5 bytes read,
    // at most 4 characters come back, whatever the length byte says.
    const std::size_t length = std::min<std::size_t>({field[0], kSaveHeaderCapacity, count - 1});
    return std::string(reinterpret_cast<const char*>(field.data() + 1), length);
}

std::string ReadSaveHeader(const std::filesystem::path& path)
{
    auto file = ReadOnlyFile::Open(path);
    if (!file) {
        return {};
    }
    return ReadSaveHeader(*file);
}

std::string SaveHeaderText(std::int32_t levelNumber, const std::tm& localTime)
{
    std::array<char, 96> dateTime{};
    // The date is month, day, then a four-digit year, each zero-padded; tm_mon counts from 0 and
    // tm_year from 1900.
    std::snprintf(dateTime.data(), dateTime.size(), "%02d/%02d/%04d %02d:%02d:%02d", localTime.tm_mon + 1,
                  localTime.tm_mday, localTime.tm_year + 1900, localTime.tm_hour, localTime.tm_min,
                  localTime.tm_sec);
    std::string text = "Level" + std::to_string(levelNumber) + " DateTime:" + dateTime.data();
    // The text is cut to the capacity so it fits the header field when saved.
    text.resize(std::min(text.size(), kSaveHeaderCapacity));
    return text;
}

std::string SaveHeaderText(std::int32_t levelNumber)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return SaveHeaderText(levelNumber, local);
}

}  // namespace velkaris::board
