/*
 * Draws UTF-8 text onto the back surface with SDL_ttf. A font is opened for each pixel size on
 * first use, from the first file in kFontFiles that opens, and is kept until destruction. Draw
 * turns a point size into pixels, renders the text as a blended surface in the converted colour,
 * and blits it at the given corner.
 */
#include "game/platform/TextRenderer.h"

#include <SDL_ttf.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "render/Rgb565.h"

namespace velkaris::game {
namespace {

// Liberation Sans keeps the widths of the face the slot headers were laid out for.
constexpr std::array<const char*, 4> kFontFiles = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
};

}  // namespace

TextRenderer::TextRenderer() { initialized_ = TTF_Init() == 0; }

// Fonts are closed before TTF_Quit, which must outlive every open font. A failed TTF_Init leaves
// no fonts and skips TTF_Quit.
TextRenderer::~TextRenderer() {
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (initialized_) TTF_Quit();
}

TTF_Font* TextRenderer::FontOfSize(int pixelSize) {
    if (!initialized_) return nullptr;
    if (const auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
    TTF_Font* font = nullptr;
    for (const char* file : kFontFiles) {
        font = TTF_OpenFont(file, pixelSize);
        if (font) break;
    }
    if (!font && !reportedMissingFont_) {
        reportedMissingFont_ = true;
        std::fprintf(stderr, "No font found for the game's text (looked for %s)\n", kFontFiles[0]);
    }
    // A size with no font is cached as null too, so later calls for that size neither retry every
    // file nor report again.
    fonts_[pixelSize] = font;
    return font;
}

void TextRenderer::Draw(render::BackSurface& dest, int x, int y, std::string_view text,
                        std::int32_t color, int pointSize) {
    if (text.empty()) return;
    // Points on a 96-dpi screen, rounded as the system does for font heights.
    TTF_Font* font = FontOfSize((pointSize * 96 + 36) / 72);
    if (!font) return;
    const std::uint32_t rgb = render::RgbFromColor(color);
    const SDL_Color textColor{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                              static_cast<Uint8>(rgb), 255};
    // A string_view need not end in a NUL, and TTF_RenderUTF8_Blended needs one.
    const std::string copy(text);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rendered(
        TTF_RenderUTF8_Blended(font, copy.c_str(), textColor), SDL_FreeSurface);
    if (!rendered) return;
    SDL_Rect where{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered.get(), nullptr, &dest.Raw(), &where);
}

}  // namespace velkaris::game
