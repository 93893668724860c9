/*
 * Builds paints and signed-distance shapes as closures that capture their parameters by value, so
 * they stay valid after the call that made them. Shapes combine through min and max. Every drawing
 * call goes through PaintArea, which samples each pixel centre in the clipped box, turns the
 * shape's distance into a 0..1 coverage and blends the paint's colour by that amount. Noise gives
 * a smoothed, seeded lattice value for texture.
 */
#include "tools/sampledata/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkaris::sampledata {

Paint Solid(Rgba colour) {
    return [colour](float, float) { return colour; };
}

Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom) {
    // The span is kept at least 1 so that y1 <= y0 never divides by zero. With y0 = 0 and y1 =
    // 100, the point y = 25 gives a mix of 0.25.
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / std::max(1.0f, y1 - y0)); };
}

Paint HorizontalGradient(float x0, Rgba left, float x1, Rgba right) {
    return [=](float x, float) { return Mix(left, right, (x - x0) / std::max(1.0f, x1 - x0)); };
}

Paint RadialGradient(float cx, float cy, float radius, Rgba inner, Rgba outer) {
    // The mix grows with distance from the centre and reaches 1 at exactly radius.
    return [=](float x, float y) { return Mix(inner, outer, std::hypot(x - cx, y - cy) / radius); };
}

Distance RoundRect(Box box, float radius) {
    return [=](float x, float y) {
        // The box shrunk by radius on each side: q is how far the point lies beyond that inner box
        // on each axis. For a box 0..20 by 0..10 with radius 2 and the point (25, 5): hx = 8, hy =
        // 3, qx = 7, qy = -3, outside = 7, and the result is 7 + 0 - 2 = 5.
        const float hx = box.Width() / 2 - radius;
        const float hy = box.Height() / 2 - radius;
        const float qx = std::fabs(x - box.CentreX()) - hx;
        const float qy = std::fabs(y - box.CentreY()) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Distance Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Distance Ellipse(float cx, float cy, float rx, float ry) {
    // Scaled-circle distance; exact enough for the gentle ellipses of the art.
    return [=](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        const float k = std::hypot(dx, dy);
        const float gx = dx / (rx * rx);
        const float gy = dy / (ry * ry);
        const float grad = std::hypot(gx, gy);
        // At the centre the gradient vanishes, so the depth there is taken as the smaller radius
        // instead of dividing by zero.
        if (grad < 1e-6f) {
            return -std::min(rx, ry);
        }
        return k * (k - 1.0f) / grad;
    };
}

Distance Polygon(std::vector<Point> points) {
    return [points = std::move(points)](float x, float y) {
        float best = std::numeric_limits<float>::max();
        bool inside = false;
        const std::size_t n = points.size();
        // j trails i and starts at the last vertex, so the last edge closes the loop. With no
        // points the loop never runs, and the result is the largest float, which covers nothing.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point a = points[j];
            const Point b = points[i];
            const float ex = b.x - a.x;
            const float ey = b.y - a.y;
            const float wx = x - a.x;
            const float wy = y - a.y;
            // t is the point's projection onto the edge, clamped to the segment. The floor on the
            // denominator keeps repeated points from dividing by zero.
            const float t = std::clamp((wx * ex + wy * ey) / std::max(1e-6f, ex * ex + ey * ey), 0.0f, 1.0f);
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // This half-open test counts a vertex lying on the ray only once and skips horizontal
            // edges, so ey is never zero below. An odd count of crossings to the right means the
            // point is inside.
            if ((a.y <= y) != (b.y <= y)) {
                const float cross = a.x + (y - a.y) * ex / ey;
                if (x < cross) {
                    inside = !inside;
                }
            }
        }
        return inside ? -best : best;
    };
}

Distance Segment(Point a, Point b, float halfWidth) {
    return [=](float x, float y) {
        const float ex = b.x - a.x;
        const float ey = b.y - a.y;
        const float wx = x - a.x;
        const float wy = y - a.y;
        const float t = std::clamp((wx * ex + wy * ey) / std::max(1e-6f, ex * ex + ey * ey), 0.0f, 1.0f);
        // The distance to the segment minus halfWidth gives a capsule with round ends.
        return std::hypot(wx - ex * t, wy - ey * t) - halfWidth;
    };
}

Distance Union(Distance a, Distance b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Distance Intersect(Distance a, Distance b) {
    // The max is exact outside the shape but only a bound inside it, which is enough for coverage
    // near the edge.
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Distance Grown(Distance shape, float by) {
    return [shape = std::move(shape), by](float x, float y) { return shape(x, y) - by; };
}

namespace {

template <typename Coverage>
void PaintArea(Image& image, const Box& bounds, const Paint& paint, Coverage coverage) {
    // floor and ceil take in pixels that the box only partly covers, and the results are clipped
    // to the image.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.top)));
    const int x1 = std::min(image.Width(), static_cast<int>(std::ceil(bounds.right)));
    const int y1 = std::min(image.Height(), static_cast<int>(std::ceil(bounds.bottom)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            const float cy = static_cast<float>(y) + 0.5f;
            const float c = coverage(cx, cy);
            // Pixels with no coverage are skipped, so everything outside the shape keeps its
            // colour.
            if (c > 0.0f) {
                image.Blend(x, y, paint(cx, cy), std::min(c, 1.0f));
            }
        }
    }
}

}  // namespace

void Fill(Image& image, const Box& bounds, const Distance& shape, const Paint& paint) {
    // The ramp is one pixel wide: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5 gives 0.
    PaintArea(image, bounds, paint, [&](float x, float y) { return std::clamp(0.5f - shape(x, y), 0.0f, 1.0f); });
}

void Stroke(Image& image, const Box& bounds, const Distance& shape, float width,
            const Paint& paint) {
    PaintArea(image, bounds, paint,
          [&](float x, float y) { return std::clamp(0.5f - (std::fabs(shape(x, y)) - width / 2), 0.0f, 1.0f); });
}

void Glow(Image& image, const Box& bounds, const Distance& shape, float radius, Rgba colour) {
    PaintArea(image, bounds, Solid(colour), [&](float x, float y) {
        const float d = shape(x, y);
        // Nothing is drawn inside the shape or at radius and beyond it.
        if (d <= 0.0f || d >= radius) {
            return 0.0f;
        }
        const float t = 1.0f - d / radius;
        // The falloff is quadratic: radius 8 and d = 2 give t = 0.75, so 0.5625.
        return t * t;
    });
}

void FillBox(Image& image, const Box& box, const Paint& paint) {
    PaintArea(image, box, paint, [](float, float) { return 1.0f; });
}

namespace {

float Hash(int x, int y, unsigned seed) {
    // The unsigned arithmetic wraps modulo 2^32, which is defined behaviour.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Only the low 24 bits are kept, so the result is in 0..1 inclusive.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

float Noise(float x, float y, unsigned seed) {
    // floor, not truncation, so negative coordinates fall into the cell below them.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    // This is the smoothstep 3f^2 - 2f^3, whose slope is flat at the lattice points: fx = 0.5
    // gives 0.5.
    const float sx = fx * fx * (3 - 2 * fx);
    const float sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(ix, iy, seed);
    const float b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed);
    const float d = Hash(ix + 1, iy + 1, seed);
    // Bilinear interpolation of the four corners, so the result stays between their values.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

}  // namespace velkaris::sampledata
