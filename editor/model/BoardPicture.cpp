/*
 * Keeps the back surface's board picture current with as little drawing as it can: drawnFrom_
 * records the inputs last drawn and drawn_ the one area they cover. Update redraws when the
 * state's inputs differ, Complete only draws an area the last drawing does not cover, and Forget
 * drops both so the next call draws.
 */
#include "editor/model/BoardPicture.h"

namespace velkaris::editor {

bool Contains(const render::Rect& outer, const render::Rect& inner) noexcept
{
    // A zero or negative width or height covers no pixels, so nothing needs drawing.
    if (inner.width <= 0 || inner.height <= 0) {
        return true;
    }
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width && inner.top + inner.height <= outer.top + outer.height;
}

bool BoardPicture::HoldsStateOf(const EditorModel& model) const
{
    return drawnFrom_ && model.PictureNowIs(*drawnFrom_);
}

bool BoardPicture::Update(EditorModel& model, render::BackSurface& back, const render::Rect& area)
{
    if (HoldsStateOf(model)) {
        return Complete(model, back, area);
    }
    // Nothing drawn counts until the new picture is whole.
    drawnFrom_.reset();
    PictureInputs now = model.PictureNow();
    Draw(model, back, area, now);
    drawnFrom_ = std::move(now);
    return true;
}

bool BoardPicture::Complete(EditorModel& model, render::BackSurface& back, const render::Rect& area)
{
    // Another board takes its own picture at once; only the animation waits for the next frame.
    if (!drawnFrom_ || !DrawsAlike(drawnFrom_->Board, model.State.Board)) {
        return Update(model, back, area);
    }
    if (Contains(drawn_, area)) {
        return false;
    }
    Draw(model, back, area, *drawnFrom_);
    return true;
}

void BoardPicture::Forget() noexcept
{
    drawnFrom_.reset();
    drawn_ = {};
}

void BoardPicture::Draw(EditorModel& model, render::BackSurface& back, const render::Rect& area,
                        const PictureInputs& inputs)
{
    // Cleared first so that a drawing that throws leaves no area counted as drawn; only the latest
    // area is kept, never a union of areas.
    drawn_ = {};
    back.ClipTo(area);
    model.DrawPicture(back, inputs);
    drawn_ = area;
}

}  // namespace velkaris::editor
