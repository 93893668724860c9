// Any bytes as a save file: the reader must neither crash nor allocate without bound, it must
// take only square boards of 5..15 with every record present, a taken game must write back the
// bytes it was read from, and the slot header must come from the file's own bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "board/SavedGame.h"

using namespace velkaris::board;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);

    SpanByteSource headerSource(input);
    const std::string header = ReadSaveHeader(headerSource);
    const std::size_t held = size > 0 ? size - 1 : 0;
    if (header.size() > kSaveHeaderCapacity || header.size() > held ||
        !std::equal(header.begin(), header.end(), input.begin() + (size > 0),
                    [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; })) {
        __builtin_trap();
    }

    SpanByteSource source(input);
    const auto game = ReadSavedGame(source);
    if (!game) {
        return 0;
    }
    const auto& board = game->Board;
    if (!IsAcceptedGridSize(board.GridWidth, board.GridHeight) ||
        size < SaveFileSize(board.GridWidth, board.GridHeight) || game->Header != header) {
        __builtin_trap();
    }
    // The header field's bytes behind its text are not kept; everything after it is.
    const auto written = SavedGameBytes(*game);
    if (written.size() != SaveFileSize(board.GridWidth, board.GridHeight) ||
        !std::equal(written.begin() + kSaveHeaderSize, written.end(), input.begin() + kSaveHeaderSize)) {
        __builtin_trap();
    }
    return 0;
}
