// Feeds arbitrary bytes to the wave reader as the value of a "WAVE" property. Any input must end
// in a wave or in one of the reader's own errors, and never take more memory than it states
// honestly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "assets/Errors.h"
#include "assets/Stream.h"
#include "assets/Wave.h"
#include "assets/WaveStream.h"

using namespace velkaris::assets;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    TWave wave;
    try {
        TBytesViewStream stream(bytes);
        wave.ReadRiffData(stream);
        Check(wave.FormatSize() + wave.DataSize() <= static_cast<std::int64_t>(size));
        Check(wave.DataCapacity() % TWave::kDataBlockBytes == 0);
        Check(wave.DataCapacity() >= wave.DataSize() && wave.DataCapacity() - wave.DataSize() < TWave::kDataBlockBytes);
        if (const auto format = wave.Format()) (void)format->IsPlayablePcm();
    } catch (const Exception&) {
        Check(wave.FormatSize() == 0 && wave.DataSize() == 0);
    }

    // The wave stream's own clamping, driven by the input's first bytes.
    try {
        TBytesViewStream source(bytes);
        TWaveStream stream(source);
        stream.OpenForReading();
        std::uint8_t buffer[64];
        const std::int64_t offset = size > 0 ? static_cast<std::int8_t>(data[0]) : 0;
        for (const SeekOrigin origin : {SeekOrigin::Begin, SeekOrigin::Current, SeekOrigin::End}) {
            const std::int64_t position = stream.Seek(offset, origin);
            Check(position >= 0 && position <= stream.DataSize());
            const std::size_t read = stream.Read(buffer, sizeof buffer);
            Check(static_cast<std::int64_t>(read) <= stream.DataSize() - position);
        }
    } catch (const Exception&) {
    }
    return 0;
}
