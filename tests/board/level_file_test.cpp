/*
 * Tests reading and writing level files, whose image is a 51-byte signature, two little-endian
 * int32 sizes, then width × height records of TCellShape::kByteSize plus TLevelCell::kByteSize
 * bytes each. Tests go through byte vectors, using SpanByteSource and LevelFileBytes, and through
 * real files in a TempFolder, using ReadLevel and SaveLevel by path. Scrambled levels with random
 * record bytes show that reading and then writing keeps every byte except the signature tail,
 * which is written as zeros. Refused reads must leave the board untouched and never run the reset
 * callback. SaveLevel must report failures as std::errc codes, leave what was at the path in
 * place, and write through symbolic links.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardRecords.h"
#include "tests/board/BoardFixtures.h"
#include "board/HitTest.h"
#include "board/LevelFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

using namespace velkaris::board;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One length byte plus 17 text characters: the reader looks at nothing from here to the end of the
// signature.
constexpr std::size_t kSignatureTailBegin = 18;

using velkaris::testing::RunUnprivileged;
using velkaris::testing::TempFolder;

void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Starts from a zero-filled block of kLevelSignatureSize bytes. The length byte is passed
// separately from the text, so a wrong length can be paired with the right text.
Bytes Signature(std::string_view text = kLevelSignatureText, std::uint8_t length = 17)
{
    Bytes bytes(kLevelSignatureSize, 0);
    bytes[0] = length;
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    return bytes;
}

// A level of the given size whose records are random bytes and whose signature tail is garbage:
// whatever a reader or writer drops or moves shows in the bytes.
Bytes ScrambledLevel(std::int32_t width, std::int32_t height, unsigned seed = 7)
{
    // A fixed seed makes each call with the same arguments return the same bytes.
    std::mt19937 random(seed);
    Bytes bytes = Signature();
    // A random tail shows that the writer writes zeros there and does not copy what it read.
    std::generate(bytes.begin() + kSignatureTailBegin, bytes.end(), [&] { return static_cast<std::uint8_t>(random()); });
    AppendInt32(bytes, width);
    AppendInt32(bytes, height);
    // Each cell takes 108 bytes, so a 6 by 6 level has 36 × 108 = 3888 record bytes after its 59
    // header bytes.
    const auto records = static_cast<std::size_t>(width * height) * (TCellShape::kByteSize + TLevelCell::kByteSize);
    for (std::size_t k = 0; k < records; ++k) {
        bytes.push_back(static_cast<std::uint8_t>(random()));
    }
    return bytes;
}

// What LevelFileBytes is expected to produce for a board read from these bytes.
Bytes WithZeroSignatureTail(Bytes bytes)
{
    std::fill(bytes.begin() + kSignatureTailBegin, bytes.begin() + kLevelSignatureSize, 0);
    return bytes;
}

LevelReadResult ReadBytes(const Bytes& bytes, Board& board)
{
    SpanByteSource source(bytes);
    return ReadLevel(source, board);
}

}  // namespace

TEST(LevelFile, WrittenFileHasTheFixedHeaderAndLength)
{
    struct Case {
        std::int32_t Size;
        std::size_t Length;
    };
    // The lengths are 59 header bytes plus 108 per cell: 59 + 225 × 108 = 24,359 and 59 + 25 × 108
    // = 2,759.
    for (const Case& c : {Case{15, 24'359}, Case{5, 2'759}}) {
        const Bytes bytes = LevelFileBytes(ResetAt(c.Size));
        ASSERT_EQ(bytes.size(), c.Length);
        // The first 51 bytes are the length and text followed by a zero tail.
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 51), Signature());
        const auto size = static_cast<std::uint8_t>(c.Size);
        // Width and height follow the signature as little-endian int32, one byte each for these
        // sizes.
        EXPECT_EQ(Bytes(bytes.begin() + 51, bytes.begin() + 59), (Bytes{size, 0, 0, 0, size, 0, 0, 0}));
    }
}

TEST(LevelFile, ReadingAndWritingBackKeepsEveryByteButTheSignatureTail)
{
    for (std::int32_t size : {5, 11, 15}) {
        // Each size uses its own seed, so the record bytes differ between runs.
        const Bytes level = ScrambledLevel(size, size, static_cast<unsigned>(size));
        Board board;
        ASSERT_EQ(ReadBytes(level, board), LevelReadResult::Loaded);
        EXPECT_EQ(board.GridWidth, size);
        EXPECT_EQ(LevelFileBytes(board), WithZeroSignatureTail(level)) << size;
    }

    // The same through files, with bytes after the last record that the reader ignores.
    TempFolder folder;
    Bytes level = ScrambledLevel(6, 6);
    const Bytes expected = WithZeroSignatureTail(level);
    // The three extra bytes are not in the expected image, so the writer must not keep them.
    level.insert(level.end(), {1, 2, 3});
    WriteFile(folder / "in.tvm", level);
    // The board starts at size 15, so loading the 6 by 6 file must replace the size as well as the
    // records.
    Board board = ResetAt(15);
    ASSERT_EQ(ReadLevel(folder / "in.tvm", board), LevelReadResult::Loaded);
    ASSERT_TRUE(SaveLevel(folder / "out.tvm", board));
    EXPECT_EQ(ReadFile(folder / "out.tvm"), expected);
}

TEST(LevelFile, SignatureIsLengthAndTextOnly)
{
    const Bytes records = [] {
        Bytes level = ScrambledLevel(5, 5);
        return Bytes(level.begin() + 51, level.end());
    }();
    const auto withRecords = [&](Bytes head) {
        head.insert(head.end(), records.begin(), records.end());
        return head;
    };
    Bytes garbageTail = Signature();
    // 0xEE in every tail byte shows that the reader ignores them all.
    std::fill(garbageTail.begin() + kSignatureTailBegin, garbageTail.end(), 0xEE);

    struct Case {
        const char* Name;
        Bytes File;
        LevelReadResult Result;
    };
    // The last two cases show the signature needs its first 18 bytes: 17 are refused, while 18
    // load with no sizes or records at all.
    const Case cases[] = {
        {"garbage after the text", withRecords(garbageTail), LevelReadResult::Loaded},
        {"letter case", withRecords(Signature("tolvern velkaris2")), LevelReadResult::NotALevelFile},
        {"length 16", withRecords(Signature(kLevelSignatureText, 16)), LevelReadResult::NotALevelFile},
        {"length 18", withRecords(Signature(kLevelSignatureText, 18)), LevelReadResult::NotALevelFile},
        {"empty file", {}, LevelReadResult::NotALevelFile},
        {"signature cut", Bytes(garbageTail.begin(), garbageTail.begin() + 17), LevelReadResult::NotALevelFile},
        {"only the examined bytes", Bytes(garbageTail.begin(), garbageTail.begin() + 18), LevelReadResult::Loaded},
    };
    for (const Case& c : cases) {
        Board board = ResetAt(9);
        // A marked piece tells an untouched board apart from a freshly reset one.
        board.Cells[1][2].Piece = 4;
        const Board before = board;
        EXPECT_EQ(ReadBytes(c.File, board), c.Result) << c.Name;
        if (c.Result != LevelReadResult::Loaded) {
            EXPECT_EQ(board, before) << c.Name;
        }
    }
}

TEST(LevelFile, OnlySquareSizesFromFiveToFifteenAreRead)
{
    struct Case {
        std::int32_t Width, Height;
        bool Accepted;
    };
    const Case cases[] = {
        {5, 5, true},   {15, 15, true}, {4, 4, false},   {16, 16, false},        {5, 6, false},
        {0, 0, false},  {-5, -5, false}, {INT32_MAX, INT32_MAX, false}, {INT32_MIN, INT32_MIN, false},
    };
    for (const Case& c : cases) {
        Bytes level = Signature();
        AppendInt32(level, c.Width);
        AppendInt32(level, c.Height);
        Board board = ResetAt(9);
        const Board before = board;
        int resets = 0;
        SpanByteSource source(level);
        // The reset callback runs on the target board once the sizes are accepted, and not at all
        // on a refusal.
        const auto result = ReadLevel(source, board, [&resets](Board& target) {
            ++resets;
            EditorReset(target);
        });
        if (c.Accepted) {
            EXPECT_EQ(result, LevelReadResult::Loaded);
            EXPECT_EQ(resets, 1);
            // The file holds only sizes, so the board is as EditorReset left it for the new size.
            EXPECT_EQ(board.Cells.size(), static_cast<std::size_t>(c.Width));
            EXPECT_EQ(board.ViewOffsetX, -1);
        } else {
            EXPECT_EQ(result, LevelReadResult::NotALevelFile) << c.Width << " x " << c.Height;
            EXPECT_EQ(resets, 0);
            EXPECT_EQ(board, before);
        }
    }
}

// Every cut after the signature loads: the bytes the file holds land where a whole file would
// put them, and everything it does not reach is as the reset made it.
TEST(LevelFile, FileCutAfterTheSignatureLoadsWhatItHolds)
{
    const Bytes level = ScrambledLevel(6, 6);
    const Bytes resetImage = LevelFileBytes(ResetAt(6));
    // Cuts run from just after the sizes to one byte short of the whole file.
    for (std::size_t cut = 59; cut < level.size(); ++cut) {
        Bytes expected = resetImage;
        // Expected image: a reset 6 by 6 board with the bytes the cut file holds laid over its
        // start.
        std::copy(level.begin(), level.begin() + static_cast<std::ptrdiff_t>(cut), expected.begin());
        Board board;
        board.GridWidth = board.GridHeight = 6;
        ASSERT_EQ(ReadBytes(Bytes(level.begin(), level.begin() + static_cast<std::ptrdiff_t>(cut)), board),
                  LevelReadResult::Loaded);
        ASSERT_EQ(LevelFileBytes(board), WithZeroSignatureTail(expected)) << "cut at " << cut;
    }
}

TEST(LevelFile, MissingSizeBytesKeepTheBoardsCurrentOnes)
{
    Board board = ResetAt(10);
    board.Cells[0][0].Piece = 3;
    // With no size bytes the board keeps 10 by 10 but is still reset, so the marked piece is
    // cleared.
    EXPECT_EQ(ReadBytes(Signature(), board), LevelReadResult::Loaded);
    EXPECT_EQ(board, ResetAt(10));

    // One byte of the width replaces only the width's lowest byte: 12 x 10 is refused.
    Bytes level = Signature();
    // The single byte 12 replaces only the lowest byte of width 10, giving 12 by 10, which is not
    // square.
    level.push_back(12);
    EXPECT_EQ(ReadBytes(level, board), LevelReadResult::NotALevelFile);
    EXPECT_EQ(board.GridWidth, 10);

    level = Signature();
    AppendInt32(level, 12);
    // A whole width of 12 and one height byte that turns 10 into 12 give 12 by 12, which is
    // accepted.
    level.push_back(12);
    EXPECT_EQ(ReadBytes(level, board), LevelReadResult::Loaded);
    EXPECT_EQ(board, ResetAt(12));
}

TEST(LevelFile, StoredDiamondsWinOverComputedOnes)
{
    Board edited = ResetAt(5);
    // Moves [2][2]'s diamond far from where ResetAt computed it.
    edited.CellShapes[2][2] = TCellShape{{1000, 1000}, {900, 1050}, {1000, 1100}, {1100, 1050}};
    Board board;
    ASSERT_EQ(ReadBytes(LevelFileBytes(edited), board), LevelReadResult::Loaded);
    // The reader keeps the stored shapes and does not compute them again.
    EXPECT_EQ(board.CellShapes, edited.CellShapes);
    EXPECT_EQ(LastCellAt(board, {1000, 1050}), (CellIndex{2, 2}));
    EXPECT_EQ(LastCellAt(board, edited.CellShapes[2][3].TopCorner), std::nullopt);  // [2][2]'s own place
}

TEST(LevelFile, PathsThatAreNoReadableFileCannotBeOpened)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "level.tvm");
    // A missing file, a folder and /dev/null, which is a device rather than a regular file, must
    // all fail before any reset.
    for (const auto& path : {folder / "missing.tvm", folder / "level.tvm", std::filesystem::path("/dev/null")}) {
        Board board = ResetAt(7);
        const Board before = board;
        bool reset = false;
        EXPECT_EQ(ReadLevel(path, board, [&reset](Board&) { reset = true; }), LevelReadResult::CannotOpen) << path;
        EXPECT_FALSE(reset);
        EXPECT_EQ(board, before);
    }
}

TEST(SaveLevel, ReplacesTheTargetWholeAndLeavesNothingElse)
{
    TempFolder folder;
    const auto target = folder / "a.tvm";
    // An existing target of 30,000 bytes is longer than the new image, so the save must leave
    // nothing of it behind.
    WriteFile(target, Bytes(30'000, 0xAB));

    Board board = ResetAt(5);
    board.Cells[4][4].Kind.Assign("3");
    ASSERT_TRUE(SaveLevel(target, board));
    EXPECT_EQ(ReadFile(target), LevelFileBytes(board));
    // A single entry means no helper file is left in the folder.
    EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(SaveLevel, ReportsFailureWithItsReasonAndKeepsWhatWasThere)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "taken.tvm");
    WriteFile(folder / "plain", Bytes{1});
    // A named pipe in the target's place must be refused with operation_not_supported rather than
    // written to.
    ASSERT_EQ(::mkfifo((folder / "pipe.tvm").c_str(), 0666), 0);
    // Two links that name each other never resolve to a file.
    std::filesystem::create_symlink("loop-b.tvm", folder / "loop-a.tvm");
    std::filesystem::create_symlink("loop-a.tvm", folder / "loop-b.tvm");
    const Board board = ResetAt(5);

    struct Case {
        const char* Name;
        std::filesystem::path Path;
        std::errc Reason;
    };
    const Case cases[] = {
        {"missing folder", folder / "missing" / "a.tvm", std::errc::no_such_file_or_directory},
        {"file as folder", folder / "plain" / "a.tvm", std::errc::not_a_directory},
        {"folder in its place", folder / "taken.tvm", std::errc::is_a_directory},
        {"pipe in its place", folder / "pipe.tvm", std::errc::operation_not_supported},
        {"no file name", folder / "", std::errc::is_a_directory},
        {"links that never end", folder / "loop-a.tvm", std::errc::too_many_symbolic_link_levels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::error_code why;
        EXPECT_FALSE(SaveLevel(c.Path, board, why));
        EXPECT_EQ(why, std::make_error_code(c.Reason)) << why.message();
    }
    // Each failed save leaves the folder, the pipe and the links as they were.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.tvm"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe.tvm"));
    EXPECT_EQ(std::filesystem::read_symlink(folder / "loop-a.tvm"), "loop-b.tvm");

    // A file that may not be written keeps its bytes, even in a folder where anyone may write.
    std::filesystem::create_directory(folder / "open");
    // Anyone may write the folder, so the only thing that can refuse the save is the file's own
    // read-only mode.
    std::filesystem::permissions(folder / "open", std::filesystem::perms::all);
    WriteFile(folder / "open" / "locked.tvm", Bytes{7});
    std::filesystem::permissions(folder / "open" / "locked.tvm", std::filesystem::perms::owner_read |
                                                                     std::filesystem::perms::others_read);
    // RunUnprivileged runs the save and returns its outcome as text, which must name the
    // permission-denied reason.
    EXPECT_EQ(RunUnprivileged([&] {
                  std::error_code why;
                  const bool saved = SaveLevel(folder / "open" / "locked.tvm", board, why);
                  return std::string(saved ? "saved" : "refused") + ": " + why.message();
              }),
              "refused: " + std::make_error_code(std::errc::permission_denied).message());
    EXPECT_EQ(ReadFile(folder / "open" / "locked.tvm"), Bytes{7});
    std::filesystem::remove_all(folder / "open");
    // Five entries remain: taken.tvm, plain, pipe.tvm and the two looping links.
    EXPECT_EQ(folder.EntryCount(), 5u);
}

// A link stays a link and the path it names is written, as a plain write would do, whether a
// file is there yet or not, and also at the end of a chain of links.
TEST(SaveLevel, ThroughALinkWritesThePathItNames)
{
    struct Case {
        const char* Name;
        bool TargetExists;
        bool ThroughSecondLink;
    };
    const Case cases[] = {
        {"existing file", true, false},
        {"no file yet", false, false},
        {"no file yet, two links", false, true},
    };
    const Board board = ResetAt(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        std::filesystem::create_directories(folder / "shared");
        if (c.TargetExists) {
            WriteFile(folder / "shared" / "a.tvm", Bytes{1, 2, 3});
        }
        std::filesystem::create_symlink("shared/a.tvm", folder / "first");
        // a.tvm names either shared/a.tvm directly or the link first, which in turn names it.
        std::filesystem::create_symlink(c.ThroughSecondLink ? "first" : "shared/a.tvm", folder / "a.tvm");

        ASSERT_TRUE(SaveLevel(folder / "a.tvm", board));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "a.tvm"));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "first"));
        EXPECT_EQ(ReadFile(folder / "shared" / "a.tvm"), LevelFileBytes(board));
        // Three entries, shared, first and a.tvm, mean both links are kept and no helper file is
        // left.
        EXPECT_EQ(folder.EntryCount(), 3u);
    }

    // Links that never end in a path are refused and stay as they were.
    TempFolder folder;
    std::filesystem::create_symlink("b.tvm", folder / "a.tvm");
    std::filesystem::create_symlink("a.tvm", folder / "b.tvm");
    // The two links name each other, so the save finds no file to write.
    EXPECT_FALSE(SaveLevel(folder / "a.tvm", board));
    EXPECT_EQ(std::filesystem::read_symlink(folder / "a.tvm"), "b.tvm");
    EXPECT_EQ(folder.EntryCount(), 2u);
}
