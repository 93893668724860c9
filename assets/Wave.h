#pragma once
// One sound: its wave format block and its sample bytes, read from the RIFF WAVE image that an
// archive stores under the defined property "WAVE".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "assets/Persistent.h"
#include "assets/WaveFormat.h"

namespace velkaris::assets {

class TStream;

class TWave : public TPersistent {
public:
    // The sample block grows and shrinks in whole blocks of this many bytes.
    static constexpr std::int64_t kDataBlockBytes = 8096;

    TWave() = default;

    std::string_view ClassName() const override { return "TWave"; }
    // Declares "WAVE", present for every wave, read by ReadStreamedData.
    void DefineStreamedProperties(TFiler& filer) override;

    // Exactly the body of the "fmt " chunk.
    std::span<const std::uint8_t> FormatBytes() const noexcept { return format_; }
    std::span<std::uint8_t> FormatBytes() noexcept { return format_; }
    // Exactly the body of the "data" chunk (DataSize bytes; the block behind it may be larger).
    std::span<const std::uint8_t> DataBytes() const noexcept { return {data_.data(), static_cast<std::size_t>(dataSize_)}; }
    std::span<std::uint8_t> DataBytes() noexcept { return {data_.data(), static_cast<std::size_t>(dataSize_)}; }
    std::int64_t FormatSize() const noexcept { return static_cast<std::int64_t>(format_.size()); }
    std::int64_t DataSize() const noexcept { return dataSize_; }
    // Bytes held for samples: DataSize rounded up to whole blocks of kDataBlockBytes.
    std::int64_t DataCapacity() const noexcept { return static_cast<std::int64_t>(data_.size()); }
    // The fixed fields of the format block, or nothing when it is shorter than them.
    std::optional<WaveFormat> Format() const noexcept { return WaveFormat::Parse(format_); }

    // Both resize to the new size (a negative size counts as 0, and 0 frees the block), keeping
    // the bytes up to the smaller size. The sample block is reallocated only when its number of
    // blocks changes. EOutOfMemory "Out of memory" when the memory cannot be had.
    void SetFormatSize(std::int64_t size);
    void SetDataSize(std::int64_t size);
    // Frees both blocks; both sizes become 0.
    void Clear() noexcept;

    // From another TWave: its format and samples. Any other source throws EConvertError
    // "Cannot assign a <source class> to a TWave".
    void CopyFrom(const TPersistent& source);

    // Replaces the format and the samples by those of the RIFF WAVE image at the stream's
    // position; a stream with nothing left gives an empty wave. Errors: "Stream read error"
    // (EReadError) for an image of 1 to 11 bytes or a chunk longer than the bytes that follow it,
    // "Wave is invalid" (EWaveStreamError) without RIFF ... WAVE. After an error the wave is
    // empty. No block is allocated larger than the image that states it.
    void ReadRiffData(TStream& stream);
    // The reader of "WAVE".
    void ReadStreamedData(TStream& stream) { ReadRiffData(stream); }

private:
    std::vector<std::uint8_t> format_;
    std::vector<std::uint8_t> data_;
    std::int64_t dataSize_ = 0;
};

}  // namespace velkaris::assets
