/*
 * Builds, fills and copies the image stores behind DIB pictures. ReadDibData parses a 12-byte core
 * or 40-byte info header, optional bit-field masks and the colour table, and checks every size and
 * format before Allocate makes the info block and pixel buffer. It then reads the pixel or
 * run-length bytes into that buffer. Allocate writes a fresh 40-byte info header, masks for 16 and
 * 32 bits, and PaletteCount colour entries, so the info block describes the store as held rather
 * than as the file had it. Decompress and CopyImage fill a new store from another, decoding RLE4
 * or RLE8 data into zeroed pixels.
 */
#include "assets/DibSharedImage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "assets/Errors.h"
#include "assets/Rle.h"
#include "assets/Stream.h"
#include "board/ByteImage.h"

namespace velkaris::assets {

namespace {

// Byte sizes of the info header, the core header and the three bit-field masks that follow an info
// header.
constexpr int kInfoHeaderSize = 40;
constexpr int kCoreHeaderSize = 12;
constexpr int kMasksSize = 12;

// Compression codes as stored at byte 16 of the info header.
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionRle8 = 1;
constexpr std::uint32_t kCompressionRle4 = 2;
constexpr std::uint32_t kCompressionBitFields = 3;

[[noreturn]] void ThrowInvalidDib() { throw EInvalidGraphic("DIB is invalid"); }
[[noreturn]] void ThrowReadError() { throw EReadError(std::string(kStreamReadError)); }

using board::LoadLittleEndian;
using board::StoreLittleEndian;

bool UsesMasks(int bitCount) { return bitCount == 16 || bitCount == 32; }

// The bit count and layout a store can hold.
void ValidateFormat(int bitCount, const PixelFormat& format) {
    const auto masksAre = [&](std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        return format.RedMask == red && format.GreenMask == green && format.BlueMask == blue;
    };
    switch (bitCount) {
        case 1: case 4: case 8: case 24: case 32:
            if (!masksAre(0xFF0000, 0x00FF00, 0x0000FF)) throw EInvalidGraphicOperation("PixelFormat in invalid");
            return;
        case 16:
            // The two 16-bit layouts are 5-5-5 and 5-6-5. Any other masks are rejected, as are
            // masks other than 8-8-8 at the other depths.
            if (!masksAre(0x7C00, 0x03E0, 0x001F) && !masksAre(0xF800, 0x07E0, 0x001F)) {
                throw EInvalidGraphicOperation("PixelFormat in invalid");
            }
            return;
        default:
            throw EInvalidGraphicOperation("Bitcount in invalid (" + std::to_string(bitCount) + ")");
    }
}

// Rows are padded to whole 32-bit words: a 3-pixel 24-bit row has 72 bits, (72 + 31) / 32 = 3
// words, so 12 bytes; a 5-pixel 1-bit row takes 4 bytes.
std::int64_t RowBytesOf(std::int64_t width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

// Size checks in 64 bits, before anything is allocated; the result is the pixel byte count.
std::int64_t CheckedImageSize(std::int64_t width, std::int64_t height, int bitCount) {
    if (width < 1 || height < 1) ThrowInvalidDib();
    // Compared by division: a row of 2^33 bytes times 2^31 rows does not fit 64 bits either.
    const std::int64_t rowBytes = RowBytesOf(width, bitCount);
    // Passing this keeps rowBytes * height at most INT32_MAX, so the sizes later held in int
    // fields cannot overflow.
    if (rowBytes > std::numeric_limits<std::int32_t>::max() / height) ThrowInvalidDib();
    // Both sizes are at most 2^31 here, so the product fits 64 bits. Too many pixels is reported
    // as out of memory, not as a bad DIB.
    if (width * height > TDIBSharedImage::kMaxPixels) throw EOutOfMemory(std::string(kOutOfMemory));
    return rowBytes * height;
}

// The fixed part of a DIB header, whichever of the two kinds was read.
struct DibHeader {
    bool core = false;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: top row first
    int bitCount = 0;
    std::uint32_t compression = kCompressionNone;
    std::uint32_t rleSize = 0;
    std::int32_t colorsUsed = 0;
};

// Reads what is there of the first count bytes; a stream may hand them over in pieces.
std::size_t ReadUpTo(TStream& stream, std::uint8_t* buffer, std::size_t count) {
    // Stops early only when a read returns 0 bytes, so the result is short of count only at the
    // end of the stream.
    std::size_t total = 0;
    while (total < count) {
        const std::size_t n = stream.Read(buffer + total, count - total);
        if (n == 0) break;
        total += n;
    }
    return total;
}

// Every field is read, the unused ones too, so a header cut anywhere fails alike.
DibHeader ReadHeader(TStream& stream, std::uint32_t headerSize) {
    DibHeader header;
    if (headerSize == kCoreHeaderSize) {
        header.core = true;
        header.width = stream.ReadU16();
        header.height = stream.ReadU16();
        stream.ReadU16();  // planes
        header.bitCount = stream.ReadU16();
    } else if (headerSize == kInfoHeaderSize) {
        header.width = stream.ReadI32();
        header.height = stream.ReadI32();
        stream.ReadU16();  // planes
        header.bitCount = stream.ReadU16();
        header.compression = stream.ReadU32();
        header.rleSize = stream.ReadU32();
        stream.ReadU32();  // horizontal resolution
        stream.ReadU32();  // vertical resolution
        header.colorsUsed = stream.ReadI32();
        stream.ReadU32();  // important colours
    } else {
        // Any header size other than 12 or 40 bytes is rejected.
        ThrowInvalidDib();
    }
    return header;
}

// Colour-table entries that follow the header: the colours used, or all that the bit count can
// address when that is 0, never more than 256.
int ColorEntryCount(const DibHeader& header) {
    // A negative count is reported as a read error rather than as an invalid DIB.
    if (header.colorsUsed < 0) ThrowReadError();
    int count = header.colorsUsed;
    // For example, 4 bits with 0 colours used give 16 entries, 24 bits with 0 give none, and 300
    // used is cut to 256.
    if (count == 0 && header.bitCount <= 8) count = 1 << header.bitCount;
    return std::min(count, 256);
}

// Four-byte entries go into the table as stored, reserved byte and all, so that the info block and
// every image written from it hold the file's own table; only three-byte entries are widened.
int ReadColorTable(TStream& stream, const DibHeader& header, DibColorTable& table) {
    const int count = ColorEntryCount(header);
    const std::size_t entrySize = header.core ? 3 : 4;
    std::uint8_t raw[256 * 4];
    stream.ReadBuffer(raw, static_cast<std::size_t>(count) * entrySize);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const std::span<const std::uint8_t> entry(raw + i * entrySize, entrySize);
        // Core entries are stored blue, green, red. Entries past count keep whatever the caller
        // put in the table.
        table[i] = header.core ? RgbToQuad(entry[2], entry[1], entry[0]) : LoadLittleEndian<RgbQuad>(entry);
    }
    return count;
}

}  // namespace

TDIBSharedImage::TDIBSharedImage() {
    // The grey table is stored and marked changed, but with PaletteCount 0 nothing goes into the
    // empty info block. imageSize_ stays 0, so the store is Empty.
    DibColorTable grey;
    FillGreyPalette(grey);
    SetColorTable(grey);
    pixelFormat_ = MakePixelFormat(8, 8, 8);
}

std::shared_ptr<TDIBSharedImage> TDIBSharedImage::ConstructEmpty() { return std::make_shared<TDIBSharedImage>(); }

std::uint32_t TDIBSharedImage::InfoCompression() const noexcept {
    // Reads the compression field at byte 16. An empty store has no info block and reports no
    // compression.
    return infoBlock_.size() >= kInfoHeaderSize ? LoadLittleEndian<std::uint32_t>(std::span(infoBlock_).subspan(16))
                                                : kCompressionNone;
}

const std::uint8_t* TDIBSharedImage::TopRow() const noexcept {
    if (Empty() || compressed_) return nullptr;
    // Pixel bytes are bottom row first, so the top row is the last one: with height 3 and 12-byte
    // rows it starts at byte 24.
    return bits_.get() + static_cast<std::size_t>(height_ - 1) * static_cast<std::size_t>(rowBytes_);
}

void TDIBSharedImage::SetImageSizeInInfoBlock(std::uint32_t size) {
    // Byte 20 of the header is the image size; the info block must already hold a header.
    StoreLittleEndian(std::span(infoBlock_).subspan(20), size);
}

void TDIBSharedImage::AllocatePixelMemory(std::size_t size, bool inMemory, bool zeroPixels) {
    try {
        // make_unique value-initialises and so gives zeroed bytes; make_unique_for_overwrite
        // leaves them indeterminate.
        bits_ = zeroPixels ? std::make_unique<std::uint8_t[]>(size) : std::make_unique_for_overwrite<std::uint8_t[]>(size);
        bitsSize_ = size;
    } catch (const std::bad_alloc&) {
        // Running out of memory for a drawable store is reported as a resource failure instead.
        if (inMemory) throw EOutOfMemory(std::string(kOutOfMemory));
        throw EOutOfResources("DIB cannot be made");
    }
}

void TDIBSharedImage::AllocateImage(int width, int height, int bitCount, const PixelFormat& format,
                                    const DibColorTable& colorTable, bool inMemory, bool compressed) {
    Allocate(width, height, bitCount, format, colorTable, inMemory, compressed, true);
}

void TDIBSharedImage::Allocate(int width, int height, int bitCount, const PixelFormat& format,
                               const DibColorTable& colorTable, bool inMemory, bool compressed, bool zeroPixels) {
    // Both checks come before any member changes, so an invalid format or size leaves the store as
    // it was.
    ValidateFormat(bitCount, format);
    const std::int64_t imageSize = CheckedImageSize(width, height, bitCount);

    bitCount_ = bitCount;
    height_ = height;
    width_ = width;
    rowBytes_ = static_cast<int>(RowBytesOf(width, bitCount));
    imageSize_ = static_cast<int>(imageSize);
    pixelFormat_ = format;
    // Only depths up to 8 bits carry colour entries in the info block: 2, 16 or 256.
    paletteCount_ = bitCount <= 8 ? 1 << bitCount : 0;

    std::uint32_t compression = kCompressionNone;
    // 16 and 32 bits always get bit fields, even in the default layouts. RLE is chosen only when
    // asked for, and only at 4 or 8 bits; otherwise there is no compression.
    if (UsesMasks(bitCount)) {
        compression = kCompressionBitFields;
    } else if (compressed && bitCount == 4) {
        compression = kCompressionRle4;
    } else if (compressed && bitCount == 8) {
        compression = kCompressionRle8;
    }
    colorTableOffset_ = kInfoHeaderSize + (UsesMasks(bitCount) ? kMasksSize : 0);
    // The header takes 40 bytes, then 12 mask bytes for 16 and 32 bits, then the colour table. An
    // 8-bit store gets 40 + 4 * 256 = 1064 bytes and a 16-bit one gets 52.
    infoBlock_.assign(static_cast<std::size_t>(colorTableOffset_ + 4 * paletteCount_), 0);
    const std::span<std::uint8_t> info(infoBlock_);
    StoreLittleEndian(info, static_cast<std::uint32_t>(kInfoHeaderSize));
    StoreLittleEndian(info.subspan(4), static_cast<std::int32_t>(width));
    StoreLittleEndian(info.subspan(8), static_cast<std::int32_t>(height));
    StoreLittleEndian(info.subspan(12), std::uint16_t{1});
    StoreLittleEndian(info.subspan(14), static_cast<std::uint16_t>(bitCount));
    StoreLittleEndian(info.subspan(16), compression);
    SetImageSizeInInfoBlock(static_cast<std::uint32_t>(imageSize_));
    if (UsesMasks(bitCount)) {
        StoreLittleEndian(info.subspan(40), format.RedMask);
        StoreLittleEndian(info.subspan(44), format.GreenMask);
        StoreLittleEndian(info.subspan(48), format.BlueMask);
    }

    colorTable_ = colorTable;
    StoreColorTableInInfoBlock();

    compressed_ = compression == kCompressionRle8 || compression == kCompressionRle4;
    inMemory_ = inMemory || compressed_;
    if (!compressed) AllocatePixelMemory(static_cast<std::size_t>(imageSize_), inMemory, zeroPixels);
}

void TDIBSharedImage::ReadDibData(TStream& stream, bool inMemory, std::optional<std::int64_t> pixelDataOffset) {
    const std::int64_t start = stream.Position();
    std::uint8_t sizeBytes[4];
    const std::size_t got = ReadUpTo(stream, sizeBytes, sizeof sizeBytes);
    // An exhausted stream is not an error and leaves the store empty; one to three bytes are an
    // error.
    if (got == 0) return;
    if (got < sizeof sizeBytes) ThrowInvalidDib();
    const DibHeader header = ReadHeader(stream, LoadLittleEndian<std::uint32_t>(sizeBytes));

    PixelFormat format;
    // Masks are read only for bit-field compression. Otherwise the layout follows the bit count:
    // 5-5-5 for 16 bits and 8-8-8 for the rest.
    if (header.compression == kCompressionBitFields) {
        const std::uint32_t red = stream.ReadU32();
        const std::uint32_t green = stream.ReadU32();
        const std::uint32_t blue = stream.ReadU32();
        format = PixelFormatFromMasks(red, green, blue);
    } else {
        format = header.bitCount == 16 ? MakePixelFormat(5, 5, 5) : MakePixelFormat(8, 8, 8);
    }

    DibColorTable table{};
    const int entriesRead = ReadColorTable(stream, header, table);

    // Everything that can be told from the header is checked before any pixel memory is had.
    ValidateFormat(header.bitCount, format);
    const bool rle = header.compression == kCompressionRle8 || header.compression == kCompressionRle4;
    if (header.compression > kCompressionBitFields) ThrowInvalidDib();
    if (header.compression == kCompressionRle8 && header.bitCount != 8) ThrowInvalidDib();
    if (header.compression == kCompressionRle4 && header.bitCount != 4) ThrowInvalidDib();
    // A negative height means the rows are stored top row first. The int64 holds the negation of
    // the smallest int32 without overflow.
    const std::int64_t height = header.height < 0 ? -header.height : header.height;
    const std::int64_t imageSize = CheckedImageSize(header.width, height, header.bitCount);
    // Run-length data must be non-empty and must fit in the int imageSize_.
    if (rle && (header.rleSize == 0 || header.rleSize > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))) {
        ThrowInvalidDib();
    }

    // The offset is only followed forward. One that points into the header or colour table is
    // ignored, and reading goes on from the current position.
    if (pixelDataOffset && start + *pixelDataOffset > stream.Position()) {
        stream.SetPosition(start + *pixelDataOffset);
    }
    const std::int64_t needed = rle ? static_cast<std::int64_t>(header.rleSize) : imageSize;
    // A short stream fails here, before any pixel memory is taken.
    if (stream.Remaining() < needed) ThrowReadError();

    // Every pixel byte is read below (or the read fails and the store is dropped).
    Allocate(static_cast<int>(header.width), static_cast<int>(height), header.bitCount, format, table, inMemory, rle,
             false);
    colorEntriesRead_ = entriesRead;

    if (rle) {
        // Allocate gave a compressed store no pixel bytes. The run-length byte count replaces the
        // pixel size in imageSize_ and in the info block, and those bytes always go in memory.
        imageSize_ = static_cast<int>(header.rleSize);
        SetImageSizeInInfoBlock(header.rleSize);
        AllocatePixelMemory(header.rleSize, true, false);
        stream.ReadBuffer(bits_.get(), bitsSize_);
    } else if (header.height > 0) {
        stream.ReadBuffer(bits_.get(), bitsSize_);
    } else {
        // Stored top row first: the first stored row becomes the picture's top row.
        for (int i = 0; i < height_; ++i) {
            // With height 3, stored row 0 lands at buffer row 2, the picture's top.
            const std::size_t row = static_cast<std::size_t>(height_ - 1 - i) * static_cast<std::size_t>(rowBytes_);
            stream.ReadBuffer(bits_.get() + row, static_cast<std::size_t>(rowBytes_));
        }
    }
}

void TDIBSharedImage::Decompress(const TDIBSharedImage& source, bool inMemory) {
    if (!source.Compressed()) {
        CopyImage(source, inMemory);
        return;
    }
    // The target is zeroed, so any pixel the decoder leaves unwritten reads as 0.
    AllocateImage(source.Width(), source.Height(), source.BitCount(), source.Format(), source.ColorTable(), inMemory,
                  false);
    const RleTarget target{Bits(), rowBytes_};
    // The mode comes from the source's info block, which Allocate set from the header's
    // compression.
    if (source.InfoCompression() == kCompressionRle8) {
        DecodeRle8(source.Bits(), target);
    } else if (source.InfoCompression() == kCompressionRle4) {
        DecodeRle4(source.Bits(), target);
    }
}

void TDIBSharedImage::CopyImage(const TDIBSharedImage& source, bool inMemory) {
    // An empty source only passes on the in-memory flag; this store stays empty.
    if (source.Empty()) {
        inMemory_ = inMemory;
        return;
    }
    AllocateImage(source.Width(), source.Height(), source.BitCount(), source.Format(), source.ColorTable(), inMemory,
                  false);
    // Both stores have the same size and bit count, so n is normally the whole image; the minimum
    // keeps the copy within both buffers.
    const std::size_t n = std::min(bitsSize_, source.Bits().size());
    if (n != 0) std::memcpy(bits_.get(), source.Bits().data(), n);
}

void TDIBSharedImage::SetColorTable(const DibColorTable& table) {
    colorTable_ = table;
    // The flag stays set until the device side calls AcknowledgePaletteChange.
    paletteChanged_ = true;
    StoreColorTableInInfoBlock();
}

void TDIBSharedImage::StoreColorTableInInfoBlock() {
    // Writes nothing for stores above 8 bits, or before Allocate, because PaletteCount is then 0.
    for (int i = 0; i < paletteCount_; ++i) {
        StoreLittleEndian(std::span(infoBlock_).subspan(static_cast<std::size_t>(colorTableOffset_ + 4 * i)),
                          colorTable_[static_cast<std::size_t>(i)]);
    }
}

}  // namespace velkaris::assets
