#pragma once
// Text for the game's canvas, drawn with a scalable font from the system's font folder.

#include <SDL.h>

#include <map>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace velkaris::game {

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws UTF-8 text blended over dest; draws nothing when no font can be had.
    void Draw(SDL_Surface& dest, int x, int y, std::string_view text, SDL_Color color,
              int pixelSize);

private:
    TTF_Font* FontOfSize(int pixelSize);

    bool initialized_ = false;
    bool reportedMissingFont_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace velkaris::game
