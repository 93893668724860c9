#pragma once
// Builds DIB data and bitmap file images byte by byte, so tests can state exactly what a reader
// is given, including what a well-behaved writer would never produce; and reads graphics from
// such bytes.

#include <cstdint>
#include <vector>

#include "assets/Stream.h"

namespace velkaris::assets::testing {

struct DibFields {
    std::uint32_t headerSize = 40;  // 12 writes a core header
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks{};  // written as they are, after the header
    // Entries read little-endian: blue, green, red, then the reserved byte, which a core header's
    // 3-byte entries leave out.
    std::vector<std::uint32_t> colors{};
    std::vector<std::uint8_t> pixels{};  // written as they are
};

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

inline std::vector<std::uint8_t> BuildDibData(const DibFields& fields) {
    std::vector<std::uint8_t> out;
    Put32(out, fields.headerSize);
    if (fields.headerSize == 12) {
        Put16(out, static_cast<std::uint32_t>(fields.width));
        Put16(out, static_cast<std::uint32_t>(fields.height));
        Put16(out, 1);
        Put16(out, fields.bitCount);
    } else {
        Put32(out, static_cast<std::uint32_t>(fields.width));
        Put32(out, static_cast<std::uint32_t>(fields.height));
        Put16(out, 1);
        Put16(out, fields.bitCount);
        Put32(out, fields.compression);
        Put32(out, fields.imageSize);
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, static_cast<std::uint32_t>(fields.colorsUsed));
        Put32(out, 0);
        for (std::size_t i = 40; i < fields.headerSize; ++i) out.push_back(0);
    }
    for (std::uint32_t mask : fields.masks) Put32(out, mask);
    for (std::uint32_t color : fields.colors) {
        out.push_back(static_cast<std::uint8_t>(color));
        out.push_back(static_cast<std::uint8_t>(color >> 8));
        out.push_back(static_cast<std::uint8_t>(color >> 16));
        if (fields.headerSize != 12) out.push_back(static_cast<std::uint8_t>(color >> 24));
    }
    out.insert(out.end(), fields.pixels.begin(), fields.pixels.end());
    return out;
}

// A 14-byte file header in front of the DIB data; the pixel offset defaults to right after the
// colour table. gap bytes of filler are put between colour table and pixels.
inline std::vector<std::uint8_t> BuildBitmapFile(DibFields fields, std::size_t gap = 0) {
    const std::vector<std::uint8_t> pixels = std::move(fields.pixels);
    fields.pixels.clear();
    std::vector<std::uint8_t> dib = BuildDibData(fields);
    dib.insert(dib.end(), gap, 0xEE);
    const auto offset = static_cast<std::uint32_t>(14 + dib.size());
    dib.insert(dib.end(), pixels.begin(), pixels.end());
    std::vector<std::uint8_t> out{'B', 'M'};
    Put32(out, static_cast<std::uint32_t>(14 + dib.size()));
    Put32(out, 0);
    Put32(out, offset);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

// Picture data of a class whose data is a 32-bit length and then the bytes.
inline std::vector<std::uint8_t> WithLength(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> out;
    out.reserve(4 + bytes.size());
    Put32(out, static_cast<std::uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// A graphic read from the picture data of its class.
template <typename Graphic>
Graphic ReadGraphic(const std::vector<std::uint8_t>& pictureData) {
    TBytesViewStream stream(pictureData);
    Graphic graphic;
    graphic.ReadPictureData(stream);
    return graphic;
}

// A graphic of a class whose picture data is the bytes behind their length.
template <typename Graphic>
Graphic ReadFramedGraphic(const std::vector<std::uint8_t>& bytes) {
    return ReadGraphic<Graphic>(WithLength(bytes));
}

inline std::vector<std::uint32_t> GreyColors(int count) {
    std::vector<std::uint32_t> colors;
    for (int i = 0; i < count; ++i) {
        const auto v = static_cast<std::uint32_t>(i & 0xFF);
        colors.push_back(v | (v << 8) | (v << 16));
    }
    return colors;
}

}  // namespace velkaris::assets::testing
