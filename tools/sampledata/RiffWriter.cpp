/*
 * Builds a complete WAVE file image in memory from a Pcm: a RIFF header, a 16-byte PCM format
 * chunk, then every sample as a 16-bit word.
 */
#include "tools/sampledata/RiffWriter.h"

#include <string_view>

#include "assets/Stream.h"

namespace velkaris::sampledata {

std::vector<std::uint8_t> EncodeWave(const Pcm& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(pcm.channels * 2);
    assets::TMemoryStream out;
    auto fourCc = [&out](std::string_view id) { out.WriteBuffer(id.data(), id.size()); };
    fourCc("RIFF");
    // The size counts all bytes after this field: 4 for "WAVE", 8 + 16 for the format chunk, 8 for
    // the data header, then the samples, so 1000 mono samples give 36 + 2000 = 2036.
    out.WriteU32(4 + 8 + 16 + 8 + dataBytes);  // 16-bit samples: the data chunk is always even
    fourCc("WAVE");
    fourCc("fmt ");
    out.WriteU32(16);
    out.WriteU16(1);  // PCM
    out.WriteU16(static_cast<std::uint16_t>(pcm.channels));
    out.WriteU32(static_cast<std::uint32_t>(pcm.sampleRate));
    out.WriteU32(static_cast<std::uint32_t>(pcm.sampleRate) * blockAlign);
    out.WriteU16(blockAlign);
    out.WriteU16(16);
    fourCc("data");
    out.WriteU32(dataBytes);
    for (std::int16_t s : pcm.samples) {
        out.WriteU16(static_cast<std::uint16_t>(s));
    }
    return out.TakeBytes();
}

}  // namespace velkaris::sampledata
