/*
 * Renders strings into TextMask coverage grids with SDL_ttf and paints them onto Images. Fonts
 * locates three DejaVu files when it is built and starts SDL_ttf. It keeps one open TTF_Font per
 * path and pixel size in open_, and the destructor clears open_ before TTF_Quit. RenderWith
 * renders white blended text, converts it to ARGB8888 and keeps only the alpha as coverage,
 * together with the box of pixels that hold ink. DrawText first paints an optional outline by
 * dilating the mask and then paints the fill on top; DrawTextCentred centres the ink box on a
 * point.
 */
#include "tools/sampledata/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace velkaris::sampledata {

// Owns one TTF_Font and closes it when destroyed; a font that failed to open is left as nullptr
// and nothing is closed.
struct Fonts::OpenFont {
    TTF_Font* font = nullptr;
    ~OpenFont() {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
};

namespace {

// Searches VELKARIS_FONT_DIR first when it is set, then the fixed system folders in order, and
// returns the first regular file found. The error_code overload makes an unreadable folder count
// as not found instead of throwing. When nothing is found it throws, listing every path it tried.
std::string FindFont(std::string_view fileName) {
    std::vector<std::filesystem::path> folders;
    if (const char* dir = std::getenv("VELKARIS_FONT_DIR")) {
        folders.emplace_back(dir);
    }
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/share/fonts/dejavu");
    folders.emplace_back("/usr/share/fonts/TTF");
    folders.emplace_back("/usr/local/share/fonts");
    std::string looked;
    for (const auto& folder : folders) {
        const auto path = folder / fileName;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            return path.string();
        }
        looked += "\n  " + path.string();
    }
    throw std::runtime_error("font " + std::string(fileName) + " not found (install fonts-dejavu-core and fonts-dejavu-extra); looked at:" +
                             looked);
}

}  // namespace

// All three fonts are located before TTF_Init runs, so a missing file throws before the library is
// started.
Fonts::Fonts()
    : boldPath_(FindFont("DejaVuSans-Bold.ttf")),
      regularPath_(FindFont("DejaVuSans.ttf")),
      condensedPath_(FindFont("DejaVuSansCondensed-Bold.ttf")) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    // Each OpenFont closes its font in its destructor, so the map must be emptied while the
    // library is still running.
    open_.clear();
    TTF_Quit();
}

Fonts::OpenFont& Fonts::Get(const std::string& path, int pixelSize) {
    // operator[] inserts an empty slot on first use; because the key holds both path and size, one
    // file used at two sizes is opened twice.
    auto& slot = open_[{path, pixelSize}];
    if (!slot) {
        slot = std::make_unique<OpenFont>();
        slot->font = TTF_OpenFont(path.c_str(), pixelSize);
        if (slot->font == nullptr) {
            throw std::runtime_error(std::string("cannot open font: ") + TTF_GetError());
        }
        TTF_SetFontHinting(slot->font, TTF_HINTING_LIGHT);
    }
    return *slot;
}

TextMask Fonts::Render(std::string_view text, int pixelSize, bool bold) {
    return RenderWith(bold ? boldPath_ : regularPath_, text, pixelSize);
}

TextMask Fonts::RenderCondensed(std::string_view text, int pixelSize) {
    return RenderWith(condensedPath_, text, pixelSize);
}

TextMask Fonts::RenderWith(const std::string& path, std::string_view text, int pixelSize) {
    TextMask mask;
    if (text.empty()) {
        return mask;
    }
    // Copied into a std::string because string_view need not end in a NUL, and the renderer takes
    // a C string.
    const std::string copy(text);
    // Rendered in white because only the alpha is kept; the colour comes later from the TextStyle
    // paint.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(Get(path, pixelSize).font, copy.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
    }
    // With ARGB8888, each pixel is one uint32 whose top 8 bits are alpha, which is what the loop
    // below reads.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) {
        throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());
    }
    mask.width = argb->w;
    mask.height = argb->h;
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    // The ink box starts inverted (left and top at the far edge, right and bottom at 0), so min
    // and max shrink it onto the covered pixels.
    mask.inkLeft = mask.width;
    mask.inkTop = mask.height;
    for (int y = 0; y < mask.height; ++y) {
        // Rows are stepped by pitch in bytes, which can be larger than width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < mask.width; ++x) {
            const float c = static_cast<float>(row[x] >> 24) / 255.0f;
            mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = c;
            // Coverage at or below 0.02 is still stored, but it does not widen the ink box, so a
            // faint antialias fringe does not move centring.
            if (c > 0.02f) {
                mask.inkLeft = std::min(mask.inkLeft, x);
                mask.inkTop = std::min(mask.inkTop, y);
                mask.inkRight = std::max(mask.inkRight, x + 1);
                mask.inkBottom = std::max(mask.inkBottom, y + 1);
            }
        }
    }
    SDL_FreeSurface(argb);
    // inkRight stays 0 only when no pixel passed the threshold; resetting left and top makes the
    // ink box an empty 0,0,0,0 instead of an inverted one.
    if (mask.inkRight == 0) {
        mask.inkLeft = mask.inkTop = 0;
    }
    return mask;
}

void DrawText(Image& image, const TextMask& mask, float x, float y, const TextStyle& style) {
    // Shifts by the ink offset so the ink box's top-left corner lands on the rounded (x, y).
    const int ox = static_cast<int>(std::lround(x)) - mask.inkLeft;
    const int oy = static_cast<int>(std::lround(y)) - mask.inkTop;
    // The outline pass covers the mask plus the outline width and 2 more pixels on every side, so
    // dilated ink near the edges is not cut off.
    const int pad = static_cast<int>(std::ceil(style.outlineWidth)) + 2;
    if (style.outline.a > 0.0f && style.outlineWidth > 0.0f) {
        const float r = style.outlineWidth;
        const int ir = static_cast<int>(std::ceil(r));
        // Each outline pixel takes the strongest neighbour coverage within radius r, with a weight
        // of clamp(r + 0.5 - dist) that fades over the last pixel. For r = 1.5: distance 1 gives
        // weight 1, distance 1.41 gives 0.59, and distance 2 gives 0.
        for (int my = -pad; my < mask.height + pad; ++my) {
            for (int mx = -pad; mx < mask.width + pad; ++mx) {
                float best = 0.0f;
                // Stops scanning further rows of the neighbourhood once full strength is reached;
                // this check sits only on the dy loop.
                for (int dy = -ir; dy <= ir && best < 1.0f; ++dy) {
                    for (int dx = -ir; dx <= ir; ++dx) {
                        const float dist = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                        if (dist > r + 0.5f) {
                            continue;
                        }
                        const float weight = std::clamp(r + 0.5f - dist, 0.0f, 1.0f);
                        best = std::max(best, mask.At(mx + dx, my + dy) * weight);
                    }
                }
                image.Blend(ox + mx, oy + my, style.outline, best);
            }
        }
    }
    // The fill is drawn after the outline so the glyphs sit on top of it. The paint is sampled at
    // image coordinates, so gradients are placed in image space.
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            const float c = mask.At(mx, my);
            if (c > 0.0f) {
                image.Blend(ox + mx, oy + my, style.fill(static_cast<float>(ox + mx), static_cast<float>(oy + my)), c);
            }
        }
    }
}

void DrawTextCentred(Image& image, const TextMask& mask, float cx, float cy, const TextStyle& style) {
    // Centres the ink box, not the full mask, so blank space from the font's line metrics does not
    // shift the text; for example, ink 20 px wide centred at 50 starts at 40.
    const float w = static_cast<float>(mask.inkRight - mask.inkLeft);
    const float h = static_cast<float>(mask.inkBottom - mask.inkTop);
    DrawText(image, mask, std::round(cx - w / 2), std::round(cy - h / 2), style);
}

}  // namespace velkaris::sampledata
