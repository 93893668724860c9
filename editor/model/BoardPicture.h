#pragma once
// The board's picture as the drawing control's back surface holds it: what it was drawn from and
// which part of it is drawn. The window shows only part of a large board, and at rest the picture
// changes only at the animation's steps, so a part is drawn only when it does not hold the
// picture asked for yet; the pixels it holds are always those of a full redraw.

#include <optional>

#include "editor/model/EditorModel.h"
#include "render/Surface.h"

namespace velkaris::editor {

class BoardPicture {
public:
    // True when what was drawn is the picture of the model's state as it is now.
    bool HoldsStateOf(const EditorModel& model) const;
    // Makes area of back hold the picture of the model's state as it is now; a frame asks this
    // for the part the window shows. True when it drew.
    bool Update(EditorModel& model, render::BackSurface& back, const render::Rect& area);
    // Makes area of back hold the picture last drawn, or the state's when none was or the board
    // has changed since: an expose or a scroll completes what is shown, and shows no animation
    // step before a frame does. True when it drew.
    bool Complete(EditorModel& model, render::BackSurface& back, const render::Rect& area);
    // The back surface no longer holds what was drawn: it was made anew, or its pictures were.
    void Forget() noexcept;

private:
    void Draw(EditorModel& model, render::BackSurface& back, const render::Rect& area, const PictureInputs& inputs);

    std::optional<PictureInputs> drawnFrom_;
    render::Rect drawn_{};
};

// True when inner lies wholly inside outer; an empty rectangle lies inside every one.
bool Contains(const render::Rect& outer, const render::Rect& inner) noexcept;

}  // namespace velkaris::editor
