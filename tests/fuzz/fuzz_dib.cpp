// DIB data and bitmap file images from outside: whatever the bytes, reading either refuses them
// with one of the reader's errors or gives a picture that decodes within bounds and survives
// being written and read again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "assets/Dib.h"
#include "assets/Errors.h"
#include "assets/Stream.h"

using namespace velkaris::assets;

namespace {

// Larger pictures are valid but slow every run down; the reader's own bounds are tested by the
// header checks, which run for every input.
constexpr std::int64_t kMaxDecodedPixels = std::int64_t{1} << 20;

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        TDIB dib;
        TBytesViewStream stream(bytes);
        if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
            dib.LoadFromStream(stream);
        } else {
            dib.ReadPictureData(stream);
        }
        if (static_cast<std::int64_t>(dib.Width()) * dib.Height() > kMaxDecodedPixels) return 0;

        const RgbImage rgb = dib.ToRgbImage();
        Check(rgb.pixels.size() == static_cast<std::size_t>(rgb.width) * static_cast<std::size_t>(rgb.height));

        TMemoryStream written;
        dib.WriteToStream(written);
        written.SetPosition(0);
        TDIB again;
        again.LoadFromStream(written);
        Check(again.ToRgbImage().pixels == rgb.pixels);

        dib.MakeDrawable();
        Check(dib.ToRgbImage().pixels == rgb.pixels);
    } catch (const Exception&) {
        // Refused with the reader's message: the expected outcome for most inputs.
    }
    return 0;
}
