#include "tools/sampledata/RiffWriter.h"

#include "tools/sampledata/ByteWriter.h"

namespace velkaris::sampledata {

std::vector<std::uint8_t> EncodeWave(const Pcm& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(pcm.channels * 2);
    ByteWriter out;
    out.Text("RIFF");
    out.U32(4 + 8 + 16 + 8 + dataBytes);  // 16-bit samples: the data chunk is always even
    out.Text("WAVE");
    out.Text("fmt ");
    out.U32(16);
    out.U16(1);  // PCM
    out.U16(static_cast<std::uint16_t>(pcm.channels));
    out.U32(static_cast<std::uint32_t>(pcm.sampleRate));
    out.U32(static_cast<std::uint32_t>(pcm.sampleRate) * blockAlign);
    out.U16(blockAlign);
    out.U16(16);
    out.Text("data");
    out.U32(dataBytes);
    for (std::int16_t s : pcm.samples) {
        out.I16(s);
    }
    return out.Take();
}

}  // namespace velkaris::sampledata
