#include "assets/Wave.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "assets/Errors.h"
#include "assets/Stream.h"
#include "assets/WaveStream.h"

namespace velkaris::assets {

namespace {

std::int64_t BlocksFor(std::int64_t size) noexcept { return (size + TWave::kDataBlockBytes - 1) / TWave::kDataBlockBytes; }

// A block of exactly size bytes holding the first bytes of old.
std::vector<std::uint8_t> Resized(const std::vector<std::uint8_t>& old, std::int64_t size) {
    try {
        std::vector<std::uint8_t> block(static_cast<std::size_t>(size));
        std::copy_n(old.begin(), std::min(block.size(), old.size()), block.begin());
        return block;
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory(std::string(kOutOfMemory));
    } catch (const std::length_error&) {
        throw EOutOfMemory(std::string(kOutOfMemory));
    }
}

}  // namespace

void TWave::DefineStreamedProperties(TFiler& filer) {
    TPersistent::DefineStreamedProperties(filer);
    filer.DefineBinaryProperty("WAVE", [this](TStream& stream) { ReadStreamedData(stream); }, true);
}

void TWave::SetFormatSize(std::int64_t size) {
    size = std::max<std::int64_t>(size, 0);
    if (size != FormatSize()) format_ = Resized(format_, size);
}

void TWave::SetDataSize(std::int64_t size) {
    size = std::max<std::int64_t>(size, 0);
    const std::int64_t blocks = BlocksFor(size);
    if (blocks != BlocksFor(dataSize_)) data_ = Resized(data_, blocks * kDataBlockBytes);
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
