/*
 * Gives every stream exact-size reads and writes that throw on a short transfer, plus
 * little-endian integer helpers built on them. Three streams use these: a growable memory buffer,
 * a view over existing bytes and a file opened for reading. All three seek through SeekTarget,
 * which never yields a negative position, so reads past the end return fewer bytes.
 */
#include "assets/Stream.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

#include "assets/Errors.h"
#include "board/ByteImage.h"

namespace velkaris::assets {

namespace {

// Copies what lies between the position and the end, at most count bytes, and advances the
// position by that amount; a position at or past the end gives 0.
std::size_t CopyOut(std::span<const std::uint8_t> bytes, std::int64_t& position, void* buffer, std::size_t count) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (position >= size || count == 0) return 0;
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(size - position, static_cast<std::int64_t>(count)));
    std::memcpy(buffer, bytes.data() + position, n);
    position += static_cast<std::int64_t>(n);
    return n;
}

}  // namespace

std::int64_t SeekTarget(std::int64_t current, std::int64_t size, std::int64_t offset, SeekOrigin origin) noexcept {
    std::int64_t base = 0;
    switch (origin) {
        case SeekOrigin::Begin: base = 0; break;
        case SeekOrigin::Current: base = current; break;
        case SeekOrigin::End: base = size; break;
    }
    std::int64_t result = 0;
    // An overflowing sum saturates: to INT64_MAX for a positive offset, else to 0. A negative
    // result becomes 0, so seeking 20 back from 10 lands on 0. Positions past the end are kept.
    if (__builtin_add_overflow(base, offset, &result)) result = offset > 0 ? INT64_MAX : 0;
    return std::max<std::int64_t>(result, 0);
}

std::int64_t TStream::Remaining() {
    const std::int64_t position = Position();
    const std::int64_t size = Size();
    return position < size ? size - position : 0;
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
    // A zero count never calls Read, so it cannot fail.
    if (count != 0 && Read(buffer, count) != count) throw EReadError(std::string(kStreamReadError));
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
    if (count != 0 && Write(buffer, count) != count) throw EWriteError(std::string(kStreamWriteError));
}

std::uint8_t TStream::ReadU8() {
    std::uint8_t b = 0;
    ReadBuffer(&b, 1);
    return b;
}

namespace {

template <std::integral T>
T ReadLittleEndian(TStream& stream) {
    // ReadBuffer throws EReadError unless all sizeof(T) bytes arrive, so no partly filled value is
    // decoded.
    std::uint8_t bytes[sizeof(T)];
    stream.ReadBuffer(bytes, sizeof bytes);
    return board::LoadLittleEndian<T>(bytes);
}

template <std::integral T>
void WriteLittleEndian(TStream& stream, T value) {
    std::uint8_t bytes[sizeof(T)];
    board::StoreLittleEndian(bytes, value);
    stream.WriteBuffer(bytes, sizeof bytes);
}

}  // namespace

std::uint16_t TStream::ReadU16() { return ReadLittleEndian<std::uint16_t>(*this); }

std::uint32_t TStream::ReadU32() { return ReadLittleEndian<std::uint32_t>(*this); }

std::int32_t TStream::ReadI32() { return ReadLittleEndian<std::int32_t>(*this); }

void TStream::WriteU8(std::uint8_t value) { WriteBuffer(&value, 1); }

void TStream::WriteU16(std::uint16_t value) { WriteLittleEndian(*this, value); }

void TStream::WriteU32(std::uint32_t value) { WriteLittleEndian(*this, value); }

void TStream::WriteI32(std::int32_t value) { WriteLittleEndian(*this, value); }

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    return CopyOut(bytes_, position_, buffer, count);
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
    if (count == 0) return 0;
    // Writing past the end first grows the buffer to the new end; a position beyond the old size
    // leaves a gap that the resize fills.
    const auto end = static_cast<std::size_t>(position_) + count;
    if (end > bytes_.size()) bytes_.resize(end);
    std::memcpy(bytes_.data() + position_, buffer, count);
    position_ = static_cast<std::int64_t>(end);
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    position_ = SeekTarget(position_, Size(), offset, origin);
    return position_;
}

std::size_t TBytesViewStream::Read(void* buffer, std::size_t count) {
    return CopyOut(bytes_, position_, buffer, count);
}

std::int64_t TBytesViewStream::Seek(std::int64_t offset, SeekOrigin origin) {
    position_ = SeekTarget(position_, Size(), offset, origin);
    return position_;
}

TFileStream::TFileStream(const std::string& fileName) {
    struct stat info {};
    // Only a regular file is opened; anything else, or a failed open, throws EFOpenError.
    if (::stat(fileName.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        file_ = std::fopen(fileName.c_str(), "rb");
    }
    if (!file_) throw EFOpenError("Cannot open file " + fileName);
}

TFileStream::~TFileStream() {
    if (file_) std::fclose(file_);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    return count == 0 ? 0 : std::fread(buffer, 1, count, file_);
}

// Always writes nothing, so WriteBuffer on this stream throws EWriteError for any non-zero count.
std::size_t TFileStream::Write(const void*, std::size_t) { return 0; }

std::int64_t TFileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    // A position the file system cannot give is an error, not a number: a caller told it had
    // moved there would read at the old place.
    const std::int64_t current = ::ftello(file_);
    const auto fail = [] { throw EReadError(std::string(kStreamReadError)); };
    if (current < 0) fail();
    const std::int64_t target = SeekTarget(current, Size(), offset, origin);
    // The fseeko is skipped when the target equals the current position.
    if (target != current && ::fseeko(file_, static_cast<off_t>(target), SEEK_SET) != 0) fail();
    return target;
}

std::int64_t TFileStream::Size() {
    struct stat info {};
    // A failed fstat reports size 0, which SeekTarget then uses as the end.
    if (::fstat(::fileno(file_), &info) != 0) return 0;
    return static_cast<std::int64_t>(info.st_size);
}

}  // namespace velkaris::assets
