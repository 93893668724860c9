/*
 * Buffers reads from a TStream for the component reader. Small reads are served from a 4096-byte
 * buffer, which Refill reloads whenever position_ reaches end_; large block reads go around it.
 * Multi-byte integers are assembled little-endian from ReadBytes. Lengths taken from the file are
 * checked against Remaining before anything is allocated; Remaining adds the unread buffered bytes
 * to what the stream still holds. On destruction, the unread part of the buffer is returned to the
 * stream by seeking backwards.
 */
#include "assets/ArchiveInput.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <span>

#include "assets/Errors.h"
#include "board/ByteImage.h"

namespace velkaris::assets {

namespace {

// Every end-of-data case raises this one EReadError text, the same one the length checks use.
[[noreturn]] void ThrowReadError() { throw EReadError(std::string(kStreamReadError)); }

}  // namespace

ArchiveInput::~ArchiveInput() {
    // These bytes were loaded into the buffer but never handed out; seeking back over them puts
    // the stream just after the last consumed byte.
    const std::size_t unread = end_ - position_;
    if (unread == 0) return;
    try {
        stream_.Seek(-static_cast<std::int64_t>(unread), SeekOrigin::Current);
    } catch (...) {
        // A destructor cannot report; the stream stays where the last refill left it.
    }
}

void ArchiveInput::Refill() {
    position_ = 0;
    // A short read is accepted; end_ records how many buffer bytes are valid.
    end_ = stream_.Read(buffer_.data(), buffer_.size());
    // Zero bytes means the stream has ended, so the read fails instead of returning stale buffer
    // contents.
    if (end_ == 0) ThrowReadError();
}

std::uint8_t ArchiveInput::PeekU8() {
    if (position_ == end_) Refill();
    // PeekU8 leaves position_ where it is, so the next ReadU8 returns the same byte.
    return buffer_[position_];
}

std::uint8_t ArchiveInput::ReadU8() {
    if (position_ == end_) Refill();
    return buffer_[position_++];
}

// Copies from the buffer until it runs dry, then either refills it or reads the stream directly.
// Example: with 100 unread buffered bytes and count 5000, 100 bytes are copied first. The other
// 4900 come from one direct read, because 4900 >= 4096.
void ArchiveInput::ReadBytes(void* destination, std::size_t count) {
    auto* out = static_cast<std::uint8_t*>(destination);
    while (count > 0) {
        if (position_ == end_) {
            // Large blocks go straight from the stream; the buffer only serves small reads.
            if (count >= buffer_.size()) {
                const std::size_t got = stream_.Read(out, count);
                // A direct read that returns nothing means the stream has ended; a partial direct
                // read just loops for the rest.
                if (got == 0) ThrowReadError();
                out += got;
                count -= got;
                continue;
            }
            Refill();
        }
        const std::size_t n = std::min(count, end_ - position_);
        std::memcpy(out, buffer_.data() + position_, n);
        position_ += n;
        out += n;
        count -= n;
    }
}

std::uint16_t ArchiveInput::ReadU16() {
    std::uint8_t b[2];
    ReadBytes(b, sizeof b);
    return board::LoadLittleEndian<std::uint16_t>(b);
}

std::uint32_t ArchiveInput::ReadU32() {
    std::uint8_t b[4];
    ReadBytes(b, sizeof b);
    return board::LoadLittleEndian<std::uint32_t>(b);
}

std::uint64_t ArchiveInput::Remaining() {
    // Buffered unread bytes count as remaining, because they have already left the stream.
    return (end_ - position_) + static_cast<std::uint64_t>(stream_.Remaining());
}

void ArchiveInput::RequireRemaining(std::uint64_t count) {
    if (count > Remaining()) ThrowReadError();
}

std::string ArchiveInput::ReadShortString() {
    const std::size_t length = ReadU8();
    std::string text(length, '\0');
    ReadBytes(text.data(), length);
    return text;
}

void ArchiveInput::ReadFramed(std::uint64_t count, const std::function<void(TStream&)>& read) {
    RequireRemaining(count);
    const std::size_t buffered = end_ - position_;
    if (count <= buffered) {
        // If the whole block is already buffered, the view points into the buffer and nothing is
        // copied. position_ moves past the block before read runs, so the block counts as consumed
        // however much read takes.
        TBytesViewStream value{std::span<const std::uint8_t>(buffer_).subspan(position_, static_cast<std::size_t>(count))};
        position_ += static_cast<std::size_t>(count);
        if (read) read(value);
        return;
    }
    // Every byte of the block is overwritten by the read, so it is not cleared first.
    std::unique_ptr<std::uint8_t[]> block;
    try {
        // count has already passed RequireRemaining, so it cannot exceed the stream's data. An
        // allocation failure is reported as EStreamError rather than bad_alloc.
        block = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        throw EStreamError("Out of memory while expanding memory stream");
    }
    // ReadBytes drains whatever is buffered first, then takes the rest from the stream.
    ReadBytes(block.get(), static_cast<std::size_t>(count));
    TBytesViewStream value{std::span<const std::uint8_t>(block.get(), static_cast<std::size_t>(count))};
    if (read) read(value);
}

std::string ArchiveInput::ReadText(std::uint64_t count) {
    // The check comes first, so a length from the file cannot size the string beyond the data that
    // is left.
    RequireRemaining(count);
    std::string text(static_cast<std::size_t>(count), '\0');
    ReadBytes(text.data(), text.size());
    return text;
}

}  // namespace velkaris::assets
