/*
 * Implements TDIB, a bitmap held in a shared TDIBSharedImage store. Each load builds a new store
 * and switches to it through AdoptImage, which also resets the requested pixel format to the
 * store's own. Empty bitmaps share one store, kept in a slot that is never destroyed; it is
 * created on first use and released by DestroyEmptyDibImage. Writing emits the info block and
 * pixel bits, with a 14-byte file header in front when a whole file image is wanted. Decoding to
 * RGB works on a decompressed copy when the store is compressed.
 */
#include "assets/Dib.h"

#include <utility>

#include "assets/DibPixels.h"
#include "assets/Errors.h"
#include "assets/Stream.h"

namespace velkaris::assets {

namespace {

// 'BM', the file size, the reserved field and the pixel offset: 2 + 4 + 4 + 4 bytes.
constexpr int kFileHeaderSize = 14;

// The slot itself is never destroyed. A program may hold its unit guard in a static made before
// the slot's first use; that guard's destructor then runs after every later static's, and must
// still find the slot alive. A store left in the slot at exit stays reachable, not leaked.
std::shared_ptr<TDIBSharedImage>& EmptyDibImageSlot() {
    // A union member is destroyed only if the union's destructor does so, and the empty destructor
    // leaves slot alive.
    union NeverDestroyed {
        NeverDestroyed() : slot() {}
        ~NeverDestroyed() {}
        std::shared_ptr<TDIBSharedImage> slot;
    };
    static NeverDestroyed holder;
    return holder.slot;
}

void WriteFileHeader(TStream& stream, const TDIBSharedImage& image) {
    const auto infoSize = static_cast<std::uint32_t>(image.InfoBlockSize());
    const auto dataSize = static_cast<std::uint32_t>(image.ImageSize());
    stream.WriteU8('B');
    stream.WriteU8('M');
    // Example: a 40-byte info block and 1000 bytes of pixels give a file size of 1054 and a pixel
    // offset of 54.
    stream.WriteU32(dataSize + infoSize + kFileHeaderSize);
    stream.WriteU32(0);  // reserved
    stream.WriteU32(infoSize + kFileHeaderSize);
}

}  // namespace

// Creates the shared empty store on the first call, and again after DestroyEmptyDibImage has
// cleared it.
std::shared_ptr<TDIBSharedImage> EmptyDibImage() {
    auto& slot = EmptyDibImageSlot();
    if (!slot) slot = TDIBSharedImage::ConstructEmpty();
    return slot;
}

void DestroyEmptyDibImage() noexcept { EmptyDibImageSlot().reset(); }

TDIB::TDIB() { AdoptImage(EmptyDibImage()); }

void TDIB::AdoptImage(std::shared_ptr<TDIBSharedImage> store) {
    // A null store, or the one already held, changes nothing, so requestedPixelFormat_ keeps
    // whatever value it has.
    if (!store || store == image_) return;
    image_ = std::move(store);
    requestedPixelFormat_ = image_->Format();
}

void TDIB::ReadPictureData(TStream& stream) {
    auto store = TDIBSharedImage::ConstructEmpty();
    // The current store's InMemory flag is passed on to the read of the new one.
    store->ReadDibData(stream, image_->InMemory());
    AdoptImage(std::move(store));
}

void TDIB::LoadFromStream(TStream& stream) {
    std::uint8_t signature[2];
    // An empty stream gives the shared empty image rather than an error.
    if (stream.Read(signature, 1) == 0) {
        AdoptImage(EmptyDibImage());
        return;
    }
    signature[1] = stream.ReadU8();
    stream.ReadU32();  // file size
    stream.ReadU32();  // reserved
    const std::uint32_t pixelOffset = stream.ReadU32();
    // The whole 14-byte header is read before the signature is checked, so a short stream fails on
    // reading rather than on the check.
    if (signature[0] != 'B' || signature[1] != 'M') throw EInvalidGraphic("Bitmap image is not valid");
    std::optional<std::int64_t> offsetInDib;
    // An offset below the header size is ignored and the data is read without one. Example: an
    // offset of 54 becomes 40 bytes from the start of the DIB data.
    if (pixelOffset >= kFileHeaderSize) offsetInDib = static_cast<std::int64_t>(pixelOffset) - kFileHeaderSize;

    auto store = TDIBSharedImage::ConstructEmpty();
    store->ReadDibData(stream, image_->InMemory(), offsetInDib);
    AdoptImage(std::move(store));
}

void TDIB::WriteToStream(TStream& stream) const {
    if (Empty()) return;
    WriteFileHeader(stream, *image_);
    WritePictureData(stream);
}

void TDIB::WritePictureData(TStream& stream) const {
    if (Empty()) return;
    stream.WriteBuffer(image_->InfoBlock().data(), image_->InfoBlock().size());
    stream.WriteBuffer(image_->Bits().data(), static_cast<std::size_t>(image_->ImageSize()));
}

RgbImage TDIB::ToRgbImage() const {
    RgbImageCollector image;
    DecodeRows(image);
    return std::move(image).Take();
}

void TDIB::DecodeRows(RgbRowSink& sink) const {
    // Compressed data is expanded into a temporary store first; the held image stays as it is.
    if (!image_->Compressed()) return DecodeDibRows(*image_, sink);
    TDIBSharedImage drawable;
    drawable.Decompress(*image_, false);
    DecodeDibRows(drawable, sink);
}

std::vector<std::uint32_t> TDIB::PaletteEntries() const {
    // Above 8 bits per pixel there is no colour table to report.
    if (BitCount() > 8) return {};
    return {image_->ColorTable().begin(), image_->ColorTable().end()};
}

void TDIB::MakeDrawable() {
    // Only a store marked as in memory is replaced, by an expanded copy adopted in its place.
    if (!image_->InMemory()) return;
    auto store = TDIBSharedImage::ConstructEmpty();
    store->Decompress(*image_, false);
    AdoptImage(std::move(store));
}

}  // namespace velkaris::assets
