#pragma once
// The editor's drawing control: a widget the size of the board's surface that shows the board's
// picture from the back surface's RGB565 pixels as they are, makes the picture surfaces of the
// lists bound to it once it initialises, and passes mouse presses on.

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "assets/PictureCollection.h"
#include "editor/model/BoardPicture.h"
#include "editor/model/EditorModel.h"
#include "render/PictureSurfaces.h"
#include "render/ShownPicture.h"
#include "render/Surface.h"

namespace velkaris::editor {

class DrawSurface final : public QWidget {
public:
    // The model's state is the picture shown.
    DrawSurface(QWidget* parent, EditorModel& model);
    ~DrawSurface() override;

    std::function<void()> OnInitialize;
    std::function<void()> OnFinalize;
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;

    // The collection's surfaces are made when the control initialises.
    void BindPictures(assets::TPictureCollection& collection);
    // Makes the surfaces of the bound collections and raises OnInitialize; once per run.
    void Initialize();
    // Raises OnFinalize, frees the bound collections' surfaces and lets go of them. The window
    // that owns the collections calls it before they go.
    void Finalize();
    bool CanDraw() const noexcept { return initialized_; }

    // The control's size; the back surface always has it.
    void SetSurfaceSize(int width, int height);
    render::BackSurface& Back() noexcept { return *back_; }
    // Shows the picture of the model's state as it now is where the window shows the control.
    // Only a picture that differs from the one shown is drawn, and only the part the scroll box
    // shows; only the pixels that changed are repainted. What was drawn before an error is shown
    // all the same.
    void ShowCurrentPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    render::Rect VisibleArea() const;
    // Repaints what the back surface holds inside drawn that is not on screen yet.
    void PresentChanges(const render::Rect& drawn);

    EditorModel& model_;
    std::optional<render::BackSurface> back_;
    BoardPicture picture_;
    // On a still board only the animated pieces change, and repainting the rest would cost Qt a
    // conversion to the screen's depth sixty times a second.
    render::ShownPicture shown_;
    render::PictureSurfaceDevice device_;
    std::vector<assets::TPictureCollection*> pictures_;
    bool initialized_ = false;
};

}  // namespace velkaris::editor
