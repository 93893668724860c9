/*
 * Builds the byte images of picture and wave collection archives. Each encoder opens a
 * ComponentWriter and calls BeginArchive, which writes the resource header and leaves a zero size
 * field. It then writes the root's properties through the writer as path, tag and payload.
 * EndArchive adds the closing tags and patches the size field. Every ListBegin is matched by an
 * End inside the single Collection, and the properties of each item come in a fixed order.
 */
#include "tools/sampledata/ArchiveWriter.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

#include "assets/Stream.h"
#include "assets/ValueTag.h"

namespace velkaris::sampledata {

using assets::TMemoryStream;
using assets::ValueTag;

namespace {

// Appends to one memory stream that it owns; each property is a short-string path, then a one-byte
// tag, then a payload whose shape the tag decides.
class ComponentWriter {
public:
    void Tag(ValueTag tag) { out_.WriteU8(static_cast<std::uint8_t>(tag)); }

    void ShortString(std::string_view text) {
        // One length byte caps the text at 255; longer text throws std::length_error quoting its
        // first 40 bytes, and nothing of it is written.
        if (text.size() > 255) {
            throw std::length_error("short string longer than 255 bytes: " + std::string(text.substr(0, 40)));
        }
        out_.WriteU8(static_cast<std::uint8_t>(text.size()));
        out_.WriteBuffer(text.data(), text.size());
    }

    // The smallest integer tag that holds the value, as the readers sign-extend all three.
    void Integer(std::string_view path, std::int32_t value) {
        ShortString(path);
        // Example: 100 takes Int8 and one byte, 200 or -129 take Int16 and two, 40000 takes Int32
        // and four.
        if (value >= -128 && value <= 127) {
            Tag(ValueTag::Int8);
            out_.WriteU8(static_cast<std::uint8_t>(static_cast<std::int8_t>(value)));
        } else if (value >= -32768 && value <= 32767) {
            Tag(ValueTag::Int16);
            out_.WriteU16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
        } else {
            Tag(ValueTag::Int32);
            out_.WriteI32(value);
        }
    }

    void Boolean(std::string_view path, bool value) {
        ShortString(path);
        // A boolean has no payload: the tag alone is the value.
        Tag(value ? ValueTag::True : ValueTag::False);
    }

    void String(std::string_view path, std::string_view value) {
        ShortString(path);
        Tag(ValueTag::String);
        ShortString(value);
    }

    void Binary(std::string_view path, const std::vector<std::uint8_t>& bytes) {
        ShortString(path);
        Tag(ValueTag::Binary);
        out_.WriteU32(static_cast<std::uint32_t>(bytes.size()));
        out_.WriteBuffer(bytes.data(), bytes.size());
    }

    TMemoryStream& Out() { return out_; }

private:
    TMemoryStream out_;
};

// Header, signature, root class and empty root name; the caller writes the root's properties.
std::int64_t BeginArchive(ComponentWriter& w, std::string_view rootClass) {
    TMemoryStream& out = w.Out();
    out.WriteU8(assets::kResourceHeaderMarker);
    out.WriteU16(assets::kResourceTypeComponent);
    // The resource name is the root class in upper case, ended by a zero byte.
    std::string resourceName(rootClass);
    for (char& c : resourceName) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    out.WriteBuffer(resourceName.data(), resourceName.size());
    out.WriteU8(0);
    out.WriteU16(0x1030);  // moveable, pure, discardable: what such resources carry; not examined
    // The size is not known yet, so a zero goes here and EndArchive writes the real count.
    const std::int64_t sizeField = out.Position();
    out.WriteU32(0);
    out.WriteBuffer(assets::kComponentSignature, sizeof assets::kComponentSignature);
    w.ShortString(rootClass);
    w.ShortString("");
    return sizeField;
}

std::vector<std::uint8_t> EndArchive(ComponentWriter& w, std::int64_t sizeField) {
    w.Tag(ValueTag::End);  // root properties
    w.Tag(ValueTag::End);  // no child objects
    TMemoryStream& out = w.Out();
    // Counts only the bytes after the four-byte size field: with the field at 40 and 140 bytes in
    // all, 96 is written.
    const auto size = static_cast<std::uint32_t>(out.Size() - sizeField - 4);
    out.SetPosition(sizeField);
    out.WriteU32(size);
    // The patch overwrites the placeholder, so nothing more may be written through w after this.
    return out.TakeBytes();
}

}  // namespace

ColourTable StandardColourTable() {
    ColourTable table{};
    auto set = [&](int index, int r, int g, int b) {
        table[static_cast<std::size_t>(index) * 4 + 0] = static_cast<std::uint8_t>(b);
        table[static_cast<std::size_t>(index) * 4 + 1] = static_cast<std::uint8_t>(g);
        table[static_cast<std::size_t>(index) * 4 + 2] = static_cast<std::uint8_t>(r);
    };
    const int low[8][3] = {{0, 0, 0},   {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                           {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192}};
    const int high[8][3] = {{128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 8; ++i) {
        set(i, low[i][0], low[i][1], low[i][2]);
        set(248 + i, high[i][0], high[i][1], high[i][2]);
    }
    // 6 × 6 × 6 = 216 entries fill 8..223 in steps of 51, so each channel runs 0, 51, ..., 255;
    // index 8 is black and 223 white.
    int index = 8;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                set(index++, r * 51, g * 51, b * 51);
            }
        }
    }
    for (; index < 248; ++index) {
        // The remaining 24 slots, 224..247, are a grey ramp: 8 at 224, 18 at 225, up to 238 at
        // 247.
        const int grey = (index - 224) * 10 + 8;
        set(index, grey, grey, grey);
    }
    return table;
}

std::vector<std::uint8_t> EncodeImageArchive(const std::vector<PictureItem>& items, const ColourTable& colours) {
    ComponentWriter w;
    const std::int64_t sizeField = BeginArchive(w, "TPictureCollectionComponent");
    w.Binary("List.ColorTable", std::vector<std::uint8_t>(colours.begin(), colours.end()));
    w.ShortString("List");
    w.Tag(ValueTag::Collection);
    for (const PictureItem& item : items) {
        w.Tag(ValueTag::ListBegin);
        // An empty name or empty picture data is left out rather than written empty; the other
        // properties appear for every item.
        if (!item.name.empty()) {
            w.String("Name", item.name);
        }
        w.Integer("PatternHeight", item.patternHeight);
        w.Integer("PatternWidth", item.patternWidth);
        if (!item.dibData.empty()) {
            std::vector<std::uint8_t> data;
            constexpr std::string_view kClass = "TDIB";
            // Picture.Data starts with the class name as a short string (length byte 4, then
            // TDIB), followed by the DIB bytes.
            data.push_back(static_cast<std::uint8_t>(kClass.size()));
            data.insert(data.end(), kClass.begin(), kClass.end());
            data.insert(data.end(), item.dibData.begin(), item.dibData.end());
            w.Binary("Picture.Data", data);
        }
        w.Boolean("SystemMemory", false);
        w.Boolean("Transparent", item.transparent);
        w.Integer("TransparentColor", item.transparentColor);
        w.Tag(ValueTag::End);
    }
    // Closes the List collection; EndArchive then closes the root's properties.
    w.Tag(ValueTag::End);
    return EndArchive(w, sizeField);
}

std::vector<std::uint8_t> EncodeSoundArchive(const std::vector<WaveItem>& items) {
    ComponentWriter w;
    const std::int64_t sizeField = BeginArchive(w, "TWaveCollectionComponent");
    w.ShortString("List");
    w.Tag(ValueTag::Collection);
    for (const WaveItem& item : items) {
        w.Tag(ValueTag::ListBegin);
        // Unlike pictures, every property is written for each sound, even an empty name or empty
        // wave.
        w.String("Name", item.name);
        w.Boolean("Looped", item.looped);
        w.Integer("MaxPlayingCount", item.maxPlayingCount);
        w.Binary("Wave.WAVE", item.waveData);
        w.Tag(ValueTag::End);
    }
    w.Tag(ValueTag::End);
    return EndArchive(w, sizeField);
}

}  // namespace velkaris::sampledata
