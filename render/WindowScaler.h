#pragma once
// Shows an RGB565 picture on a window surface of another size and pixel format: nearest-neighbour
// scaling into the letterbox, black bars around it. Where no graphics hardware scales for us,
// this is the whole cost of showing a frame, so it is kept to table look-ups and row copies: each
// window column's picture column is worked out once, each picture colour's window value once, and
// window rows showing the same picture row are copied from the first.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "render/Letterbox.h"
#include "render/ShownPicture.h"
#include "render/Surface.h"

namespace velkaris::render {

class WindowScaler {
public:
    // True for the window pixel formats this scaler writes: 2 or 4 bytes a pixel.
    static bool Supports(const SDL_PixelFormat& format) noexcept;

    // For a window surface of that pixel format and the letterbox's window size.
    WindowScaler(const Letterbox& letterbox, const SDL_PixelFormat& windowFormat);

    const Letterbox& Box() const noexcept { return letterbox_; }
    // The window surface still has the format and size this scaler was made for.
    bool Fits(const SDL_Surface& window) const noexcept;

    // The whole window: the picture and black bars around it.
    void DrawAll(const SDL_Surface& picture, SDL_Surface& window) const;
    // Draws the window pixels showing the picture's logical rectangle and returns them.
    Rect Draw(const SDL_Surface& picture, const Rect& logical, SDL_Surface& window) const;
    // Draws the window pixels showing the runs' logical pixels, and only those.
    void DrawRuns(const SDL_Surface& picture, const std::vector<ChangedRun>& runs, SDL_Surface& window) const;
    // The window rectangles showing the logical ones, empty ones left out, ready to be sent
    // together.
    std::vector<SDL_Rect> WindowAreas(const std::vector<Rect>& logical) const;

private:
    // The window pixels showing the part of a logical rectangle inside the picture.
    Rect WindowArea(const Rect& logical) const;
    template <typename WindowPixel>
    void DrawRows(const SDL_Surface& picture, const Rect& area, SDL_Surface& window,
                  const std::vector<WindowPixel>& colours) const;
    template <typename WindowPixel>
    void DrawRunRows(const SDL_Surface& picture, const std::vector<ChangedRun>& runs, SDL_Surface& window,
                     const std::vector<WindowPixel>& colours) const;

    Letterbox letterbox_;
    std::uint32_t format_;
    std::uint32_t black_;
    // Picture column of each window column of the letterbox, and picture row of each row.
    std::vector<int> columnSource_;
    std::vector<int> rowSource_;
    // The other way round: the first window column (row) of the letterbox showing each picture
    // column (row), and one past the last at the end.
    std::vector<int> firstColumn_;
    std::vector<int> firstRow_;
    // Window pixel value of each RGB565 value; only the table of the window's pixel size is filled.
    std::vector<std::uint16_t> colours16_;
    std::vector<std::uint32_t> colours32_;
};

}  // namespace velkaris::render
