/*
 * Every integer here is written little-endian by PutU16 and PutU32. Riff lays the chunks one after
 * another, with PcmFormat supplying a "fmt " body, and ReadWave hands the finished image to
 * TWave::ReadRiffData through a view stream. For archives, each ItemWriter gathers one wave item's
 * property entries in call order. SoundArchive then wraps them in ListBegin/End inside the "List"
 * collection and puts a resource header in front, whose size field is the finished stream's
 * length.
 */
#pragma once
// Byte builders for wave tests: RIFF WAVE images chunk by chunk, a PCM format block, and a sound
// archive (resource header, component stream of wave items) for reading through the real
// archive reader.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Stream.h"
#include "assets/ValueTag.h"
#include "assets/Wave.h"

namespace wave_fixtures {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: 0x1234 is written as 0x34, 0x12.
inline void PutU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Four bytes from the lowest up: 0x01020304 is written as 04 03 02 01.
inline void PutU32(Bytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// The bytes count up from first and wrap through the uint8_t cast: Filled(3, 254) gives 254, 255,
// 0. Distinct neighbouring values let a test see where copied data was cut or shifted.
inline Bytes Filled(std::size_t count, std::uint8_t first = 1) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

// Only the id, the size field and the body are written; id is copied as given, so a test can write
// an id of the wrong length.
struct Chunk {
    std::string id;
    Bytes body;
    // The size written in the header; the body's length when absent.
    std::optional<std::uint32_t> statedSize = std::nullopt;
};

// No pad byte is added after an odd-length body, so each chunk starts right where the previous
// body ends. The riff and wave arguments let a test write a wrong form signature.
inline Bytes Riff(const std::vector<Chunk>& chunks, std::string_view riff = "RIFF", std::string_view wave = "WAVE") {
    Bytes out;
    PutText(out, riff);
    PutU32(out, 0);  // never examined
    PutText(out, wave);
    for (const Chunk& chunk : chunks) {
        PutText(out, chunk.id);
        PutU32(out, chunk.statedSize.value_or(static_cast<std::uint32_t>(chunk.body.size())));
        out.insert(out.end(), chunk.body.begin(), chunk.body.end());
    }
    return out;
}

inline Bytes PcmFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint16_t tag = 1) {
    Bytes out;
    // Bytes per sample frame come from integer division of bits by 8. Two channels of 16 bits give
    // 2 * 2 = 4, and a rate of 44100 then gives a byte rate of 176400.
    const auto blockAlign = static_cast<std::uint16_t>(channels * (bits / 8));
    PutU16(out, tag);
    PutU16(out, channels);
    PutU32(out, rate);
    // The byte rate is computed in 32 bits from the same blockAlign that is written after it.
    PutU32(out, rate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, bits);
    return out;
}

// Any exception that ReadRiffData throws reaches the test unchanged. The stream only views image
// for the length of this call.
inline velkaris::assets::TWave ReadWave(const Bytes& image) {
    velkaris::assets::TWave wave;
    velkaris::assets::TBytesViewStream stream(image);
    wave.ReadRiffData(stream);
    return wave;
}

// Copies the viewed bytes into an owned vector, so results can be compared with EXPECT_EQ against
// built images.
inline Bytes ToBytes(std::span<const std::uint8_t> span) { return Bytes(span.begin(), span.end()); }

// ---- sound archive ---------------------------------------------------------------------------

using velkaris::assets::ValueTag;

// Each public call appends one property entry, made of the path as a length-prefixed string, a tag
// byte and the value. The entries end up in the archive in the order the calls were made.
class ItemWriter {
public:
    ItemWriter& Name(std::string_view name) { Path("Name"); Tag(ValueTag::String); Short(name); return *this; }
    ItemWriter& Looped(bool looped) { Path("Looped"); Tag(looped ? ValueTag::True : ValueTag::False); return *this; }
    // The byte goes out unchanged after the Int8 tag, so a test can store a value such as 0xFF
    // that a sign-extending reader takes as -1.
    ItemWriter& MaxPlayingCountInt8(std::uint8_t raw) { Path("MaxPlayingCount"); Tag(ValueTag::Int8); bytes_.push_back(raw); return *this; }
    ItemWriter& MaxPlayingCount(std::int32_t count) {
        Path("MaxPlayingCount");
        Tag(ValueTag::Int32);
        PutU32(bytes_, static_cast<std::uint32_t>(count));
        return *this;
    }
    // The path is "Wave.WAVE", and the Binary value is a 32-bit length followed by the whole
    // image.
    ItemWriter& Wave(const Bytes& waveData) {
        Path("Wave.WAVE");
        Tag(ValueTag::Binary);
        PutU32(bytes_, static_cast<std::uint32_t>(waveData.size()));
        bytes_.insert(bytes_.end(), waveData.begin(), waveData.end());
        return *this;
    }
    ItemWriter& WaveNil() { Path("Wave"); Tag(ValueTag::Nil); return *this; }
    const Bytes& Entries() const { return bytes_; }

private:
    void Path(std::string_view path) { Short(path); }
    // The length is a single byte, so a path or name must be shorter than 256 characters.
    void Short(std::string_view text) {
        bytes_.push_back(static_cast<std::uint8_t>(text.size()));
        PutText(bytes_, text);
    }
    void Tag(ValueTag tag) { bytes_.push_back(static_cast<std::uint8_t>(tag)); }
    Bytes bytes_;
};

// A whole sound archive: header, "TPF0", root "TWaveCollectionComponent" and List holding the
// items in order.
inline Bytes SoundArchive(const std::vector<ItemWriter>& items) {
    // 24 is the length of "TWaveCollectionComponent", and the zero that follows is an empty root
    // name.
    Bytes stream;
    PutText(stream, "TPF0");
    stream.push_back(24);
    PutText(stream, "TWaveCollectionComponent");
    stream.push_back(0);  // root name
    // 4 is the length of "List", the collection property the items are stored under.
    stream.push_back(4);
    PutText(stream, "List");
    stream.push_back(static_cast<std::uint8_t>(ValueTag::Collection));
    for (const ItemWriter& item : items) {
        stream.push_back(static_cast<std::uint8_t>(ValueTag::ListBegin));
        stream.insert(stream.end(), item.Entries().begin(), item.Entries().end());
        stream.push_back(static_cast<std::uint8_t>(ValueTag::End));
    }
    stream.push_back(static_cast<std::uint8_t>(ValueTag::End));  // collection
    stream.push_back(static_cast<std::uint8_t>(ValueTag::End));  // root properties
    stream.push_back(static_cast<std::uint8_t>(ValueTag::End));  // children

    // The header's last field is stream.size(), so the stream has to be complete before this part
    // is written. "MAIN" is followed by its terminating zero byte, then the flags.
    Bytes archive;
    archive.push_back(velkaris::assets::kResourceHeaderMarker);
    PutU16(archive, velkaris::assets::kResourceTypeComponent);
    PutText(archive, "MAIN");
    archive.push_back(0);
    PutU16(archive, 0x1030);
    PutU32(archive, static_cast<std::uint32_t>(stream.size()));
    archive.insert(archive.end(), stream.begin(), stream.end());
    return archive;
}

}  // namespace wave_fixtures
