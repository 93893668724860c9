#include "assets/Wave.h"

#include <algorithm>
#include <limits>
#include <string>

#include "assets/Errors.h"
#include "assets/Stream.h"
#include "assets/WaveStream.h"

namespace velkaris::assets {

namespace {

std::int64_t BlocksFor(std::int64_t size) noexcept {
    return size / TWave::kDataBlockBytes + (size % TWave::kDataBlockBytes != 0 ? 1 : 0);
}

// The most whole blocks whose byte count fits in 64 bits; a size needing more can never be had.
constexpr std::int64_t kMostDataBlocks = std::numeric_limits<std::int64_t>::max() / TWave::kDataBlockBytes;

}  // namespace

void TWave::DefineStreamedProperties(TFiler& filer) {
    TPersistent::DefineStreamedProperties(filer);
    filer.DefineBinaryProperty("WAVE", [this](TStream& stream) { ReadStreamedData(stream); }, true);
}

void TWave::SetFormatSize(std::int64_t size) {
    size = std::max<std::int64_t>(size, 0);
    if (size != FormatSize()) format_ = ResizedBlock(format_, size);
}

void TWave::SetDataSize(std::int64_t size) {
    size = std::max<std::int64_t>(size, 0);
    const std::int64_t blocks = BlocksFor(size);
    if (blocks != BlocksFor(dataSize_)) {
        if (blocks > kMostDataBlocks) throw EOutOfMemory(std::string(kOutOfMemory));
        data_ = ResizedBlock(data_, blocks * kDataBlockBytes);
    }
    dataSize_ = size;
}

void TWave::Clear() noexcept {
    format_ = {};
    data_ = {};
    dataSize_ = 0;
}

void TWave::CopyFrom(const TPersistent& source) {
    const auto* wave = dynamic_cast<const TWave*>(&source);
    if (!wave) {
        throw EConvertError("Cannot assign a " + std::string(source.ClassName()) + " to a " + std::string(ClassName()));
    }
    if (wave == this) return;
    SetFormatSize(wave->FormatSize());
    std::ranges::copy(wave->FormatBytes(), format_.begin());
    SetDataSize(wave->DataSize());
    std::ranges::copy(wave->DataBytes(), data_.begin());
}

void TWave::ReadRiffData(TStream& stream) {
    Clear();
    if (stream.Remaining() == 0) return;
    try {
        TWaveStream riff(stream);
        riff.OpenForReading();

        SetFormatSize(riff.FormatSize());
        std::ranges::copy(riff.Format(), format_.begin());

        // A "data" chunk may state more than the image holds; that is found before the block is
        // sized, so a stated size never decides how much memory is taken.
        const std::int64_t dataSize = riff.DataSize();
        if (dataSize > riff.AvailableDataBytes()) throw EReadError(std::string(kStreamReadError));
        SetDataSize(dataSize);
        if (static_cast<std::int64_t>(riff.ReadClamped(data_.data(), static_cast<std::size_t>(dataSize))) != dataSize) {
            throw EReadError(std::string(kStreamReadError));
        }
    } catch (...) {
        Clear();
        throw;
    }
}

}  // namespace velkaris::assets
