/*
 * Checks the binary save format: a length byte and up to 100 header text bytes, seven 32-bit
 * values (level, seconds, steps, row, column, width, height) from offset 101, then a 32-byte shape
 * record for each cell from 129, then a 76-byte record for each cell. Files come either from a
 * SavedGame through SavedGameBytes or from ScrambledSave, which writes random records after the
 * fixed fields. They are read back from memory or from real files. The tests require byte-for-byte
 * round trips, refusal of truncated, non-square or out-of-range files, and header text limited to
 * the bytes the file holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "board/BoardRecords.h"
#include "board/SavedGame.h"

using namespace velkaris::board;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Decodes the four bytes at offset with the same reader the save code uses, so the test needs no
// byte-order rule of its own; offset must lie within bytes.
std::int32_t Int32At(const Bytes& bytes, std::size_t offset)
{
    SpanByteSource source(std::span<const std::uint8_t>(bytes).subspan(offset));
    return ReadInt32Over(source, 0);
}

// Overwrites four bytes in place with the encoding AppendInt32 produces; offset plus four must not
// pass the end of bytes.
void PutInt32At(Bytes& bytes, std::size_t offset, std::int32_t value)
{
    Bytes image;
    AppendInt32(image, value);
    std::copy(image.begin(), image.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// A save file whose header names a level and whose records are random bytes, so that whatever a
// reader or writer drops or moves shows.
Bytes ScrambledSave(std::int32_t width, std::int32_t height, unsigned seed = 3)
{
    // The header area is zero-filled first, so text shorter than the area leaves zero padding
    // behind it, as written saves have.
    Bytes bytes(kSaveHeaderSize, 0);
    const std::string text = "Level7 DateTime:01/02/2003 04:05:06";
    bytes[0] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    // Level 7, 321 seconds, 45 steps, row 0 and column 6, then the sizes; these land at 101 + 4n,
    // which puts width at 121 and height at 125.
    for (std::int32_t value : {7, 321, 45, 0, 6, width, height}) {
        AppendInt32(bytes, value);
    }
    std::mt19937 random(seed);
    // The records fill exactly the size a save of these dimensions has; for 10 by 10 that is
    // 10,929 − 129 = 10,800 random bytes. Sizes that are not positive get no records.
    const std::size_t records = SaveFileSize(width, height) - kSaveRecordsOffset;
    for (std::size_t k = 0; k < records && width > 0 && height > 0; ++k) {
        bytes.push_back(static_cast<std::uint8_t>(random()));
    }
    return bytes;
}

// Parses an in-memory image, so a test needs no file on disk.
std::optional<SavedGame> ReadBytes(const Bytes& bytes)
{
    SpanByteSource source(bytes);
    return ReadSavedGame(source);
}

std::string HeaderOf(const Bytes& bytes)
{
    SpanByteSource source(bytes);
    return ReadSaveHeader(source);
}

}  // namespace

TEST(SavedGame, FileHoldsItsFieldsAtTheirOffsets)
{
    struct Case {
        std::int32_t Size;
        std::size_t Length;
    };
    // The expected length is 129 + (32 + 76) × Size²; for Size 15 that is 129 + 108 × 225 =
    // 24,429.
    for (const Case& c : {Case{15, 24'429}, Case{10, 10'929}}) {
        SavedGame game;
        game.Header = "Level12 DateTime:03/15/2004 14:05:09";
        game.LevelNumber = 12;
        game.ElapsedSeconds = 3'601;
        game.Steps = 17;
        game.LevelRow = 1;
        game.LevelCol = 1;
        game.Board.GridWidth = game.Board.GridHeight = c.Size;
        game.Board.ResetBoard();
        game.Board.Cells[2][3].Kind.Assign(KindBall);
        game.Board.Cells[2][3].Marker = 34;

        const Bytes bytes = SavedGameBytes(game);
        ASSERT_EQ(bytes.size(), c.Length);
        EXPECT_EQ(bytes[0], game.Header.size());
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 1 + 36), game.Header);
        // Header text is zero-padded through byte 100, so a 36-character header leaves bytes 37 to
        // 100 zero.
        EXPECT_TRUE(std::all_of(bytes.begin() + 37, bytes.begin() + 101, [](auto b) { return b == 0; }));
        const std::int32_t values[] = {12, 3'601, 17, 1, 1, c.Size, c.Size};
        for (std::size_t n = 0; n < 7; ++n) {
            EXPECT_EQ(Int32At(bytes, 101 + 4 * n), values[n]) << n;
        }
        // Cell records start after all Size² shape records of 32 bytes each; the first shape's top
        // corner X opens the shape block.
        const std::size_t cells = 129 + 32 * static_cast<std::size_t>(c.Size * c.Size);
        EXPECT_EQ(Int32At(bytes, 129), game.Board.CellShapes[0][0].TopCorner.X);
        // Cells are stored row by row, so [2][3] is record 2 × Size + 3; for Size 15 it starts at
        // 129 + 7,200 + 76 × 33 = 9,837.
        const std::size_t cell23 = cells + 76 * static_cast<std::size_t>(2 * c.Size + 3);
        // A cell record opens with the kind as a length byte followed by its characters, and the
        // marker sits at offset 12.
        EXPECT_EQ(bytes[cell23], 1);
        EXPECT_EQ(bytes[cell23 + 1], '1');
        EXPECT_EQ(Int32At(bytes, cell23 + 12), 34);

        const auto read = ReadBytes(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, game) << c.Size;
    }
}

TEST(SavedGame, ReadingAndWritingBackKeepsEveryByte)
{
    for (std::int32_t size : {5, 10, 15}) {
        // Each size uses its own seed, so a different set of random records goes through each
        // round trip.
        const Bytes file = ScrambledSave(size, size, static_cast<unsigned>(size));
        const auto game = ReadBytes(file);
        ASSERT_TRUE(game) << size;
        EXPECT_EQ(game->Header, "Level7 DateTime:01/02/2003 04:05:06");
        EXPECT_EQ(game->LevelNumber, 7);
        EXPECT_EQ(game->ElapsedSeconds, 321);
        EXPECT_EQ(game->Steps, 45);
        EXPECT_EQ(game->LevelCol, 6);
        // Equality with the random input shows that no record byte is dropped, moved or rebuilt
        // differently on the way through SavedGame.
        EXPECT_EQ(SavedGameBytes(*game), file) << size;
    }
}

TEST(SavedGame, ReadBoardIsCentredAtItsOwnSize)
{
    Bytes file = ScrambledSave(10, 10);
    const auto game = ReadBytes(file);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Board.GridWidth, 10);
    // A 10-cell board is 92 × 10 + 1 = 921 pixels wide.
    EXPECT_EQ(game->Board.BoardPixelWidth, 921);
    // The offsets centre the 920 by 420 board in an 800 by 600 view: (920 − 800) / 2 = 60 across
    // and (420 − 600) / 2 = −90 down, which is negative because the board is shorter than the
    // view.
    EXPECT_EQ(game->Board.ViewOffsetX, (920 - 800) / 2);
    EXPECT_EQ(game->Board.ViewOffsetY, (420 - 600) / 2);
}

TEST(SavedGame, RefusesOddSizesAndShortFiles)
{
    // Starts from a valid 5 by 5 file and rewrites only the width and height at 121 and 125.
    const auto withSizes = [](std::int32_t width, std::int32_t height) {
        Bytes file = ScrambledSave(5, 5);
        PutInt32At(file, 121, width);
        PutInt32At(file, 125, height);
        return file;
    };
    const Bytes whole = ScrambledSave(12, 12);
    Bytes longer = whole;
    // Trailing bytes after the last cell are tolerated.
    longer.insert(longer.end(), 500, 0xAB);

    struct Case {
        const char* Name;
        Bytes File;
        bool Accepted;
    };
    // A 4 by 4 save needs fewer bytes than this 5 by 5 file holds, so its refusal comes from the
    // 5-to-15 size rule and not from the length check; the extreme values require that the size
    // arithmetic cannot wrap into a length the file satisfies.
    const Case cases[] = {
        {"whole", whole, true},
        {"bytes after the last cell", longer, true},
        {"one byte short", Bytes(whole.begin(), whole.end() - 1), false},
        {"no records", Bytes(whole.begin(), whole.begin() + 129), false},
        {"sizes cut", Bytes(whole.begin(), whole.begin() + 127), false},
        {"header only", Bytes(whole.begin(), whole.begin() + 101), false},
        {"empty", {}, false},
        {"not square", withSizes(5, 6), false},
        {"too small", withSizes(4, 4), false},
        {"too large", withSizes(16, 16), false},
        {"negative", withSizes(-5, -5), false},
        {"largest", withSizes(INT32_MAX, INT32_MAX), false},
        {"smallest", withSizes(INT32_MIN, INT32_MIN), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadBytes(c.File).has_value(), c.Accepted) << c.Name;
    }
}

TEST(SavedGame, FilesThatCannotBeOpenedAreNoGame)
{
    // A random folder name keeps separate runs from sharing files.
    const auto folder = std::filesystem::temp_directory_path() / ("velkaris-save-" + std::to_string(std::random_device{}()));
    // 3.sav is a directory, so the path exists but cannot be read as a file; 1.sav does not exist
    // at all.
    std::filesystem::create_directories(folder / "3.sav");
    EXPECT_FALSE(ReadSavedGame(folder / "1.sav"));
    EXPECT_FALSE(ReadSavedGame(folder / "3.sav"));
    // A file that cannot be opened yields an empty header rather than an error.
    EXPECT_EQ(ReadSaveHeader(folder / "1.sav"), "");
    EXPECT_EQ(ReadSaveHeader(folder / "3.sav"), "");

    const Bytes file = ScrambledSave(8, 8);
    std::ofstream(folder / "2.sav", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    const auto game = ReadSavedGame(folder / "2.sav");
    ASSERT_TRUE(game);
    EXPECT_EQ(SavedGameBytes(*game), file);
    EXPECT_EQ(ReadSaveHeader(folder / "2.sav"), "Level7 DateTime:01/02/2003 04:05:06");
    std::filesystem::remove_all(folder);
}

TEST(SavedGame, HeaderShowsOnlyBytesTheFileHolds)
{
    Bytes full(kSaveHeaderSize + 20, 'x');
    full[0] = 5;
    Bytes longLength = full;
    // 255 exceeds the 100-byte text area, so only 100 characters are taken.
    longLength[0] = 255;
    Bytes cut(full.begin(), full.begin() + 4);
    // The length byte claims 100 characters but only three follow it, so the header stops at the
    // end of the file.
    cut[0] = 100;

    struct Case {
        const char* Name;
        Bytes File;
        std::string Text;
    };
    const Case cases[] = {
        {"length byte", full, "xxxxx"},
        {"length above 100", longLength, std::string(100, 'x')},
        {"file shorter than its length", cut, "xxx"},
        {"length byte alone", Bytes{9}, ""},
        {"empty file", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeaderOf(c.File), c.Text) << c.Name;
    }
}

TEST(SavedGame, HeaderTextNamesLevelAndLocalTime)
{
    std::tm when{};
    when.tm_year = 2004 - 1900;
    // tm_mon counts from zero, so 2 prints as 03; every date and time field is zero-padded to two
    // digits.
    when.tm_mon = 2;
    when.tm_mday = 15;
    when.tm_hour = 14;
    when.tm_min = 5;
    when.tm_sec = 9;
    EXPECT_EQ(SaveHeaderText(12, when), "Level12 DateTime:03/15/2004 14:05:09");

    std::tm early{};
    early.tm_year = 2026 - 1900;
    early.tm_mday = 2;
    early.tm_hour = 3;
    // Negative levels print with their sign, and tm_mon 0 prints as January, 01.
    EXPECT_EQ(SaveHeaderText(-1, early), "Level-1 DateTime:01/02/2026 03:00:00");

    // Saved through a full round, a header comes back as it was made.
    SavedGame game;
    // The one-argument form takes no time from the caller, so only the prefix is checked below.
    game.Header = SaveHeaderText(INT32_MIN);
    game.Board.ResetBoard();
    const auto read = ReadBytes(SavedGameBytes(game));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Header, game.Header);
    // rfind at position 0 tests for a prefix; even the longest level number keeps the header well
    // inside the 100-byte text area.
    EXPECT_EQ(read->Header.rfind("Level-2147483648 DateTime:", 0), 0U);
}
