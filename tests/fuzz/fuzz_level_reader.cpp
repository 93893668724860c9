// Any bytes as a level file: the reader must neither crash nor allocate without bound, a loaded
// board must write back the bytes it was read from, and the hit test must cope with whatever
// diamonds the file stored.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "board/ByteImage.h"
#include "board/HitTest.h"
#include "board/LevelFile.h"

using namespace velkaris::board;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    SpanByteSource source(input);
    Board board;
    if (ReadLevel(source, board) != LevelReadResult::Loaded) {
        return 0;
    }

    const auto written = LevelFileBytes(board);
    const std::size_t compared = std::min(written.size(), input.size());
    for (std::size_t k = 0; k < compared; ++k) {
        const bool signatureTail = k >= 18 && k < kLevelSignatureSize;
        if (!signatureTail && written[k] != input[k]) {
            __builtin_trap();
        }
    }

    // Probe points taken from the input, so corners and points meet at extreme values too.
    for (std::size_t at = 0; at + 8 <= std::min<std::size_t>(input.size(), 64); at += 8) {
        const TPoint probe{LoadLittleEndian<std::int32_t>(input.subspan(at)),
                           LoadLittleEndian<std::int32_t>(input.subspan(at + 4))};
        (void)LastCellAt(board, probe);
        (void)LastCellAt(board, ToBoardPoint(board, probe.X, probe.Y));
    }
    return 0;
}
