#pragma once
// Streams over wave data. TCustomWaveStream keeps a read position within the samples and clamps
// every read and seek to the data size; TCustomWaveStream2 adds an owned format block;
// TWaveStream finds the format and the samples of a RIFF WAVE image inside another stream.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/Stream.h"

namespace velkaris::assets {

// A block of exactly size bytes (none for 0 or less) that starts with the first bytes of old.
// EOutOfMemory "Out of memory" when the memory cannot be had.
std::vector<std::uint8_t> ResizedBlock(std::span<const std::uint8_t> old, std::int64_t size);

class TCustomWaveStream : public TStream {
public:
    // Reads and seeks are clamped to the samples: see ReadClamped and SeekClamped.
    std::size_t Read(void* buffer, std::size_t count) override { return ReadClamped(buffer, count); }
    // Goes through the raw write and advances the position by what it wrote.
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override { return SeekClamped(offset, origin); }
    // The data size, or 0 for a stream without limit (what a seek to the end answers).
    std::int64_t Size() override;

    // With a data size of 0 or more: the position is first lowered to the data size, then count
    // to what is left of the data. A negative data size means no limit. The position advances by
    // the number of bytes read, which is the result.
    std::size_t ReadClamped(void* buffer, std::size_t count);
    // The new position, raised to 0 if negative and lowered to the data size (when there is a
    // limit) if beyond it.
    std::int64_t SeekClamped(std::int64_t offset, SeekOrigin origin);

    virtual std::span<const std::uint8_t> Format() const = 0;
    virtual std::int64_t FormatSize() const { return 0; }
    // Number of sample bytes; -1 means no limit.
    virtual std::int64_t DataSize() const { return -1; }
    virtual void SetFormatSize(std::int64_t size) = 0;

protected:
    // The unclamped access to the samples at the current position.
    virtual std::size_t ReadWaveBytes(void*, std::size_t) { return 0; }
    virtual std::size_t WriteWaveBytes(const void*, std::size_t) { return 0; }
    std::int64_t WavePosition() const noexcept { return position_; }

private:
    std::int64_t position_ = 0;
};

class TCustomWaveStream2 : public TCustomWaveStream {
public:
    std::span<const std::uint8_t> Format() const override { return format_; }
    std::int64_t FormatSize() const override { return static_cast<std::int64_t>(format_.size()); }
    // The block becomes exactly size bytes (a negative size counts as 0, which frees it);
    // existing bytes are kept up to the smaller size. EOutOfMemory "Out of memory" when the
    // memory cannot be had.
    void SetFormatSize(std::int64_t size) override;

protected:
    std::span<std::uint8_t> FormatBytes() noexcept { return format_; }

private:
    std::vector<std::uint8_t> format_;
};

// A RIFF WAVE image that starts at the source's position when the stream is made. The source is
// not owned and must outlive the wave stream. Positions and chunk sizes are 64-bit and the chunk
// walk only ever moves forward, so no chunk size can make it loop.
class TWaveStream final : public TCustomWaveStream2 {
public:
    explicit TWaveStream(TStream& source);

    // Reads the 12-byte RIFF header ("Stream read error" when shorter; "Wave is invalid",
    // EWaveStreamError, unless it says RIFF ... WAVE), then walks the chunks: "fmt " fills the
    // format block, "data" marks where the samples are, anything else is passed over. A chunk's
    // body is followed directly by the next header; no fill byte is skipped after an odd size.
    // The walk ends at an identifier of four zero bytes or at the end of the source. A "fmt "
    // chunk longer than the bytes that follow fails with "Stream read error" before any memory
    // is taken for it. A second opening fails with "Stream has already been opened".
    void OpenForReading();

    // 0 before opening; then the size the "data" chunk states (0 without one).
    std::int64_t DataSize() const override;
    // The bytes the source holds from the first sample on, whatever the chunk states.
    std::int64_t AvailableDataBytes();

    bool Opened() const noexcept { return opened_; }
    bool ReadMode() const noexcept { return readMode_; }
    std::int64_t StartPosition() const noexcept { return startPosition_; }
    std::int64_t DataStart() const noexcept { return dataStart_; }
    std::int64_t ChunkDataSize() const noexcept { return chunkDataSize_; }

protected:
    // Before opening: EWaveStreamError "Stream not opend". Otherwise up to count bytes of the
    // source from DataStart + the read position.
    std::size_t ReadWaveBytes(void* buffer, std::size_t count) override;

private:
    void ReadFmtChunk(std::uint32_t size);
    void LocateDataChunk(std::uint32_t size);
    void SkipChunk(std::uint32_t size);

    TStream* source_;
    std::int64_t startPosition_;
    bool opened_ = false;
    bool readMode_ = false;
    std::int64_t dataStart_ = 0;
    std::int64_t chunkDataSize_ = 0;
};

}  // namespace velkaris::assets
