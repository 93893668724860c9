#pragma once
// The piece kinds and their palettes: which archive each notebook page draws from, and the
// column of picture buttons each palette shows, glyphs included.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Graphic.h"
#include "assets/Picture.h"
#include "assets/PictureCollection.h"

namespace velkaris::editor {

// One notebook page. Its name is the kind code placing writes, except for the floor page.
struct KindPage {
    std::string_view Page;
    std::string_view ArchiveFile;
    std::string_view ScrollBox;
    // Drawn with the animation's pattern rather than pattern 0.
    bool Animated = false;
};

inline constexpr std::string_view kLandPage = "0";
inline constexpr std::string_view kBallPage = "1";
inline constexpr std::string_view kOtherPage = "2";
inline constexpr std::string_view kObjectBallPage = "3";
inline constexpr std::string_view kSurfacePage = "4";

// In the order the palettes are built and the image lists loaded.
inline constexpr std::array<KindPage, 5> kKindPages = {{
    {kLandPage, "land.dxg", "ScrollBox1", false},
    {kBallPage, "ball.dxg", "ScrollBox2", false},
    {kOtherPage, "anm.dxg", "ScrollBox3", true},
    {kObjectBallPage, "objectball.dxg", "ScrollBox4", true},
    {kSurfacePage, "surface.dxg", "ScrollBox5", false},
}};
// The pages before the floor page are the piece kinds.
inline constexpr std::size_t kSurfacePageIndex = 4;

// Position of a page in kKindPages; nothing for a name that is no page.
std::optional<std::size_t> KindPageIndex(std::string_view page) noexcept;

// Palette buttons stand in one column, 80 pixels apart.
inline constexpr int kPaletteButtonLeft = 6;
inline constexpr int kPaletteFirstTop = 6;
inline constexpr int kPaletteButtonStep = 80;
inline constexpr int kPaletteButtonWidth = 92;
inline constexpr int kPaletteButtonHeight = 70;

// A glyph shows the top-left 91 x 91 pixels of a picture scaled into 63 x 63 of its 64 x 64;
// what the scaled copy does not reach keeps the button face.
inline constexpr int kGlyphSize = 64;
inline constexpr int kGlyphScaledSize = 63;
inline constexpr int kGlyphSourceSize = 91;
inline constexpr std::uint32_t kButtonFaceRgb = 0xC0C0C0;

struct PaletteButton {
    std::string Name;
    // The item index in decimal: what choosing the button selects.
    std::string Caption;
    int Left = kPaletteButtonLeft;
    int Top = kPaletteFirstTop;
    int Width = kPaletteButtonWidth;
    int Height = kPaletteButtonHeight;
    // 64 x 64; nothing for an item whose picture is empty.
    std::optional<assets::RgbImage> Glyph;
    // False only for the button whose glyph could not be made: it is shown but selects nothing.
    bool Clickable = false;
};

struct Palette {
    std::string ScrollBox;
    std::vector<PaletteButton> Buttons;
};

// Appends the palette of items: a button for each named item, in item order. The palette is
// appended before its buttons are made, so when a picture cannot be made into a glyph (it is no
// bitmap: EInvalidGraphic "Bitmap image is not valid"), what was built up to that button stays
// and the error passes on.
void AppendPalette(std::vector<Palette>& palettes, std::string_view scrollBox, const assets::TPictureCollection& items);

// The glyph of a picture, made from the bitmap file image the picture writes of itself.
// Nothing for an empty picture; throws EInvalidGraphic for a picture that writes no bitmap.
std::optional<assets::RgbImage> MakeGlyph(const assets::TPicture& picture);

}  // namespace velkaris::editor
