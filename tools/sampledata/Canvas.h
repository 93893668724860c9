#pragma once
// Anti-aliased shape drawing from signed distances: a shape says how far a point lies outside
// it (negative inside), a paint says what colour the shape has there. Every shape, glow and
// outline of the art is built from these few operations.

#include <functional>
#include <vector>

#include "tools/sampledata/Image.h"

namespace velkaris::sampledata {

struct Point {
    float x = 0, y = 0;
};

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    float CentreX() const { return (left + right) / 2; }
    float CentreY() const { return (top + bottom) / 2; }
    Box Inset(float d) const { return {left + d, top + d, right - d, bottom - d}; }
};

using Distance = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

Paint Solid(Rgba colour);
// From top at y0 to bottom at y1, clamped outside.
Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom);
Paint HorizontalGradient(float x0, Rgba left, float x1, Rgba right);
Paint RadialGradient(float cx, float cy, float radius, Rgba inner, Rgba outer);

Distance RoundRect(Box box, float radius);
Distance Circle(float cx, float cy, float radius);
Distance Ellipse(float cx, float cy, float rx, float ry);
Distance Polygon(std::vector<Point> points);
Distance Segment(Point a, Point b, float halfWidth);
Distance Union(Distance a, Distance b);
Distance Intersect(Distance a, Distance b);
// The shape pushed outwards by the given number of pixels: the outer edge of an outline.
Distance Grown(Distance shape, float by);

// Fills the shape inside the box (pixels outside the box are not touched).
void Fill(Image& image, const Box& bounds, const Distance& shape, const Paint& paint);
// A band of the given width centred on the shape's edge.
void Stroke(Image& image, const Box& bounds, const Distance& shape, float width, const Paint& paint);
// A soft halo outside the shape fading to nothing at radius.
void Glow(Image& image, const Box& bounds, const Distance& shape, float radius, Rgba colour);
// Every pixel of the box that the paint gives a colour for, no shape.
void FillBox(Image& image, const Box& box, const Paint& paint);

// A deterministic value noise in 0..1 for texturing (stone grain, grass, wood).
float Noise(float x, float y, unsigned seed);

}  // namespace velkaris::sampledata
