#pragma once
// A picture being drawn: premultiplied RGBA in floating point, so that layers of soft edges,
// glows and shading combine without banding before the result is reduced to archive pixels.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velkaris::sampledata {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied by a

    static constexpr Rgba Opaque(float r, float g, float b) { return {r, g, b, 1.0f}; }
    // 0xRRGGBB, fully opaque.
    static constexpr Rgba Hex(std::uint32_t rgb) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
    }
    constexpr Rgba WithAlpha(float alpha) const { return {r * alpha, g * alpha, b * alpha, a * alpha}; }
};

// Straight (not premultiplied) mix of two opaque colours; t = 0 gives a.
Rgba Mix(const Rgba& a, const Rgba& b, float t);
// Scales the colour channels of an opaque colour (1 = unchanged), clamped to white.
Rgba Shade(const Rgba& c, float factor);
// a drawn over b.
Rgba Over(const Rgba& top, const Rgba& bottom);

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    bool Contains(int x, int y) const noexcept { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgba& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // Draws colour over the pixel with the given coverage (0..1); outside pixels are ignored.
    void Blend(int x, int y, const Rgba& colour, float coverage = 1.0f);
    // Draws source over this image with its top-left corner at (x, y).
    void Draw(const Image& source, int x, int y);
    // Copies a rectangle out of the image.
    Image Crop(int x, int y, int width, int height) const;
    // Box-filtered reduction to a smaller size, for previews.
    Image Scaled(int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace velkaris::sampledata
