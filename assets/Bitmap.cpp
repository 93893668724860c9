#include "assets/Bitmap.h"

#include <algorithm>

#include "assets/BoundedStream.h"

namespace velkaris::assets {

void TBitmap::ReadPictureData(TStream& stream) {
    const std::uint32_t length = ReadFramedLength(stream);
    // Read in place; the file image's own length bounds what its header may claim.
    TBoundedStream fileImage(stream, length);
    dib_.LoadFromStream(fileImage);
    fileImage.SkipToEnd();
}

std::vector<std::uint32_t> TBitmap::PaletteEntries() const {
    const TDIBSharedImage& image = dib_.Image();
    if (image.Empty() || image.BitCount() > 8) return {};
    const int count = std::min(image.ColorEntriesRead(), image.PaletteCount());
    return {image.ColorTable().begin(), image.ColorTable().begin() + count};
}

}  // namespace velkaris::assets
