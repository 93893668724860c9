/*
 * Paints numbered, shaded balls as pattern strips for the ball archive. BallArchive renders each
 * ball's number once, then for each pattern draws a stippled shadow and calls PaintBall. PaintBall
 * casts a ray at a unit sphere for each sub-sample and rotates the visible normal back by the
 * pattern's roll to find the point on the ball's own surface. Material gives that point its colour
 * from the ball colour, the ivory caps and the number disc, and a fixed light shades it.
 * WorldToView puts board directions into the view frame, where RollOf builds the roll axis.
 */
#include <cmath>
#include <numbers>

#include "tools/sampledata/Iso.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/PieceArt.h"

namespace velkaris::sampledata {

namespace {

struct Vec3 {
    float x, y, z;
};

Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalised(Vec3 a) { return Scale(a, 1.0f / std::sqrt(Dot(a, a))); }

// Rodrigues' rotation of v about axis by angle; axis must be of unit length.
Vec3 Rotate(Vec3 v, Vec3 axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return Add(Add(Scale(v, c), Scale(Cross(axis, v), s)), Scale(axis, Dot(axis, v) * (1 - c)));
}

// The camera of the board: world i, j on the ground, z up; the view looks down so that one
// cell step along i shows as 46 right and 21 down.
Vec3 WorldToView(Vec3 w) {
    // With sinA = 21/46, a unit step along i gives right k and up -sinA·k, a screen slope of 21
    // down per 46 across. The three rows are orthonormal: view x points right, y up and z toward
    // the viewer.
    const float sinA = 21.0f / 46.0f;
    const float cosA = std::sqrt(1 - sinA * sinA);
    const float k = 1.0f / std::sqrt(2.0f);
    const Vec3 right{k, -k, 0};
    const Vec3 up{-sinA * k, -sinA * k, cosA};
    const Vec3 toward{cosA * k, cosA * k, sinA};
    return {Dot(w, right), Dot(w, up), Dot(w, toward)};
}

// Rolling: the ball turns about up x travel, so its front follows the way it goes. Patterns
// 1..10 are the turns of a ball travelling towards smaller j, 12..20 towards larger i; the two
// opposite directions show the same patterns backwards. 0, 11 and 21 show the ball at rest.
void RollOf(int pattern, Vec3& axis, float& angle) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    // Example: pattern 0 gives angle 0 and pattern 5 five elevenths of a turn. Pattern 11 falls to
    // the second branch with angle 0, and pattern 21 gives one whole turn, which looks the same as
    // rest.
    if (pattern <= 10) {
        axis = WorldToView({-1, 0, 0});
        angle = kTurn * static_cast<float>(pattern) / 11.0f;
    } else {
        axis = WorldToView({0, -1, 0});
        angle = kTurn * static_cast<float>(pattern - 11) / 10.0f;
    }
    // Rotate needs a unit axis.
    axis = Normalised(axis);
}

float SampleMask(const TextMask& mask, float u, float v) {
    // u, v in 0..1 across the ink box, bilinear.
    const float x = static_cast<float>(mask.inkLeft) + u * static_cast<float>(mask.inkRight - mask.inkLeft) - 0.5f;
    const float y = static_cast<float>(mask.inkTop) + v * static_cast<float>(mask.inkBottom - mask.inkTop) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    // Blends along x on rows y0 and y0 + 1, then between those two rows by fy.
    const float a = mask.At(x0, y0) + (mask.At(x0 + 1, y0) - mask.At(x0, y0)) * fx;
    const float b = mask.At(x0, y0 + 1) + (mask.At(x0 + 1, y0 + 1) - mask.At(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

Rgba Material(Vec3 body, int piece, const TextMask& number) {
    // Colours repeat every 8 pieces. Pieces 8 and up turn ivory wherever |y| > 0.5, which leaves a
    // coloured band around the body's equator.
    const Rgba colour = colours::kBallColours[static_cast<std::size_t>(piece % 8)];
    const Rgba ivory = Rgba::Hex(0xF6F2E6);
    Rgba base = colour;
    if (piece >= 8 && std::fabs(body.y) > 0.5f) {
        base = ivory;
    }
    constexpr float kDisc = 0.78f;  // cos of the number disc's half angle
    // The number disc sits around both z poles, where |z| > 0.78, and between 0.73 and 0.78 a dark
    // rim is mixed in. This holds for every piece.
    const float facing = std::fabs(body.z);
    if (facing > kDisc) {
        base = ivory;
        // The number faces out from both poles, read the right way round from each.
        const float side = body.z > 0 ? 1.0f : -1.0f;
        const float w = static_cast<float>(number.inkRight - number.inkLeft);
        const float h = static_cast<float>(number.inkBottom - number.inkTop);
        const float half = 0.40f;
        // The longer side of the ink box spans 0.40 of the radius each way: a box 20 wide and 10
        // high gives hw 0.40 and hh 0.20.
        const float aspect = w / std::max(1.0f, h);
        const float hw = aspect >= 1 ? half : half * aspect;
        const float hh = aspect >= 1 ? half / aspect : half;
        const float u = (body.x * side + hw) / (2 * hw);
        // v runs down the mask while body y runs up, hence the minus; points outside the box stay
        // ivory.
        const float v = (-body.y + hh) / (2 * hh);
        if (u >= 0 && u <= 1 && v >= 0 && v <= 1) {
            base = Mix(base, Rgba::Hex(0x15151C), SampleMask(number, u, v));
        }
    } else if (facing > kDisc - 0.05f) {
        base = Mix(base, Rgba::Hex(0x15151C), 0.35f);  // a fine rim around the disc
    }
    return base;
}

// The number a ball shows: piece + 1.
TextMask BallNumber(Fonts& fonts, int piece, float radius) {
    // Pieces 9 and up show two digits, so the text is a little smaller: radius 18 gives size 17
    // instead of 19.
    const int size = static_cast<int>(std::lround(radius * (piece >= 9 ? 0.95f : 1.05f)));
    return fonts.Render(std::to_string(piece + 1), size);
}

}  // namespace

void PaintBall(Image& image, float cx, float cy, float radius, int piece, const TextMask& number, int pattern) {
    Vec3 axis{};
    float angle = 0;
    RollOf(pattern, axis, angle);
    // Light comes from the upper left and toward the viewer; half is the Blinn half vector for a
    // viewer along +z.
    const Vec3 light = Normalised({-0.45f, 0.65f, 0.62f});
    const Vec3 half = Normalised(Add(light, {0, 0, 1}));
    constexpr int kSamples = 3;
    // The box reaches one pixel past the radius on each side, so edge sub-samples are not cut off.
    const int x0 = static_cast<int>(std::floor(cx - radius - 1));
    const int x1 = static_cast<int>(std::ceil(cx + radius + 1));
    const int y0 = static_cast<int>(std::floor(cy - radius - 1));
    const int y1 = static_cast<int>(std::ceil(cy + radius + 1));
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            float r = 0, g = 0, b = 0;
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples - cx) / radius;
                    // y is flipped so that up is positive, matching the view frame.
                    const float y = (cy - static_cast<float>(py) - (static_cast<float>(sy) + 0.5f) / kSamples) / radius;
                    const float r2 = x * x + y * y;
                    if (r2 > 1) {
                        continue;
                    }
                    const Vec3 n{x, y, std::sqrt(1 - r2)};
                    // The inverse of the roll, so the markings turn with the ball while the
                    // lighting stays fixed.
                    const Vec3 body = Rotate(n, axis, -angle);
                    const Rgba base = Material(body, piece, number);
                    const float diffuse = std::max(0.0f, Dot(n, light));
                    const float specular = std::pow(std::max(0.0f, Dot(n, half)), 36.0f);
                    // Darkens the outer band where r² > 0.8, down to 55% less light at the
                    // silhouette.
                    const float rim = r2 > 0.80f ? (r2 - 0.80f) / 0.20f : 0.0f;
                    const float lit = (0.38f + 0.75f * diffuse) * (1 - 0.55f * rim);
                    r += std::min(1.0f, base.r * lit + specular * 0.85f);
                    g += std::min(1.0f, base.g * lit + specular * 0.85f);
                    b += std::min(1.0f, base.b * lit + specular * 0.85f);
                    ++hits;
                }
            }
            // Each channel is clamped per sub-sample, averaged over the hits, and blended by the
            // covered share: 4 hits of 9 blend at about 0.44.
            if (hits > 0) {
                const float k = 1.0f / static_cast<float>(hits);
                const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
                image.Blend(px, py, Rgba::Opaque(r * k, g * k, b * k), coverage);
            }
        }
    }
}

ArchiveArt BallArchive(Fonts& fonts) {
    ArchiveArt archive{"ball.dxg", {}};
    constexpr int kHeight = 64;
    const CellFrame frame{kHeight};
    for (int piece = 0; piece < kBallCount; ++piece) {
        // Rendered once per piece and shared by all its patterns; the radius 18 matches the one
        // PaintBall is given below.
        const TextMask number = BallNumber(fonts, piece, 18);
        archive.pictures.push_back(PatternStrip(
            "ball" + std::to_string(piece + 1), kCellWidth, kHeight, kBallPatterns, [&](Image& img, int pattern) {
                // A stippled shadow: solid pixels only, so it stays clean over any floor.
                const Point c = frame.Centre();
                // Drawn before the ball and offset 3 right and 1 down; only every other pixel, in
                // a checkerboard, is darkened.
                const auto shadow = Ellipse(c.x + 3, c.y + 1, 19, 8);
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kCellWidth; ++x) {
                        if ((x + y) % 2 == 0 && shadow(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) < 0) {
                            img.Blend(x, y, Rgba::Hex(0x08080E));
                        }
                    }
                }
                // The ball's centre stands 15 pixels above the frame centre.
                PaintBall(img, 46, c.y - 15, 18, piece, number, pattern);
            }));
    }
    return archive;
}

}  // namespace velkaris::sampledata
