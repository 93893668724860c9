/*
 * Scales an RGB565 logical picture into a letterboxed window surface of 2- or 4-byte pixels. The
 * constructor precomputes every lookup a frame needs: for each window column and row of the
 * picture box, the logical one it shows; for each logical column and row boundary, where it begins
 * in the window; and the window value of every RGB565 value. DrawAll paints the black bars and
 * then the whole picture, Draw repaints one logical rectangle, and DrawRuns repaints changed runs.
 * WindowAreas gives the window rectangles covering logical ones. The tables assume a window of the
 * letterbox's size and format, which Fits checks.
 */
#include "render/WindowScaler.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "render/Rgb565.h"

namespace velkaris::render {
namespace {

// Runs whose window memory is asked for ahead of drawing them, and the size of a cache line.
constexpr std::size_t kPrefetchAhead = 6;
// Prefetches step through a run's bytes by this many, so each cache line of the run is asked for
// once.
constexpr std::ptrdiff_t kCacheLine = 64;

// 5 or 6 bits widened to 8 by repeating the top bits, so full intensity stays full (31 -> 255).
std::uint8_t Widen5(unsigned value) { return static_cast<std::uint8_t>((value << 3) | (value >> 2)); }
// Worked: 63 becomes (63 << 2) | (63 >> 4) = 252 | 3 = 255, and Widen5 gives 31 → 248 | 7 = 255,
// while 0 stays 0.
std::uint8_t Widen6(unsigned value) { return static_cast<std::uint8_t>((value << 2) | (value >> 4)); }

template <typename WindowPixel>
std::vector<WindowPixel> ColourTable(const SDL_PixelFormat& format) {
    // One entry for each of the 65536 RGB565 values, so drawing a pixel is a single lookup; bits
    // 15-11 are red, 10-5 green and 4-0 blue.
    std::vector<WindowPixel> table(0x10000);
    for (unsigned value = 0; value < table.size(); ++value) {
        table[value] = static_cast<WindowPixel>(SDL_MapRGB(&format, Widen5(value >> 11),
                                                           Widen6((value >> 5) & 0x3F), Widen5(value & 0x1F)));
    }
    return table;
}

// The window's counterpart of PixelRow, typed by the window's pixel size and using the window's
// own pitch.
template <typename WindowPixel>
WindowPixel* WindowRow(SDL_Surface& window, int y) {
    return reinterpret_cast<WindowPixel*>(static_cast<std::uint8_t*>(window.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * window.pitch);
}

}  // namespace

bool WindowScaler::Supports(const SDL_PixelFormat& format) noexcept {
    // Only these sizes have an integer pixel type the drawing loops can write; 3-byte formats are
    // refused.
    return format.BytesPerPixel == 2 || format.BytesPerPixel == 4;
}

WindowScaler::WindowScaler(const Letterbox& letterbox, const SDL_PixelFormat& windowFormat)
    : letterbox_(letterbox),
      format_(windowFormat.format),
      black_(SDL_MapRGB(&windowFormat, 0, 0, 0)) {
    // Thrown before any table is built, so an unsupported format costs nothing.
    if (!Supports(windowFormat)) throw std::invalid_argument("Unsupported window pixel format");
    const Rect& picture = letterbox_.Picture();
    // Entry x is the logical column shown by window column x of the picture box, counted from the
    // box's left edge.
    columnSource_.resize(static_cast<std::size_t>(picture.width));
    for (int x = 0; x < picture.width; ++x)
        columnSource_[static_cast<std::size_t>(x)] = Letterbox::LogicalOf(x, letterbox_.LogicalWidth(), picture.width);
    rowSource_.resize(static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rowSource_[static_cast<std::size_t>(y)] = Letterbox::LogicalOf(y, letterbox_.LogicalHeight(), picture.height);
    // LogicalWidth() + 1 entries: entry x is the window column, relative to the box, where logical
    // column x begins, and the last marks the end, so logical columns [l, r) cover firstColumn_[r]
    // - firstColumn_[l] window columns.
    for (int x = 0; x <= letterbox_.LogicalWidth(); ++x)
        firstColumn_.push_back(letterbox_.ToWindow({x, 0, 0, 0}).left - picture.left);
    for (int y = 0; y <= letterbox_.LogicalHeight(); ++y)
        firstRow_.push_back(letterbox_.ToWindow({0, y, 0, 0}).top - picture.top);
    // Only one table is filled, and Draw and DrawRuns choose by which is empty.
    if (windowFormat.BytesPerPixel == 2)
        colours16_ = ColourTable<std::uint16_t>(windowFormat);
    else
        colours32_ = ColourTable<std::uint32_t>(windowFormat);
}

bool WindowScaler::Fits(const SDL_Surface& window) const noexcept {
    // The format enum and size must both match, as the tables and the colour values were made for
    // them.
    return window.format->format == format_ && window.w == letterbox_.WindowWidth() &&
           window.h == letterbox_.WindowHeight();
}

void WindowScaler::DrawAll(const SDL_Surface& picture, SDL_Surface& window) const {
    // Only the bars are filled: the picture covers the rest, and a whole-window fill would double
    // the cost of a frame that changes everywhere.
    const Rect& box = letterbox_.Picture();
    const int right = box.left + box.width;
    const int bottom = box.top + box.height;
    // The left and right bars run the full window height; the top and bottom ones span only the
    // box's width, so no bar overlaps another.
    const SDL_Rect bars[] = {
        {0, 0, box.left, letterbox_.WindowHeight()},
        {right, 0, letterbox_.WindowWidth() - right, letterbox_.WindowHeight()},
        {box.left, 0, box.width, box.top},
        {box.left, bottom, box.width, letterbox_.WindowHeight() - bottom},
    };
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(&window, &bar, black_);
    }
    Draw(picture, {0, 0, letterbox_.LogicalWidth(), letterbox_.LogicalHeight()}, window);
}

Rect WindowScaler::WindowArea(const Rect& logical) const {
    // Kept inside the picture, so the column and row tables are never read past their ends.
    const int left = std::clamp(logical.left, 0, letterbox_.LogicalWidth());
    const int top = std::clamp(logical.top, 0, letterbox_.LogicalHeight());
    // Right and bottom are clamped to at least left and top, so the area is never negative:
    // logical left -5 with width 3 gives left 0 and right 0, an empty area.
    const int right = std::clamp(logical.left + logical.width, left, letterbox_.LogicalWidth());
    const int bottom = std::clamp(logical.top + logical.height, top, letterbox_.LogicalHeight());
    const Rect& box = letterbox_.Picture();
    const int windowLeft = firstColumn_[static_cast<std::size_t>(left)];
    const int windowTop = firstRow_[static_cast<std::size_t>(top)];
    return {box.left + windowLeft, box.top + windowTop, firstColumn_[static_cast<std::size_t>(right)] - windowLeft,
            firstRow_[static_cast<std::size_t>(bottom)] - windowTop};
}

Rect WindowScaler::Draw(const SDL_Surface& picture, const Rect& logical, SDL_Surface& window) const {
    const Rect area = WindowArea(logical);
    // An empty area is returned as it is and nothing is drawn.
    if (area.width <= 0 || area.height <= 0) return area;
    if (colours16_.empty())
        DrawRows(picture, area, window, colours32_);
    else
        DrawRows(picture, area, window, colours16_);
    return area;
}

void WindowScaler::DrawRuns(const SDL_Surface& picture, const std::vector<ChangedRun>& runs,
                            SDL_Surface& window) const {
    if (colours16_.empty())
        DrawRunRows(picture, runs, window, colours32_);
    else
        DrawRunRows(picture, runs, window, colours16_);
}

std::vector<SDL_Rect> WindowScaler::WindowAreas(const std::vector<Rect>& logical) const {
    std::vector<SDL_Rect> areas;
    areas.reserve(logical.size());
    for (const Rect& area : logical) {
        const Rect shown = WindowArea(area);
        // Rectangles that map to nothing in the window are dropped, so the result may hold fewer
        // entries than logical.
        if (shown.width > 0 && shown.height > 0) areas.push_back({shown.left, shown.top, shown.width, shown.height});
    }
    return areas;
}

template <typename WindowPixel>
void WindowScaler::DrawRows(const SDL_Surface& picture, const Rect& area, SDL_Surface& window,
                            const std::vector<WindowPixel>& colours) const {
    const Rect& box = letterbox_.Picture();
    const int firstColumn = area.left - box.left;
    // Offset so that columns[x] is the logical column for window column area.left + x.
    const int* columns = columnSource_.data() + firstColumn;
    const auto rowBytes = static_cast<std::size_t>(area.width) * sizeof(WindowPixel);
    const WindowPixel* previous = nullptr;
    int previousSource = -1;
    for (int y = area.top; y < area.top + area.height; ++y) {
        WindowPixel* out = WindowRow<WindowPixel>(window, y) + area.left;
        const int source = rowSource_[static_cast<std::size_t>(y - box.top)];
        // When the picture is scaled up, neighbouring window rows show the same logical row; the
        // row just written is copied instead of looked up again, as when window rows 0 and 1 both
        // show logical row 0 at scale 2.
        if (source == previousSource) {
            std::memcpy(out, previous, rowBytes);
        } else {
            const Pixel565* in = PixelRow(picture, source);
            for (int x = 0; x < area.width; ++x) out[x] = colours[in[columns[x]]];
        }
        previous = out;
        previousSource = source;
    }
}

template <typename WindowPixel>
void WindowScaler::DrawRunRows(const SDL_Surface& picture, const std::vector<ChangedRun>& runs, SDL_Surface& window,
                               const std::vector<WindowPixel>& colours) const {
    const Rect& box = letterbox_.Picture();
    const int logicalWidth = letterbox_.LogicalWidth();
    const int logicalHeight = letterbox_.LogicalHeight();
    // What WindowArea gives for the run's row, with no more than a run needs: this is worked out
    // twice for each of thousands of runs a frame.
    const auto windowArea = [&](const ChangedRun& run) {
        // Runs on rows outside the picture become empty and are skipped below; reading firstRow_
        // at run.y + 1 is in range because the table has one entry more than the rows.
        if (run.y < 0 || run.y >= logicalHeight) return Rect{};
        const int runLeft = std::clamp(run.left, 0, logicalWidth);
        const int runRight = std::clamp(run.right, runLeft, logicalWidth);
        const int left = firstColumn_[static_cast<std::size_t>(runLeft)];
        const int top = firstRow_[static_cast<std::size_t>(run.y)];
        return Rect{box.left + left, box.top + top, firstColumn_[static_cast<std::size_t>(runRight)] - left,
                    firstRow_[static_cast<std::size_t>(run.y) + 1] - top};
    };
    for (std::size_t index = 0; index < runs.size(); ++index) {
        // The window surface is written only where the picture changed, a few times a second, so
        // its memory is seldom in the cache: asking for the lines of a run a few runs ahead lets
        // their fetches overlap instead of waiting for each in turn.
        if (index + kPrefetchAhead < runs.size()) {
            const Rect ahead = windowArea(runs[index + kPrefetchAhead]);
            const auto bytes = static_cast<std::ptrdiff_t>(ahead.width) * static_cast<std::ptrdiff_t>(sizeof(WindowPixel));
            // A run with no width asks for nothing.
            for (int row = ahead.top; row < ahead.top + ahead.height && bytes > 0; ++row) {
                const auto* line = reinterpret_cast<const char*>(WindowRow<WindowPixel>(window, row) + ahead.left);
                // The second argument 1 asks for the line with intent to write.
                for (std::ptrdiff_t byte = 0; byte < bytes; byte += kCacheLine) __builtin_prefetch(line + byte, 1);
                // The run may start partway into a cache line, so stepping from its start can stop
                // short of its last line; asking for the last byte covers that line too.
                __builtin_prefetch(line + bytes - 1, 1);
            }
        }
        const Rect area = windowArea(runs[index]);
        if (area.width <= 0 || area.height <= 0) continue;
        const Pixel565* in = PixelRow(picture, runs[index].y);
        const int* columns = columnSource_.data() + (area.left - box.left);
        const auto rowBytes = static_cast<std::size_t>(area.width) * sizeof(WindowPixel);
        WindowPixel* out = WindowRow<WindowPixel>(window, area.top) + area.left;
        // A picture row showing on one window row is written directly, with no copy of a row.
        if (area.height == 1) {
            for (int x = 0; x < area.width; ++x) out[x] = colours[in[columns[x]]];
            continue;
        }
        // Scaled up, most picture rows show on two window rows: both are written at once, as a
        // copy call per short run would cost more than the pixels.
        WindowPixel* second = WindowRow<WindowPixel>(window, area.top + 1) + area.left;
        for (int x = 0; x < area.width; ++x) out[x] = second[x] = colours[in[columns[x]]];
        // Any rows past the second repeat the first, copied whole.
        for (int row = 2; row < area.height; ++row)
            std::memcpy(WindowRow<WindowPixel>(window, area.top + row) + area.left, out, rowBytes);
    }
}

}  // namespace velkaris::render
