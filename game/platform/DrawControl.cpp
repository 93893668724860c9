#include "game/platform/DrawControl.h"

namespace velkaris::game {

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
    platform_.FinalizeDisplay();
}

bool DrawControl::CanDraw() const { return initialized_ && platform_.CanDraw(); }

void DrawControl::PresentFrame() {
    if (CanDraw()) platform_.Present(back_);
}

}  // namespace velkaris::game
