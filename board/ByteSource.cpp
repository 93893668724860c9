/*
 * Reads copy from the front of the held span and then drop what was copied, so each byte is handed
 * out once.
 */
#include "board/ByteSource.h"

#include <algorithm>

namespace velkaris::board {

std::size_t SpanByteSource::Read(std::span<std::uint8_t> buffer)
{
    const std::size_t count = std::min(buffer.size(), bytes_.size());
    std::copy_n(bytes_.begin(), count, buffer.begin());
    bytes_ = bytes_.subspan(count);
    return count;
}

}  // namespace velkaris::board
