#include "assets/BoundedStream.h"

#include <algorithm>

namespace velkaris::assets {

TBoundedStream::TBoundedStream(TStream& stream, std::int64_t length)
    : stream_(stream), start_(stream.Position()), size_(std::clamp<std::int64_t>(length, 0, stream.Remaining())) {}

std::size_t TBoundedStream::Read(void* buffer, std::size_t count) {
    if (position_ >= size_ || count == 0) return 0;
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(size_ - position_, static_cast<std::int64_t>(count)));
    if (stream_.Position() != start_ + position_) stream_.SetPosition(start_ + position_);
    const std::size_t got = stream_.Read(buffer, n);
    position_ += static_cast<std::int64_t>(got);
    return got;
}

std::int64_t TBoundedStream::Seek(std::int64_t offset, SeekOrigin origin) {
    std::int64_t base = 0;
    switch (origin) {
        case SeekOrigin::Begin: base = 0; break;
        case SeekOrigin::Current: base = position_; break;
        case SeekOrigin::End: base = size_; break;
    }
    // Offsets come from the data; saturate rather than overflow, as the other streams do.
    std::int64_t target = 0;
    if (__builtin_add_overflow(base, offset, &target)) target = offset > 0 ? INT64_MAX : 0;
    position_ = std::max<std::int64_t>(target, 0);
    return position_;
}

void TBoundedStream::SkipToEnd() { stream_.SetPosition(start_ + size_); }

}  // namespace velkaris::assets
