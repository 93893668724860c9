/*
 * Fills and outlines one plinth as the union of its base ellipse, its side rectangle and its top
 * ellipse.
 */
#include "tools/sampledata/Shapes3d.h"

#include <cmath>

namespace velkaris::sampledata {

void DrawPlinth(Image& img, float cx, float baseY, float rx, float ry, float height, Rgba side, Rgba outline) {
    const float topY = baseY - height;
    const Box box{cx - rx - 2, topY - ry - 2, cx + rx + 2, baseY + ry + 2};
    const Distance body = Union(Ellipse(cx, baseY, rx, ry),
                                Union(RoundRect({cx - rx, topY, cx + rx, baseY}, 0.01f), Ellipse(cx, topY, rx, ry)));
    Fill(img, box, body, [&](float x, float) {
        // Light falls off rightwards and towards the edges: u = -1 gives 0.9, u = 0 gives 0.875, u
        // = 1 gives 0.35.
        const float u = (x - cx) / rx;  // -1 left .. 1 right
        const float light = 1.15f - 0.55f * (u + 1) / 2 - 0.25f * u * u;
        return Shade(side, light);
    });
    Stroke(img, box, body, 1.2f, Solid(outline));
}

}  // namespace velkaris::sampledata
