/*
 * Implements a read-only window over another stream. The window keeps its own position_ relative
 * to start_ and moves the underlying stream only when it is out of place. ReadFramedLength checks
 * a length prefix against the remaining data before any caller sizes anything from it.
 */
#include "assets/BoundedStream.h"

#include <algorithm>
#include <string>

#include "assets/Errors.h"

namespace velkaris::assets {

TBoundedStream::TBoundedStream(TStream& stream, std::int64_t length)
    : stream_(stream), start_(stream.Position()), size_(std::clamp<std::int64_t>(length, 0, stream.Remaining())) {}

std::size_t TBoundedStream::Read(void* buffer, std::size_t count) {
    if (position_ >= size_ || count == 0) return 0;
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(size_ - position_, static_cast<std::int64_t>(count)));
    // Seek changes only position_, so the underlying stream is moved here, and only when it is not
    // already in place.
    if (stream_.Position() != start_ + position_) stream_.SetPosition(start_ + position_);
    const std::size_t got = stream_.Read(buffer, n);
    position_ += static_cast<std::int64_t>(got);
    return got;
}

std::int64_t TBoundedStream::Seek(std::int64_t offset, SeekOrigin origin) {
    position_ = SeekTarget(position_, size_, offset, origin);
    return position_;
}

void TBoundedStream::SkipToEnd() { stream_.SetPosition(start_ + size_); }

std::uint32_t ReadFramedLength(TStream& stream) {
    const std::uint32_t length = stream.ReadU32();
    if (static_cast<std::int64_t>(length) > stream.Remaining()) throw EReadError(std::string(kStreamReadError));
    return length;
}

}  // namespace velkaris::assets
