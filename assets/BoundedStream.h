#pragma once
// A read-only window onto the next bytes of another stream, so that data framed by a length can
// be read in place without copying it out first, and nothing in it can claim more.

#include <cstdint>

#include "assets/Stream.h"

namespace velkaris::assets {

class TBoundedStream final : public TStream {
public:
    // The window starts at the stream's position and holds at most length bytes, fewer when the
    // stream ends first.
    TBoundedStream(TStream& stream, std::int64_t length);

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void*, std::size_t) override { return 0; }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Size() override { return size_; }

    // Puts the underlying stream right after the window.
    void SkipToEnd();

private:
    TStream& stream_;
    std::int64_t start_;
    std::int64_t size_;
    std::int64_t position_ = 0;
};

// The unsigned 32-bit length in front of framed data; EReadError "Stream read error" when it
// claims more than the stream holds, so that no length decides how much memory is taken.
std::uint32_t ReadFramedLength(TStream& stream);

}  // namespace velkaris::assets
