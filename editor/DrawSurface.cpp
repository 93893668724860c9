#include "editor/DrawSurface.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <exception>
#include <iostream>

namespace velkaris::editor {

namespace {

constexpr int kPixelsPerBand = 32 * 1024;
// The grain in which changes are repainted: animated pictures all over the board change a few
// pixels each, and repainting the rectangle around them all would convert and send most of the
// view at every animation step.
constexpr int kChangeTile = 32;

render::Rect ToRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

DrawSurface::DrawSurface(QWidget* parent, EditorModel& model)
    : QWidget(parent), model_(model), device_([this] { return initialized_; })
{
    setObjectName(QStringLiteral("DXDraw1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DrawSurface::~DrawSurface()
{
    Finalize();
}

void DrawSurface::Finalize()
{
    if (initialized_ && OnFinalize) {
        OnFinalize();
    }
    initialized_ = false;
    for (assets::TPictureCollection* collection : pictures_) {
        collection->ReleaseSurfaces();
    }
    pictures_.clear();
}

void DrawSurface::BindPictures(assets::TPictureCollection& collection)
{
    collection.BindDXDraw(device_);
    pictures_.push_back(&collection);
}

void DrawSurface::Initialize()
{
    if (initialized_) {
        return;
    }
    initialized_ = true;
    for (assets::TPictureCollection* collection : pictures_) {
        collection->RestoreSurfaces();
    }
    picture_.Forget();
    if (OnInitialize) {
        OnInitialize();
    }
}

void DrawSurface::SetSurfaceSize(int width, int height)
{
    if (back_ && back_->Width() == width && back_->Height() == height) {
        return;
    }
    back_.emplace(width, height);
    back_->FillColor(0);
    picture_.Forget();
    shown_.Reset(width, height);
    setFixedSize(width, height);
    update();
}

render::Rect DrawSurface::VisibleArea() const
{
    return ToRect(visibleRegion().boundingRect());
}

void DrawSurface::ShowCurrentPicture()
{
    // A scroll that brings undrawn parts into view repaints them itself; a frame only has to look
    // at the view when the state has changed.
    if (!initialized_ || !back_ || picture_.HoldsStateOf(model_)) {
        return;
    }
    const render::Rect visible = VisibleArea();
    bool drew = false;
    try {
        drew = picture_.Update(model_, *back_, visible);
    } catch (...) {
        PresentChanges(visible);
        throw;
    }
    if (drew) {
        PresentChanges(visible);
    }
}

void DrawSurface::PresentChanges(const render::Rect& drawn)
{
    QRegion changed;
    for (const render::Rect& tiles : shown_.TakeChangedTiles(back_->Raw(), drawn, kChangeTile)) {
        changed += QRect(tiles.left, tiles.top, tiles.width, tiles.height);
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void DrawSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!back_) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    if (initialized_) {
        // A scroll or an expose may bring parts into view that the frames never drew, or drew
        // for an earlier board: they are drawn now, even while no frames run.
        const render::Rect drawn = ToRect(event->rect().united(visibleRegion().boundingRect()));
        try {
            if (picture_.Complete(model_, *back_, drawn)) {
                PresentChanges(drawn);
            }
        } catch (const std::exception& error) {
            // No box can open inside a paint; the next frame reports it.
            std::cerr << "Tilewright: " << error.what() << '\n';
        }
    }
    const QImage pixels(back_->Pixels(), back_->Width(), back_->Height(), back_->Pitch(), QImage::Format_RGB16);
    for (const QRect& exposed : event->region()) {
        // A screen of another depth makes Qt convert the pixels as it draws them, and a large
        // conversion is spread over its thread pool. Sixty times a second, waking the pool costs
        // more than the conversion itself, so the picture goes in bands small enough for one
        // thread.
        const int bandHeight = std::max(1, kPixelsPerBand / std::max(1, exposed.width()));
        for (int top = exposed.top(); top <= exposed.bottom(); top += bandHeight) {
            const QRect band(exposed.left(), top, exposed.width(), std::min(bandHeight, exposed.bottom() + 1 - top));
            painter.drawImage(band, pixels, band);
        }
    }
}

void DrawSurface::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(event->button(), at.x(), at.y());
    }
}

}  // namespace velkaris::editor
