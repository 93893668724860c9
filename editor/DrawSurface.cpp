#include "editor/DrawSurface.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace velkaris::editor {

namespace {

constexpr int kPixelsPerBand = 32 * 1024;

}  // namespace

DrawSurface::DrawSurface(QWidget* parent)
    : QWidget(parent), device_([this] { return initialized_; })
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
    shown_.Reset(width, height);
    setFixedSize(width, height);
    update();
}

void DrawSurface::ClipToVisiblePart()
{
    const QRect visible = visibleRegion().boundingRect();
    back_->ClipTo({visible.x(), visible.y(), visible.width(), visible.height()});
}

void DrawSurface::PresentFrame()
{
    if (!back_) {
        return;
    }
    if (const auto changed = shown_.TakeChanges(back_->Raw())) {
        update(changed->left, changed->top, changed->width, changed->height);
    }
}

void DrawSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    if (!back_) {
        painter.fillRect(exposed, Qt::black);
        return;
    }
    const QImage pixels(back_->Pixels(), back_->Width(), back_->Height(), back_->Pitch(), QImage::Format_RGB16);
    // A screen of another depth makes Qt convert the pixels as it draws them, and a large
    // conversion is spread over its thread pool. Sixty times a second, waking the pool costs
    // more than the conversion itself, so the picture goes in bands small enough for one thread.
    const int bandHeight = std::max(1, kPixelsPerBand / std::max(1, exposed.width()));
    for (int top = exposed.top(); top <= exposed.bottom(); top += bandHeight) {
        const QRect band(exposed.left(), top, exposed.width(), std::min(bandHeight, exposed.bottom() + 1 - top));
        painter.drawImage(band, pixels, band);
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
