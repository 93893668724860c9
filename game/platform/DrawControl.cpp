#include "game/platform/DrawControl.h"

#include <utility>

namespace velkaris::game {
namespace {

// Past this many changed pictures a frame is drawn inside the one rectangle around them all:
// finding and joining their areas would cost more than it saves.
constexpr std::size_t kMostChangedPictures = 48;

}  // namespace

DrawControl::DrawControl(Platform& platform, int width, int height, int bitCount)
    : platform_(platform),
      width_(width),
      height_(height),
      bitCount_(bitCount),
      back_(width, height),
      pictureDevice_([this] { return initialized_; }) {}

DrawControl::~DrawControl() { FinalizeDisplay(); }

void DrawControl::BindPictures(assets::TPictureCollection& collection) {
    collection.BindDXDraw(pictureDevice_);
    pictures_.push_back(&collection);
}

void DrawControl::InitializeDisplay() {
    FinalizeDisplay();
    platform_.InitializeDisplay(width_, height_, bitCount_);
    initialized_ = true;
    // The pictures' surfaces are made anew, and a new display shows nothing of the old one.
    ForgetShown();
    for (auto* collection : pictures_) {
        collection->BindDXDraw(pictureDevice_);
        collection->RestoreSurfaces();
    }
    if (OnInitialize) OnInitialize();
}

void DrawControl::FinalizeDisplay() {
    if (!initialized_) return;
    if (OnFinalize) OnFinalize();
    for (auto* collection : pictures_) {
        collection->ReleaseSurfaces();
        // Releasing forgets the device; the next initialisation binds it again.
    }
    initialized_ = false;
    ForgetShown();
    platform_.FinalizeDisplay();
}

bool DrawControl::CanDraw() const { return initialized_ && platform_.CanDraw(); }

// Drawn at once, the back surface no longer holds the picture on screen.
void DrawControl::FillColor(render::Pixel565 value) {
    if (recording_) return frame_.Fill(value);
    ForgetShown();
    back_.FillColor(value);
}

void DrawControl::DrawPattern(assets::TPictureCollectionItem& item, int x, int y, int pattern) {
    if (recording_) {
        if (const auto source = render::PatternSourceOf(item, pattern))
            frame_.Blit(*source->surface, source->rect, back_, x, y);
        return;
    }
    ForgetShown();
    render::DrawPattern(item, back_, x, y, pattern);
}

void DrawControl::DrawPatternAlpha(assets::TPictureCollectionItem& item, const render::Rect& destRect, int pattern,
                                   int alpha) {
    if (recording_) {
        if (const auto source = render::PatternSourceOf(item, pattern))
            frame_.BlitScaledAlpha(*source->surface, source->rect, destRect, alpha);
        return;
    }
    ForgetShown();
    render::DrawPatternAlpha(item, back_, destRect, pattern, alpha);
}

void DrawControl::DrawLine(int x0, int y0, int x1, int y1, std::int32_t color) {
    if (recording_) return frame_.Line(x0, y0, x1, y1, color);
    ForgetShown();
    back_.DrawLine(x0, y0, x1, y1, color);
}

void DrawControl::DrawText(int x, int y, std::string_view text, std::int32_t color, int pointSize) {
    if (recording_) return frame_.Text(x, y, text, color, pointSize);
    ForgetShown();
    text_.Draw(back_, x, y, text, color, pointSize);
}

void DrawControl::BeginFrame() {
    frame_.Clear();
    recording_ = KeepFramesAsLists;
    framePresented_ = false;
}

void DrawControl::EndFrame() {
    if (!framePresented_) ForgetShown();
    frame_.Clear();
    recording_ = false;
}

void DrawControl::ForgetShown() noexcept {
    shown_.Clear();
    shownKnown_ = false;
}

void DrawControl::PresentFrame() {
    if (!recording_) {
        if (CanDraw()) platform_.Present(back_);
        return;
    }
    framePresented_ = true;
    if (!CanDraw()) {
        // Nothing reaches the screen, and what it shows when it comes back is anyone's guess.
        ForgetShown();
        return;
    }
    if (shownKnown_ && frame_ == shown_) {
        ++framesAlreadyShown_;
        return;
    }
    const auto changed = DrawFrame();
    const bool taken = changed ? platform_.PresentChanged(back_, *changed) : platform_.Present(back_);
    ++framesDrawn_;
    // A picture the display did not take is not on screen: the next frame is drawn and sent
    // whole, though it be the same.
    if (!taken) return;
    std::swap(frame_, shown_);
    shownKnown_ = true;
}

std::optional<std::vector<render::Rect>> DrawControl::DrawFrame() {
    const render::TextPainter drawText = [this](render::BackSurface& dest, const render::TextOp& text) {
        text_.Draw(dest, text.x, text.y, text.text, text.color, text.pointSize);
    };
    const auto changed = shownKnown_ ? render::ChangedAreas(shown_, frame_, kMostChangedPictures) : std::nullopt;
    // Should drawing or sending fail part-way, neither the back surface nor the screen is known
    // to show either list.
    ForgetShown();
    if (changed) {
        for (const render::Rect& area : *changed) frame_.ReplayInside(back_, area, drawText);
        ++framesDrawnInPart_;
    } else {
        frame_.Replay(back_, drawText);
    }
    return changed;
}

}  // namespace velkaris::game
