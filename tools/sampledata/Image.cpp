/*
 * Implements the premultiplied colour arithmetic declared with Rgba and the pixel operations of
 * Image. Blend and Draw both composite through Over and skip pixels that fall outside the
 * destination. Crop and Scaled build new images that start fully transparent and fill only the
 * pixels they can take from the source.
 */
#include "tools/sampledata/Image.h"

#include <cmath>

namespace velkaris::sampledata {

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    // t is clamped first, so values outside 0..1 give a or b exactly.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(const Rgba& c, float factor) {
    // Each channel is capped at alpha, because a premultiplied channel above alpha has no valid
    // meaning. For an opaque colour the cap is 1.
    return {std::min(c.r * factor, c.a), std::min(c.g * factor, c.a), std::min(c.b * factor, c.a), c.a};
}

Rgba Over(const Rgba& top, const Rgba& bottom) {
    // Premultiplied source-over. For example, a top colour with alpha 0.25 lets 75 percent of the
    // bottom through.
    const float k = 1.0f - top.a;
    return {top.r + bottom.r * k, top.g + bottom.g * k, top.b + bottom.b * k, top.a + bottom.a * k};
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Image::Blend(int x, int y, const Rgba& colour, float coverage) {
    if (!Contains(x, y) || coverage <= 0.0f) {
        return;
    }
    // Coverage scales the whole premultiplied colour, alpha included. Full coverage skips the
    // multiply.
    At(x, y) = Over(coverage >= 1.0f ? colour : colour.WithAlpha(coverage), At(x, y));
}

void Image::Draw(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy) {
        for (int sx = 0; sx < source.Width(); ++sx) {
            const Rgba& s = source.At(sx, sy);
            // Fully transparent source pixels are skipped, and source pixels that land outside
            // this image are clipped.
            if (s.a > 0.0f && Contains(x + sx, y + sy)) {
                At(x + sx, y + sy) = Over(s, At(x + sx, y + sy));
            }
        }
    }
}

Image Image::Crop(int x, int y, int width, int height) const {
    Image out(width, height);
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            // Pixels of the rectangle outside the source stay transparent in the result.
            if (Contains(x + dx, y + dy)) {
                out.At(dx, dy) = At(x + dx, y + dy);
            }
        }
    }
    return out;
}

Image Image::Scaled(int width, int height) const {
    Image out(width, height);
    // An empty source gives a fully transparent image of the requested size.
    if (width_ == 0 || height_ == 0) {
        return out;
    }
    const double fx = static_cast<double>(width_) / width;
    const double fy = static_cast<double>(height_) / height;
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(y * fy);
        const int y1 = std::max(y0 + 1, static_cast<int>((y + 1) * fy));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(x * fx);
            // Each output pixel averages the source span [x0, x1). For 100 to 40 pixels fx is 2.5:
            // x = 1 covers source 2 to 4. The max keeps at least one source pixel when enlarging:
            // with fx 0.5, x = 1 still reads source 0.
            const int x1 = std::max(x0 + 1, static_cast<int>((x + 1) * fx));
            Rgba sum;
            int n = 0;
            // min guards against rounding that would push the span past the last source row or
            // column.
            for (int sy = y0; sy < std::min(y1, height_); ++sy) {
                for (int sx = x0; sx < std::min(x1, width_); ++sx) {
                    const Rgba& p = At(sx, sy);
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                    ++n;
                }
            }
            if (n > 0) {
                // Averaging premultiplied values keeps transparent pixels from darkening the
                // colour.
                out.At(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            }
        }
    }
    return out;
}

}  // namespace velkaris::sampledata
