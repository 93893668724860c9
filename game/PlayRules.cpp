#include "game/PlayRules.h"

#include <cmath>
#include <cstddef>

namespace velkaris::game::rules {
namespace {

using board::CellIndex;
using board::TLevelCell;

// How each marker moves its Ball: the cell step on the board, the screen step of the sliding
// ball's top corner, and the ball.dxg patterns it rolls through.
struct DirectionRule {
    std::int32_t marker;
    std::int32_t di, dj;
    int xSign, ySign;
    std::int32_t startPattern;
    std::int32_t rollStep;
    // Applied in every moving frame: a pattern at or past wrapLimit (in the roll's direction)
    // becomes wrapTo.
    std::int32_t wrapLimit, wrapTo;
};

constexpr DirectionRule kDirections[] = {
    {MarkerUpRight, 0, -1, +1, -1, 0, +1, 11, 0},
    {MarkerDownLeft, 0, +1, -1, +1, 11, -1, 0, 11},
    {MarkerDownRight, +1, 0, +1, +1, 11, +1, 21, 11},
    {MarkerUpLeft, -1, 0, -1, -1, 21, -1, 11, 21},
};

const DirectionRule* RuleOf(std::int32_t marker) noexcept {
    for (const auto& rule : kDirections)
        if (rule.marker == marker) return &rule;
    return nullptr;
}

// Horizontal cell pixels per frame stay exact in doubles; the halfway values a slide meets
// (52.5 at ten frames a cell) must go to the even neighbour, which rint does in the default
// rounding mode. Shapes come from files, so the sum may leave the 32-bit range: it wraps.
std::int32_t RoundHalfEven(double value) noexcept {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::rint(value)));
}

bool OnBoard(const GameState& state, std::int32_t i, std::int32_t j) noexcept {
    const auto& cells = state.Board.Cells;
    return i >= 0 && j >= 0 && static_cast<std::size_t>(i) < cells.size() &&
           static_cast<std::size_t>(j) < cells[static_cast<std::size_t>(i)].size();
}

const TLevelCell& CellAt(const GameState& state, std::int32_t i, std::int32_t j) {
    return state.Board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

TLevelCell& CellAt(GameState& state, std::int32_t i, std::int32_t j) {
    return state.Board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

bool IsOccupied(const TLevelCell& cell) noexcept {
    return cell.Kind == board::KindLand || cell.Kind == board::KindBall || cell.Kind == board::KindOther ||
           cell.Kind == board::KindObjectBall;
}

void EmptyCell(TLevelCell& cell) noexcept {
    cell.Kind.Assign(board::KindEmptiedInPlay);
    cell.Piece = board::kNone;
}

void PutBall(TLevelCell& cell, std::int32_t piece) noexcept {
    cell.Kind.Assign(board::KindBall);
    cell.Piece = piece;
}

void ClearMarkers(GameState& state) noexcept {
    for (auto& column : state.Board.Cells)
        for (auto& cell : column) cell.Marker = MarkerNone;
}

void Append(PlayOutcome& into, const PlayOutcome& from) {
    into.SoundEffects.insert(into.SoundEffects.end(), from.SoundEffects.begin(), from.SoundEffects.end());
    into.ClickDetached = into.ClickDetached || from.ClickDetached;
    into.ClockStarted = into.ClockStarted || from.ClockStarted;
}

}  // namespace

PlayOutcome SelectBall(GameState& state, std::int32_t I, std::int32_t J) {
    ClearMarkers(state);
    if (!OnBoard(state, I, J) || !(CellAt(state, I, J).Kind == board::KindBall)) return {};
    const std::int32_t piece = CellAt(state, I, J).Piece;
    state.BallPiece = piece;

    // Every neighbour the Ball could enter gets its marker: the free ones and any Object Ball...
    for (const auto& rule : {kDirections[3], kDirections[1], kDirections[2], kDirections[0]}) {
        const std::int32_t i = I + rule.di;
        const std::int32_t j = J + rule.dj;
        if (!OnBoard(state, i, j)) continue;
        auto& cell = CellAt(state, i, j);
        if (!(cell.Kind == board::KindLand || cell.Kind == board::KindBall || cell.Kind == board::KindOther))
            cell.Marker = rule.marker;
    }
    // ...then an Object Ball of another number gives it up again.
    for (const auto& rule : kDirections) {
        const std::int32_t i = I + rule.di;
        const std::int32_t j = J + rule.dj;
        if (!OnBoard(state, i, j)) continue;
        auto& cell = CellAt(state, i, j);
        if (cell.Kind == board::KindObjectBall && cell.Piece != piece) cell.Marker = MarkerNone;
    }
    return CheckTarget(state);
}

std::optional<CellIndex> MarkerOrigin(const GameState& state, std::int32_t I, std::int32_t J) {
    if (!OnBoard(state, I, J)) return std::nullopt;
    const DirectionRule* rule = RuleOf(CellAt(state, I, J).Marker);
    if (rule == nullptr) return std::nullopt;
    const CellIndex origin{I - rule->di, J - rule->dj};
    if (!OnBoard(state, origin.I, origin.J) || !(CellAt(state, origin.I, origin.J).Kind == board::KindBall))
        return std::nullopt;
    return origin;
}

PlayOutcome StartMove(GameState& state) {
    const std::int32_t hi = state.HoverI;
    const std::int32_t hj = state.HoverJ;
    const auto origin = MarkerOrigin(state, hi, hj);
    if (!origin) return {};
    const DirectionRule& rule = *RuleOf(CellAt(state, hi, hj).Marker);

    PlayOutcome outcome;
    outcome.ClickDetached = true;
    state.Direction = rule.marker;
    // The piece comes from the Ball itself: after a load, BallPiece may name another ball.
    state.BallPiece = CellAt(state, origin->I, origin->J).Piece;
    state.Undo.UndoMark = kUndoPossible;
    state.Undo.UndoSeconds = state.ElapsedSeconds;
    state.Undo.UndoSteps = state.Steps;
    state.Undo.UndoPiece = state.BallPiece;
    state.Undo.UndoI = state.FromI = origin->I;
    state.Undo.UndoJ = state.FromJ = origin->J;

    // The ball passes free cells from the marker on and stops before the first occupied one;
    // the cells beyond the edge count as occupied, so a ball never leaves the board.
    std::int32_t cells = 0;
    while (OnBoard(state, hi + cells * rule.di, hj + cells * rule.dj) &&
           !IsOccupied(CellAt(state, hi + cells * rule.di, hj + cells * rule.dj)))
        ++cells;
    const CellIndex stop{origin->I + cells * rule.di, origin->J + cells * rule.dj};
    EmptyCell(CellAt(state, origin->I, origin->J));
    EmptyCell(CellAt(state, stop.I, stop.J));
    state.TargetI = stop.I;
    state.TargetJ = stop.J;
    state.MoveFrames = cells * state.FramesPerCell;

    ClearMarkers(state);
    state.RollPattern = rule.startPattern;
    state.Moving = true;
    return outcome;
}

PlayOutcome AnimateMove(GameState& state) {
    const DirectionRule* rule = RuleOf(state.Direction);
    if (rule == nullptr) return {};

    // The roll count is never reset, so a slide's first pattern step comes after one to three
    // frames depending on where the last slide left it.
    if (++state.RollTick >= 3) {
        state.RollPattern += rule->rollStep;
        state.RollTick = 0;
    }
    if (rule->rollStep > 0 ? state.RollPattern >= rule->wrapLimit : state.RollPattern <= rule->wrapLimit)
        state.RollPattern = rule->wrapTo;
    ++state.MoveTick;

    // Long slides stand still for 300 of every 500 frames while the ball keeps rolling.
    if (state.MoveTick % 500 >= 200) return {};

    const auto& top = state.Board.CellShapes[static_cast<std::size_t>(state.FromI)]
                                            [static_cast<std::size_t>(state.FromJ)].TopCorner;
    const double f = state.MoveFrame;
    const double a = double(board::kHalfCellWidth) / state.FramesPerCell;
    const double b = double(board::kHalfCellHeight) / state.FramesPerCell;
    state.BallX = RoundHalfEven(top.X + rule->xSign * a * f);
    state.BallY = RoundHalfEven(top.Y + rule->ySign * b * f);

    if (state.MoveFrame != state.MoveFrames) {
        ++state.MoveFrame;
        return {};
    }

    state.Moving = false;
    state.MoveFrame = state.MoveTick = state.MoveFrames = 0;
    EmptyCell(CellAt(state, state.FromI, state.FromJ));
    PutBall(CellAt(state, state.TargetI, state.TargetJ), state.BallPiece);
    PlayOutcome outcome = CheckTarget(state);
    Append(outcome, SelectBall(state, state.TargetI, state.TargetJ));
    outcome.SoundEffects.push_back(EffectMoveBtn);
    return outcome;
}

PlayOutcome CheckTarget(GameState& state) {
    const DirectionRule* rule = RuleOf(state.Direction);
    const std::int32_t fi = state.TargetI + (rule ? rule->di : 0);
    const std::int32_t fj = state.TargetJ + (rule ? rule->dj : 0);
    PlayOutcome outcome;
    if (rule != nullptr && OnBoard(state, state.TargetI, state.TargetJ) && OnBoard(state, fi, fj)) {
        auto& stop = CellAt(state, state.TargetI, state.TargetJ);
        auto& front = CellAt(state, fi, fj);
        // Only the two piece numbers are compared, not what the stop cell holds.
        if (front.Kind == board::KindObjectBall && front.Piece == stop.Piece) {
            EmptyCell(stop);
            front.Piece = kFilledTargetPiece;
            outcome.SoundEffects.push_back(EffectGoObject);
            ClearUndo(state);
        } else {
            front.Marker = MarkerNone;
        }
    }
    Append(outcome, CheckWin(state));
    return outcome;
}

PlayOutcome CheckWin(GameState& state) {
    for (const auto& column : state.Board.Cells)
        for (const auto& cell : column)
            if (cell.Kind == board::KindBall) return {};
    state.Won = true;
    return {.SoundEffects = {EffectWin}};
}

PlayOutcome UndoMove(GameState& state) {
    auto& undo = state.Undo;
    if (undo.UndoMark != kUndoPossible) return {};
    if (!OnBoard(state, state.TargetI, state.TargetJ) || !OnBoard(state, undo.UndoI, undo.UndoJ)) return {};
    EmptyCell(CellAt(state, state.TargetI, state.TargetJ));
    state.HoverI = undo.UndoI;
    state.HoverJ = undo.UndoJ;
    PutBall(CellAt(state, undo.UndoI, undo.UndoJ), undo.UndoPiece);
    state.ElapsedSeconds = undo.UndoSeconds;
    state.Steps = WrappingAdd(undo.UndoSteps, -1);
    // The mark stays: a second undo writes the same cells and sets the clock back once more.
    return SelectBall(state, undo.UndoI, undo.UndoJ);
}

void ClearUndo(GameState& state) noexcept {
    state.Undo.UndoMark = kNoUndo;
}

void Timer1Timer(GameState& state) noexcept {
    // Ticks during a slide are lost, not made up later.
    if (state.Moving) return;
    state.ElapsedSeconds = WrappingAdd(state.ElapsedSeconds, 1);
    state.ClockMinutes = state.ElapsedSeconds / 60;
    state.ClockSeconds = state.ElapsedSeconds % 60;
}

PlayOutcome CellAction(GameState& state) {
    const std::int32_t hi = state.HoverI;
    const std::int32_t hj = state.HoverJ;
    if (!OnBoard(state, hi, hj)) return {};
    PlayOutcome outcome;
    if (CellAt(state, hi, hj).Kind == board::KindBall) Append(outcome, SelectBall(state, hi, hj));
    if (MarkerOrigin(state, hi, hj)) {
        outcome.ClockStarted = true;
        state.Steps = WrappingAdd(state.Steps, 1);
        Append(outcome, StartMove(state));
    }
    return outcome;
}

void BoardReplaced(GameState& state) noexcept {
    state.Moving = false;
    state.MoveFrame = state.MoveTick = state.MoveFrames = 0;
    state.Direction = 0;
}

}  // namespace velkaris::game::rules
