/*
 * Wraps libjpeg decompression so that its fatal errors, which arrive as a longjmp out of the
 * library, become C++ exceptions. Each call builds a Decompressor and reads the header, refusing
 * pictures with too many pixels. Full decoding then asks for RGB output, reads every scanline into
 * a packed buffer and packs each pixel as 0x00RRGGBB.
 */
#include "assets/JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "assets/DibSharedImage.h"
#include "assets/Errors.h"

namespace velkaris::assets {

namespace {

// The decoder reports a fatal error by calling error_exit, which must not return. It jumps back
// into the guarded step that called the decoder; those steps hold nothing with a destructor, so
// the jump skips no clean-up.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info) {
    // The cast works because base is the first member, so the library's error pointer is also the
    // ErrorManager's address.
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings about damaged data are not shown; the decoder goes on with what it has.
void OnMessage(j_common_ptr) {}

class Decompressor {
public:
    Decompressor() {
        info_.err = jpeg_std_error(&error_.base);
        error_.base.error_exit = OnFatalError;
        error_.base.output_message = OnMessage;
        error_.message[0] = '\0';
    }
    ~Decompressor() {
        // Destroys only after jpeg_create_decompress has run; if creation itself failed, there is
        // nothing to free.
        if (created_) jpeg_destroy_decompress(&info_);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    void ReadHeader(std::span<const std::uint8_t> bytes) {
        if (!GuardedReadHeader(bytes.data(), bytes.size())) Fail();
        // The 64-bit product cannot overflow; for example, 70000 x 70000 is about 4.9e9, which
        // would wrap in 32 bits.
        if (static_cast<std::int64_t>(info_.image_width) * info_.image_height > TDIBSharedImage::kMaxPixels) {
            throw EOutOfMemory(std::string(kOutOfMemory));
        }
    }

    JpegSize Size() const { return {static_cast<int>(info_.image_width), static_cast<int>(info_.image_height)}; }

    // Three bytes per pixel, top row first.
    std::vector<std::uint8_t> ReadRgb() {
        const JpegSize size = Size();
        const std::size_t stride = static_cast<std::size_t>(size.width) * 3;
        std::vector<std::uint8_t> rgb(stride * static_cast<std::size_t>(size.height));
        if (!GuardedDecode(rgb.data(), stride, size.height)) Fail();
        return rgb;
    }

private:
    [[noreturn]] void Fail() const {
        throw EInvalidGraphic(std::string("JPEG image is not valid (") + error_.message + ")");
    }

    bool GuardedReadHeader(const std::uint8_t* data, std::size_t size) {
        // setjmp returns nonzero when OnFatalError jumps back, and that turns the failure into
        // false. The library calls stay inside this frame, so the jump lands while the setjmp
        // frame is still live.
        if (setjmp(error_.jump) != 0) return false;
        jpeg_create_decompress(&info_);
        created_ = true;
        jpeg_mem_src(&info_, data, static_cast<unsigned long>(size));
        jpeg_read_header(&info_, TRUE);
        return true;
    }

    bool GuardedDecode(std::uint8_t* out, std::size_t stride, int rows) {
        if (setjmp(error_.jump) != 0) return false;
        info_.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info_);
        // The buffer was sized from the header, so these checks make sure the decoder's output
        // fits it exactly before any row is written.
        if (info_.output_components != 3 || static_cast<int>(info_.output_height) != rows ||
            static_cast<std::size_t>(info_.output_width) * 3 != stride) {
            std::snprintf(error_.message, sizeof error_.message, "unexpected output layout");
            return false;
        }
        while (info_.output_scanline < info_.output_height) {
            // Each scanline is written straight into its place in the buffer, one row per call.
            JSAMPROW row = out + static_cast<std::size_t>(info_.output_scanline) * stride;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

    jpeg_decompress_struct info_{};
    ErrorManager error_{};
    bool created_ = false;
};

}  // namespace

JpegSize ReadJpegSize(std::span<const std::uint8_t> bytes) {
    Decompressor decompressor;
    decompressor.ReadHeader(bytes);
    return decompressor.Size();
}

RgbImage DecodeJpeg(std::span<const std::uint8_t> bytes) {
    Decompressor decompressor;
    decompressor.ReadHeader(bytes);
    const std::vector<std::uint8_t> rgb = decompressor.ReadRgb();
    RgbImage image;
    image.width = decompressor.Size().width;
    image.height = decompressor.Size().height;
    image.pixels.resize(rgb.size() / 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint8_t* p = rgb.data() + 3 * i;
        // Bytes come in R, G, B order, so red goes to bits 16 to 23 and blue to the low byte.
        image.pixels[i] = (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
    }
    return image;
}

}  // namespace velkaris::assets
