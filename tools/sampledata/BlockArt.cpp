/*
 * Draws the raised blocks of the land archive and the flat floor tiles of the surface archive.
 * Each BlockStyle pairs a top texture with one texture shared by both sides. Block fills the left,
 * right and top faces of a box whose top diamond is kRise above its base. It maps each pixel to
 * face coordinates, shades each face by a fixed light factor and then strokes the edges. Tile
 * fills only the pixels inside the cell diamond, maps them to diamond coordinates for its texture
 * and adds a bevel. Grain, Mortar and Noise give each texture its detail, using a separate seed
 * for each face.
 */
#include <cmath>
#include <functional>

#include "tools/sampledata/Iso.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/PieceArt.h"

namespace velkaris::sampledata {

namespace {

// Face texture: colour of a face point given its face coordinates (u across, v down, both
// 0..1) and the pixel, for grain.
using FaceTexture = std::function<Rgba(float u, float v, float x, float y)>;

struct BlockStyle {
    std::string name;
    FaceTexture top;
    FaceTexture side;
};

// Mixes two noise scales 60/40 and shifts brightness by (n - 0.5)·amount. So n = 0.5 leaves c
// unchanged, and amount 0.3 moves it by at most 15% either way while n stays within 0..1.
Rgba Grain(Rgba c, float x, float y, unsigned seed, float amount) {
    const float n = Noise(x / 3.0f, y / 3.0f, seed) * 0.6f + Noise(x, y, seed + 7) * 0.4f;
    return Shade(c, 1.0f + (n - 0.5f) * amount);
}

// Mortar lines of a running bond on a face, rows rows high and cols bricks across.
float Mortar(float u, float v, int rows, int cols, float thickness) {
    const float row = v * static_cast<float>(rows);
    const int r = static_cast<int>(std::floor(row));
    // Odd rows shift by half a brick, which staggers the vertical joints.
    const float offset = (r % 2 == 0) ? 0.0f : 0.5f;
    const float col = u * static_cast<float>(cols) + offset;
    const float fr = row - std::floor(row);
    const float fc = col - std::floor(col);
    const float dr = std::min(fr, 1 - fr) * static_cast<float>(rows);
    const float dc = std::min(fc, 1 - fc) * static_cast<float>(cols) * 0.5f;
    const float d = std::min(dr, dc);
    // A hard 0 or 1 with no antialiasing, used as the weight for Mix.
    return d < thickness ? 1.0f : 0.0f;
}

BlockStyle Stone() {
    return {"stone",
            [](float u, float v, float x, float y) {
                const Rgba base = Rgba::Hex(0xA7A9B4);
                const float seam = Mortar(u, v, 2, 2, 0.035f);
                return Mix(Grain(base, x, y, 3, 0.28f), Rgba::Hex(0x6E7080), seam * 0.8f);
            },
            [](float u, float v, float x, float y) {
                const float seam = Mortar(u, v, 3, 2, 0.05f);
                return Mix(Grain(Rgba::Hex(0x8D8F9C), x, y, 4, 0.3f), Rgba::Hex(0x55576A), seam);
            }};
}

BlockStyle Grass() {
    return {"grass",
            [](float, float, float x, float y) {
                const float blades = Noise(x / 1.5f, y / 1.0f, 11);
                return Grain(Mix(Rgba::Hex(0x4FAE3C), Rgba::Hex(0x7CD14E), blades), x, y, 12, 0.25f);
            },
            [](float, float v, float x, float y) {
                // The grass overhang covers the top 0.22 of the side plus up to 0.12 more from
                // noise that varies along x. Below it lies soil, with lighter pebbles where the
                // noise passes 0.78.
                const float fringe = 0.22f + 0.12f * Noise(x / 2.0f, 0, 13);
                if (v < fringe) {
                    return Grain(Rgba::Hex(0x3F9530), x, y, 14, 0.25f);
                }
                const float pebble = Noise(x / 2.5f, y / 2.5f, 15) > 0.78f ? 1.0f : 0.0f;
                return Mix(Grain(Rgba::Hex(0x8A5A32), x, y, 16, 0.3f), Rgba::Hex(0xB08A5E), pebble * 0.6f);
            }};
}

BlockStyle Brick() {
    return {"brick",
            [](float u, float v, float x, float y) {
                const float seam = Mortar(u, v, 4, 2, 0.05f);
                return Mix(Grain(Rgba::Hex(0xC0533A), x, y, 21, 0.25f), Rgba::Hex(0xD9C7A8), seam);
            },
            [](float u, float v, float x, float y) {
                const float seam = Mortar(u, v, 5, 3, 0.07f);
                return Mix(Grain(Rgba::Hex(0xA8442F), x, y, 22, 0.3f), Rgba::Hex(0xC9B494), seam);
            }};
}

BlockStyle Crate() {
    auto wood = [](float u, float v, float x, float y, unsigned seed) {
        // Distance to the nearest face edge; under 0.12 gives the dark frame, which wins over the
        // brace.
        const float rim = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
        const float grainLines = 0.5f + 0.5f * std::sin((u * 9 + Noise(x / 4, y / 4, seed) * 1.5f) * 3.14159f);
        Rgba c = Mix(Rgba::Hex(0xB07A3E), Rgba::Hex(0xC9944F), grainLines);
        if (rim < 0.12f) {
            c = Rgba::Hex(0x7A4E24);
        } else if (std::fabs(u - v) < 0.07f) {
            c = Rgba::Hex(0x8C5B2C);  // the diagonal brace
        }
        return Grain(c, x, y, seed, 0.15f);
    };
    // Both faces share one wood pattern but use different seeds, so their grain does not line up;
    // the top is also 5% brighter.
    return {"crate", [wood](float u, float v, float x, float y) { return Shade(wood(u, v, x, y, 31), 1.05f); },
            [wood](float u, float v, float x, float y) { return wood(u, v, x, y, 32); }};
}

BlockStyle Ice() {
    return {"ice",
            [](float u, float v, float x, float y) {
                // Raising |sin| to a high power keeps only its narrow peaks, which gives thin
                // bright streaks.
                const float streak = std::fabs(std::sin((u * 2.2f - v * 1.3f) * 3.14159f));
                return Mix(Rgba::Hex(0xBDEBFA), Rgba::Hex(0xF2FCFF), std::pow(streak, 8.0f) * 0.8f +
                                                                          Noise(x / 6, y / 6, 41) * 0.2f);
            },
            [](float u, float v, float x, float y) {
                const float streak = std::fabs(std::sin((u * 1.7f + v * 0.9f) * 3.14159f));
                return Mix(Rgba::Hex(0x6FC3E6), Rgba::Hex(0xA9E3F7), std::pow(streak, 6.0f) * 0.7f +
                                                                          Noise(x / 5, y / 5, 42) * 0.25f);
            }};
}

BlockStyle Hedge() {
    auto leaves = [](float x, float y, unsigned seed, Rgba dark, Rgba light) {
        const float n = Noise(x / 2.2f, y / 2.2f, seed) * 0.7f + Noise(x / 5.0f, y / 5.0f, seed + 1) * 0.3f;
        // Squaring the noise keeps most leaves dark, with light patches only where the noise
        // peaks.
        return Mix(dark, light, n * n * 1.3f);
    };
    return {"hedge",
            [leaves](float, float, float x, float y) {
                return leaves(x, y, 51, Rgba::Hex(0x21652E), Rgba::Hex(0x5BB85A));
            },
            [leaves](float, float, float x, float y) {
                return leaves(x, y, 52, Rgba::Hex(0x174A22), Rgba::Hex(0x3E8E42));
            }};
}

constexpr float kRise = 30;    // how far a block's top stands above its cell
constexpr int kBlockHeight = 42 + 30;

Picture Block(const BlockStyle& style) {
    Image img(kCellWidth, kBlockHeight);
    const CellFrame base{static_cast<float>(kBlockHeight)};
    // The top diamond is the base frame moved up by kRise, and the side faces span the gap between
    // the two.
    const CellFrame top{static_cast<float>(kBlockHeight) - kRise};
    const Point l = top.Left(), b = top.Bottom(), r = top.Right(), t = top.Top();
    const Point lb = base.Left(), bb = base.Bottom(), rb = base.Right();
    const Box all{0, 0, static_cast<float>(kCellWidth), static_cast<float>(kBlockHeight)};
    const Distance leftFace = Polygon({l, b, bb, lb});
    const Distance rightFace = Polygon({b, r, rb, bb});
    const Distance topFace = Polygon({t, r, b, l});
    // Left face: lit from the upper left.
    Fill(img, all, leftFace, [&](float x, float y) {
        // u runs 0..1 across the left half. The face's top edge drops 21 rows over those 46
        // pixels, so v is the depth below that edge as a share of kRise.
        const float u = x / 46.0f;
        const float v = (y - (l.y + 21.0f * u)) / kRise;
        return Shade(style.side(u, v, x, y), 0.88f);
    });
    Fill(img, all, rightFace, [&](float x, float y) {
        // Mirrors the left face: the top edge here rises 21 rows from b to r.
        const float u = (x - 46.0f) / 46.0f;
        const float v = (y - (b.y - 21.0f * u)) / kRise;
        // The factors 0.88 and 0.62 for the sides and 1.08 for the top make the light come from
        // the upper left. The top is filled last, over the edges it shares with the sides.
        return Shade(style.side(u, v, x, y), 0.62f);
    });
    Fill(img, all, topFace, [&](float x, float y) {
        // The same mapping as the tiles: (46, 0) gives s = t = 0, (92, 21) gives s = 1 and t = 0,
        // and (46, 42) gives s = t = 1.
        const float s = ((x - 46.0f) / 46.0f + y / 21.0f) / 2.0f;
        const float tt = (y / 21.0f - (x - 46.0f) / 46.0f) / 2.0f;
        return Shade(style.top(s, tt, x, y), 1.08f);
    });
    // Edges: a bright lip along the top face's front, dark outline around the whole block.
    Stroke(img, all, Segment(l, b, 0), 1.2f, Solid(Rgba::Hex(0xFFFFFF).WithAlpha(0.35f)));
    Stroke(img, all, Segment(b, r, 0), 1.2f, Solid(Rgba::Hex(0xFFFFFF).WithAlpha(0.2f)));
    Stroke(img, all, Segment(b, bb, 0), 1.0f, Solid(Rgba::Hex(0x000000).WithAlpha(0.35f)));
    // The outline runs through the six outer corners only, leaving the inner edges to the lips and
    // the b–bb line.
    Stroke(img, all, Polygon({t, r, rb, bb, lb, l}), 1.2f, Solid(colours::kInk.WithAlpha(0.85f)));
    return SinglePicture(style.name, std::move(img));
}

// Floor tiles: exact cell diamonds so neighbours meet seamlessly, with a bevel that shows the grid.
using TileTexture = std::function<Rgba(float s, float t, float x, float y)>;

Picture Tile(std::string name, const TileTexture& texture) {
    Image img(kCellWidth, kCellHeight);
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            // Only diamond pixels are set, so neighbouring tiles meet without overlapping.
            if (!InCellDiamond(x, y)) {
                continue;
            }
            const float fx = static_cast<float>(x) + 0.5f;
            const float fy = static_cast<float>(y) + 0.5f;
            const float s = ((fx - 46.0f) / 46.0f + fy / 21.0f) / 2.0f;
            const float t = (fy / 21.0f - (fx - 46.0f) / 46.0f) / 2.0f;
            Rgba c = texture(s, t, fx, fy);
            // Bevel: the two back edges catch the light, the two front edges fall into shade.
            const float back = std::min(s, t) * 21.0f;
            const float front = std::min(1 - s, 1 - t) * 21.0f;
            if (back < 1.3f) {
                c = Shade(c, 1.22f);
            } else if (front < 1.3f) {
                c = Shade(c, 0.62f);
            } else if (front < 2.4f) {
                // A second, softer band widens the front bevel out to 2.4 rows.
                c = Shade(c, 0.85f);
            }
            img.Blend(x, y, c);
        }
    }
    return SinglePicture(std::move(name), std::move(img));
}

}  // namespace

ArchiveArt LandArchive() {
    ArchiveArt archive{"land.dxg", {}};
    // One picture per style, in this order.
    for (const BlockStyle& style : {Stone(), Grass(), Brick(), Crate(), Ice(), Hedge()}) {
        archive.pictures.push_back(Block(style));
    }
    return archive;
}

ArchiveArt SurfaceArchive() {
    ArchiveArt archive{"surface.dxg", {}};
    archive.pictures.push_back(Tile("flagstone", [](float s, float t, float x, float y) {
        // Patches where the noise passes 0.83 are 12% darker.
        const float crack = Noise(s * 6, t * 6, 61) > 0.83f ? 0.12f : 0.0f;
        return Shade(Grain(Rgba::Hex(0x9AA6B8), x, y, 62, 0.18f), 1.0f - crack);
    }));
    archive.pictures.push_back(Tile("slate", [](float, float, float x, float y) {
        return Grain(Rgba::Hex(0x5F6B82), x, y, 63, 0.2f);
    }));
    archive.pictures.push_back(Tile("meadow", [](float, float, float x, float y) {
        const float tuft = Noise(x / 1.7f, y / 1.2f, 64);
        return Mix(Rgba::Hex(0x3E8C36), Rgba::Hex(0x66B548), tuft);
    }));
    archive.pictures.push_back(Tile("sand", [](float, float, float x, float y) {
        const float ripple = 0.5f + 0.5f * std::sin((x * 0.35f + y * 0.9f) + Noise(x / 8, y / 8, 65) * 3);
        return Grain(Mix(Rgba::Hex(0xD8BE84), Rgba::Hex(0xE9D49E), ripple), x, y, 66, 0.15f);
    }));
    archive.pictures.push_back(Tile("planks", [](float s, float t, float x, float y) {
        // Four planks run across s, with seams within 0.06 of each whole number, the tile's edges
        // included. Each plank's grain phase shifts by floor(plank)·2, so neighbouring planks
        // differ.
        const float plank = s * 4.0f;
        const float seam = std::fabs(plank - std::round(plank)) < 0.06f ? 1.0f : 0.0f;
        const float grain = 0.5f + 0.5f * std::sin(t * 40 + Noise(x / 6, y / 6, 67) * 4 + std::floor(plank) * 2);
        return Mix(Mix(Rgba::Hex(0xA8753F), Rgba::Hex(0xBF8B4E), grain), Rgba::Hex(0x5E3B1C), seam);
    }));
    archive.pictures.push_back(Tile("marble", [](float s, float t, float x, float y) {
        // The tenth power of |sin| leaves thin veins, which the noise bends.
        const float vein = std::pow(std::fabs(std::sin((s * 3 + t * 1.5f + Noise(x / 9, y / 9, 68) * 2.2f) * 3.14159f)), 10.0f);
        return Mix(Rgba::Hex(0xDCE3E8), Rgba::Hex(0x8FA3B4), vein * 0.7f);
    }));
    return archive;
}

}  // namespace velkaris::sampledata
