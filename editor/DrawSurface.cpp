#include "editor/DrawSurface.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace velkaris::editor {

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
    setFixedSize(width, height);
    update();
}

void DrawSurface::PresentFrame()
{
    update();
}

void DrawSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!back_) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const QImage pixels(back_->Pixels(), back_->Width(), back_->Height(), back_->Pitch(), QImage::Format_RGB16);
    painter.drawImage(0, 0, pixels);
}

void DrawSurface::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(event->button(), at.x(), at.y());
    }
}

}  // namespace velkaris::editor
