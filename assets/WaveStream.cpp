/*
 * Walks a RIFF WAVE image in a source stream, keeping the format chunk's body in memory and
 * recording only where the data chunk lies. OpenForReading must come first; after it, each sample
 * read seeks the source to the data start plus the wave position.
 */
#include "assets/WaveStream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "assets/Errors.h"
#include "board/ByteImage.h"

namespace velkaris::assets {

namespace {

constexpr std::string_view kWaveInvalid = "Wave is invalid";
constexpr std::string_view kAlreadyOpened = "Stream has already been opened";
// Spelled this way on purpose: the text is fixed.
constexpr std::string_view kNotOpened = "Stream not opend";

constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

bool HasId(const std::uint8_t* bytes, const char (&id)[5]) noexcept { return std::memcmp(bytes, id, 4) == 0; }

[[noreturn]] void ThrowReadError() { throw EReadError(std::string(kStreamReadError)); }

}  // namespace

std::vector<std::uint8_t> ResizedBlock(std::span<const std::uint8_t> old, std::int64_t size) {
    try {
        // A negative size gives an empty block; bad_alloc and length_error below both become
        // EOutOfMemory.
        std::vector<std::uint8_t> block(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
        std::copy_n(old.begin(), std::min(block.size(), old.size()), block.begin());
        return block;
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory(std::string(kOutOfMemory));
    } catch (const std::length_error&) {
        throw EOutOfMemory(std::string(kOutOfMemory));
    }
}

std::size_t TCustomWaveStream::Write(const void* buffer, std::size_t count) {
    const std::size_t written = WriteWaveBytes(buffer, count);
    position_ += static_cast<std::int64_t>(written);
    return written;
}

std::int64_t TCustomWaveStream::Size() { return std::max<std::int64_t>(DataSize(), 0); }

std::size_t TCustomWaveStream::ReadClamped(void* buffer, std::size_t count) {
    const std::int64_t dataSize = DataSize();
    // A negative DataSize means there is no known end, so nothing is clamped. Example: with size
    // 100, position 40 and count 100, at most 60 bytes are read; a position of 120 is first pulled
    // back to 100 and reads nothing.
    if (dataSize >= 0) {
        position_ = std::min(position_, dataSize);
        count = static_cast<std::size_t>(std::min<std::uint64_t>(count, static_cast<std::uint64_t>(dataSize - position_)));
    }
    const std::size_t read = ReadWaveBytes(buffer, count);
    position_ += static_cast<std::int64_t>(read);
    return read;
}

std::int64_t TCustomWaveStream::SeekClamped(std::int64_t offset, SeekOrigin origin) {
    const std::int64_t dataSize = DataSize();
    std::int64_t target = SeekTarget(position_, dataSize, offset, origin);
    // Example: with 100 data bytes, a seek of 10 from End gives 110, which is kept at 100.
    if (dataSize >= 0) target = std::min(target, dataSize);
    position_ = target;
    return position_;
}

void TCustomWaveStream2::SetFormatSize(std::int64_t size) {
    // Comparing the clamped size lets a negative size on an empty block do nothing.
    if (std::max<std::int64_t>(size, 0) != FormatSize()) format_ = ResizedBlock(format_, size);
}

TWaveStream::TWaveStream(TStream& source) : source_(&source), startPosition_(source.Position()) {}

void TWaveStream::OpenForReading() {
    if (opened_) throw EWaveStreamError(std::string(kAlreadyOpened));
    // Set before anything is read, so a failed open still counts and a second call throws.
    opened_ = true;
    readMode_ = true;

    source_->SetPosition(startPosition_);
    std::uint8_t riff[kRiffHeaderBytes];
    source_->ReadBuffer(riff, sizeof riff);
    if (!HasId(riff, "RIFF") || !HasId(riff + 8, "WAVE")) throw EWaveStreamError(std::string(kWaveInvalid));

    // Every pass reads at least one byte or ends, so the walk is bounded by the source's size.
    for (;;) {
        // Zeroed on each pass, so a read that gets nothing leaves a zero id and ends the walk; so
        // does a read after a chunk skipped past the end.
        std::uint8_t header[kChunkHeaderBytes] = {};
        source_->Read(header, sizeof header);
        if (board::LoadLittleEndian<std::uint32_t>(header) == 0) break;
        const auto size = board::LoadLittleEndian<std::uint32_t>(std::span(header).subspan(4));
        // A later fmt or data chunk replaces what an earlier one recorded.
        if (HasId(header, "fmt ")) {
            ReadFmtChunk(size);
        } else if (HasId(header, "data")) {
            LocateDataChunk(size);
        } else {
            SkipChunk(size);
        }
    }
}

void TWaveStream::ReadFmtChunk(std::uint32_t size) {
    // Checked first so a stated size never decides how much memory is taken.
    if (static_cast<std::int64_t>(size) > source_->Remaining()) ThrowReadError();
    SetFormatSize(size);
    source_->ReadBuffer(FormatBytes().data(), size);
}

void TWaveStream::LocateDataChunk(std::uint32_t size) {
    chunkDataSize_ = size;
    dataStart_ = source_->Position();
    // Only the place and size are kept; the samples are read later through ReadWaveBytes.
    SkipChunk(size);
}

void TWaveStream::SkipChunk(std::uint32_t size) { source_->Seek(size, SeekOrigin::Current); }

std::int64_t TWaveStream::DataSize() const { return opened_ && readMode_ ? chunkDataSize_ : 0; }

std::int64_t TWaveStream::AvailableDataBytes() {
    const std::int64_t size = source_->Size();
    // Example: a 1000-byte source whose samples start at 44 gives 956.
    return dataStart_ < size ? size - dataStart_ : 0;
}

std::size_t TWaveStream::ReadWaveBytes(void* buffer, std::size_t count) {
    if (!opened_) throw EWaveStreamError(std::string(kNotOpened));
    // Because the source is set on each call, the chunk walk or other reads of the source in
    // between do not matter.
    source_->SetPosition(dataStart_ + WavePosition());
    return source_->Read(buffer, count);
}

}  // namespace velkaris::assets
