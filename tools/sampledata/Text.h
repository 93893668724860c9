#pragma once
// Text for the drawn art, rendered from a TrueType font into coverage masks that the canvas
// paints with fills, outlines and shadows like any other shape.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tools/sampledata/Canvas.h"
#include "tools/sampledata/Image.h"

namespace velkaris::sampledata {

// Coverage 0..1 per pixel; the ink box is the part that holds any coverage.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;  // right and bottom exclusive
    float At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : coverage[static_cast<std::size_t>(y) * width + x];
    }
};

struct TextStyle {
    Paint fill = Solid(Rgba::Hex(0xFFFFFF));
    Rgba outline{};           // no outline while transparent
    float outlineWidth = 0;   // pixels around the glyphs
};

// The fonts of one run: opened on first use per pixel size, closed with the library.
class Fonts {
public:
    // Finds the bold sans font; throws std::runtime_error naming where it looked when absent.
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TextMask Render(std::string_view text, int pixelSize, bool bold = true);
    // Narrow bold figures for the small digit strips.
    TextMask RenderCondensed(std::string_view text, int pixelSize);

private:
    struct OpenFont;
    OpenFont& Get(const std::string& path, int pixelSize);
    TextMask RenderWith(const std::string& path, std::string_view text, int pixelSize);
    std::string boldPath_;
    std::string regularPath_;
    std::string condensedPath_;
    std::map<std::pair<std::string, int>, std::unique_ptr<OpenFont>> open_;
};

// Draws text with the ink box's top-left corner at (x, y).
void DrawText(Image& image, const TextMask& mask, float x, float y, const TextStyle& style);
// Draws text with the ink box centred on (cx, cy).
void DrawTextCentred(Image& image, const TextMask& mask, float cx, float cy, const TextStyle& style);

}  // namespace velkaris::sampledata
