#pragma once
// Writes image and sound archives: the resource header and the tagged component stream that
// the archive readers take apart, with picture items holding "TDIB" data and sound items
// holding RIFF WAVE data.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velkaris::sampledata {

struct PictureItem {
    std::string name;
    int patternWidth = 0;   // 0: the whole picture is one pattern
    int patternHeight = 0;
    std::vector<std::uint8_t> dibData;  // DibData, without the class name
    bool transparent = true;
    std::int32_t transparentColor = 0;
};

struct WaveItem {
    std::string name;
    bool looped = false;
    std::int32_t maxPlayingCount = 0;
    std::vector<std::uint8_t> waveData;  // RIFF WAVE image
};

// 256 RGBQUAD entries (blue, green, red, 0).
using ColourTable = std::array<std::uint8_t, 1024>;

// The 16 standard colours at 0..7 and 248..255 and a colour cube in between.
ColourTable StandardColourTable();

std::vector<std::uint8_t> EncodeImageArchive(const std::vector<PictureItem>& items, const ColourTable& colours);
std::vector<std::uint8_t> EncodeSoundArchive(const std::vector<WaveItem>& items);

}  // namespace velkaris::sampledata
