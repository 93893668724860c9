/*
 * Encodes 0xRRGGBB pixel buffers as PNG, through libpng's simplified memory writer, or as JPEG,
 * through libjpeg with a memory destination. Both then pass the bytes to WriteIfChanged. Both
 * unpack each row into three bytes per pixel with RgbRow, so the top byte of each pixel value is
 * ignored and no alpha is written.
 */
#include "tools/sampledata/ImageFiles.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "tools/sampledata/ChangedFile.h"

namespace velkaris::sampledata {

namespace {

struct MemoryFreer {
    // Releases the buffer that jpeg_mem_dest allocates, once its bytes have been written.
    void operator()(unsigned char* memory) const { std::free(memory); }
};

// Pixel (x, y) is at y * width + x. For example, 0x123456 becomes the bytes 0x12, 0x34, 0x56.
std::vector<std::uint8_t> RgbRow(const std::vector<std::uint32_t>& pixels, int width, int y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
        row[static_cast<std::size_t>(x) * 3 + 0] = static_cast<std::uint8_t>(p >> 16);
        row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
        row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(p);
    }
    return row;
}

}  // namespace

void WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const std::vector<std::uint8_t> row = RgbRow(pixels, width, y);
        rgb.insert(rgb.end(), row.begin(), row.end());
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> encoded;
    // The first call only measures; the second fills what the first measured.
    for (const bool measuring : {true, false}) {
        // A row stride of 0 lets libpng work out the stride from the width and the RGB format.
        if (png_image_write_to_memory(&image, measuring ? nullptr : encoded.data(), &size, 0, rgb.data(), 0,
                                      nullptr) == 0) {
            // The message lives inside image, so it is copied before png_image_free.
            const std::string reason = image.message;
            png_image_free(&image);
            throw std::runtime_error("cannot write " + path + ": " + reason);
        }
        // After the second pass size holds the bytes actually written, and the resize trims
        // encoded to them.
        encoded.resize(size);
    }
    WriteIfChanged(path, encoded);
}

void WriteJpeg(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
               int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the output buffer itself, and sets memory and size by the end of
    // compression.
    jpeg_mem_dest(&cinfo, &memory, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space and component count are set
    // before it is called.
    jpeg_set_defaults(&cinfo);
    // TRUE keeps the quantisation tables in the baseline 8-bit range.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < height; ++y) {
        std::vector<std::uint8_t> row = RgbRow(pixels, width, y);
        JSAMPROW rowPointer = row.data();
        // Each row vector lives for one iteration only, which is enough because each call takes
        // one scanline.
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Taking ownership only here, after destroy, frees the buffer even if WriteIfChanged throws.
    const std::unique_ptr<unsigned char, MemoryFreer> encoded(memory);
    WriteIfChanged(path, {encoded.get(), size});
}

}  // namespace velkaris::sampledata
