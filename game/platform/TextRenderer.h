#pragma once
// Text for the game's canvas, drawn with a scalable font from the system's font folder. The game
// owns one beside its back surface; the shared surfaces know nothing of fonts.

#include <cstdint>
#include <map>
#include <string_view>

#include "render/Surface.h"

typedef struct _TTF_Font TTF_Font;

namespace velkaris::game {

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // UTF-8 text without background, its top-left corner at (x, y), in a canvas colour value;
    // pointSize as on a 96-dpi screen. Draws nothing when no font can be had.
    void Draw(render::BackSurface& dest, int x, int y, std::string_view text, std::int32_t color,
              int pointSize);

private:
    TTF_Font* FontOfSize(int pixelSize);

    bool initialized_ = false;
    bool reportedMissingFont_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace velkaris::game
