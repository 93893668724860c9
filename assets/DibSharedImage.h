#pragma once
// The reference-counted image store behind a DIB: the bitmap info block, the 256-entry colour
// table, the pixel layout and the pixel bytes (or, for a compressed store, the run-length
// bytes). A store is made empty and filled once, right after it is made; a picture takes on
// another image by switching stores, never by refilling one.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "assets/PixelFormat.h"

namespace velkaris::assets {

class TStream;

class TDIBSharedImage {
public:
    // No picture is decoded beyond this many pixels: nothing could draw it, and a forged header
    // (a few bytes of run-length data can claim any size) must not make us allocate gigabytes.
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

    // An empty store: in memory, grey colour table, 8-8-8 layout.
    TDIBSharedImage();
    static std::shared_ptr<TDIBSharedImage> ConstructEmpty();

    // Validates the format and gives the store its size, info block and (unless compressed)
    // zeroed pixel bytes. A store that is not in memory is the drawable kind: the programs'
    // device side turns its pixels into surfaces.
    void AllocateImage(int width, int height, int bitCount, const PixelFormat& format,
                       const DibColorTable& colorTable, bool inMemory, bool compressed);

    // Fills the store from DIB data at the stream's position; no data at all leaves it empty.
    // pixelDataOffset, counted from where the DIB data starts, is where a bitmap file image says
    // its pixels begin; it is honoured when it lies beyond the colour table.
    void ReadDibData(TStream& stream, bool inMemory, std::optional<std::int64_t> pixelDataOffset = std::nullopt);

    // An uncompressed copy of source, run-length data decoded.
    void Decompress(const TDIBSharedImage& source, bool inMemory);
    // A copy of an uncompressed source.
    void CopyImage(const TDIBSharedImage& source, bool inMemory);

    void SetColorTable(const DibColorTable& table);
    // The device side calls this once it has made a palette from the current table.
    void AcknowledgePaletteChange() noexcept { paletteChanged_ = false; }

    bool Empty() const noexcept { return imageSize_ == 0; }
    int BitCount() const noexcept { return bitCount_; }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    int RowBytes() const noexcept { return rowBytes_; }
    // From one row to the next one down the picture.
    int RowStep() const noexcept { return -rowBytes_; }
    // Pixel bytes, or the run-length bytes of a compressed store; 0 for an empty store.
    int ImageSize() const noexcept { return imageSize_; }
    bool InMemory() const noexcept { return inMemory_; }
    bool Compressed() const noexcept { return compressed_; }
    bool PaletteChanged() const noexcept { return paletteChanged_; }
    // Colour entries in the info block: 2^BitCount up to 8 bits, else 0.
    int PaletteCount() const noexcept { return paletteCount_; }
    int ColorTableOffset() const noexcept { return colorTableOffset_; }
    // How many colour-table entries the data held (0 unless read).
    int ColorEntriesRead() const noexcept { return colorEntriesRead_; }
    const PixelFormat& Format() const noexcept { return pixelFormat_; }
    const DibColorTable& ColorTable() const noexcept { return colorTable_; }

    // The bitmap info block: header, masks for 16 and 32 bits, PaletteCount colour entries.
    std::span<const std::uint8_t> InfoBlock() const noexcept { return infoBlock_; }
    int InfoBlockSize() const noexcept { return static_cast<int>(infoBlock_.size()); }
    // Compression as written into the info block: 0, 1 (RLE8), 2 (RLE4) or 3 (bit fields).
    std::uint32_t InfoCompression() const noexcept;

    // Bottom row first; ImageSize bytes.
    std::span<const std::uint8_t> Bits() const noexcept { return {bits_.get(), bitsSize_}; }
    std::span<std::uint8_t> Bits() noexcept { return {bits_.get(), bitsSize_}; }
    // The picture's top row, or null for an empty or compressed store.
    const std::uint8_t* TopRow() const noexcept;

private:
    // zeroPixels false: the caller overwrites every byte before the store is used.
    void Allocate(int width, int height, int bitCount, const PixelFormat& format, const DibColorTable& colorTable,
                  bool inMemory, bool compressed, bool zeroPixels);
    void AllocatePixelMemory(std::size_t size, bool inMemory, bool zeroPixels);
    void SetImageSizeInInfoBlock(std::uint32_t size);
    // The first PaletteCount entries of the colour table into the info block (none while empty).
    void StoreColorTableInInfoBlock();

    int bitCount_ = 0;
    std::vector<std::uint8_t> infoBlock_;
    bool paletteChanged_ = false;
    DibColorTable colorTable_{};
    int colorTableOffset_ = 0;
    bool compressed_ = false;
    int height_ = 0;
    bool inMemory_ = true;
    int paletteCount_ = 0;
    std::unique_ptr<std::uint8_t[]> bits_;
    std::size_t bitsSize_ = 0;
    PixelFormat pixelFormat_;
    int imageSize_ = 0;
    int width_ = 0;
    int rowBytes_ = 0;
    int colorEntriesRead_ = 0;
};

}  // namespace velkaris::assets
