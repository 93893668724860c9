#pragma once
// RIFF WAVE images of 16-bit PCM sounds.

#include <cstdint>
#include <vector>

namespace velkaris::sampledata {

inline constexpr int kSampleRate = 22050;

struct Pcm {
    int channels = 1;
    int sampleRate = kSampleRate;
    std::vector<std::int16_t> samples;  // interleaved when there are two channels
};

// "RIFF", size, "WAVE", a 16-byte "fmt " chunk and a "data" chunk.
std::vector<std::uint8_t> EncodeWave(const Pcm& pcm);

}  // namespace velkaris::sampledata
