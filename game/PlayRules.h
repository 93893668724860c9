#pragma once
// The sliding-ball rules as functions on the game state. They neither draw nor play: each returns
// what the window has to do afterwards (the sound effects in order, whether the click handler
// comes off, whether the play clock starts), so the rules run in tables without archives or a
// display.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/HitTest.h"
#include "game/GameState.h"

namespace velkaris::game {

// Direction markers: the value a free neighbour of the selected Ball carries, named after the way
// the Ball would move on screen.
inline constexpr std::int32_t MarkerNone = -1;
inline constexpr std::int32_t MarkerUpRight = 32;
inline constexpr std::int32_t MarkerDownLeft = 33;
inline constexpr std::int32_t MarkerDownRight = 34;
inline constexpr std::int32_t MarkerUpLeft = 35;

// Numbers of TForm1::PlaySoundEffect the rules ask for.
inline constexpr int EffectMoveBtn = 1;
inline constexpr int EffectGoObject = 2;
inline constexpr int EffectWin = 3;

// What the window must do after a rule has run.
struct PlayOutcome {
    std::vector<int> SoundEffects;  // in the order they are played
    bool ClickDetached = false;     // no click reaches the board until the slide is over
    bool ClockStarted = false;      // the play clock is switched on

    bool operator==(const PlayOutcome&) const = default;
};

// The filled target an Object Ball becomes once its Ball has gone in.
inline constexpr std::int32_t kFilledTargetPiece = 16;
inline constexpr char kUndoPossible[] = "999";
inline constexpr char kNoUndo[] = "0";

// 32-bit arithmetic that wraps, for counters whose values may come from a save file.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

namespace rules {

// Clears every marker; on a Ball, marks the cells it can be pushed into and looks at the front
// cell of the last slide.
PlayOutcome SelectBall(GameState& state, std::int32_t I, std::int32_t J);
// Starts the slide of the marker at [HoverI][HoverJ]. Does nothing unless that marker names a
// Ball on the board behind it (see MarkerOrigin).
PlayOutcome StartMove(GameState& state);
// One frame of the slide under way.
PlayOutcome AnimateMove(GameState& state);
// Drops the Ball at the last stop cell into a matching Object Ball in front of it.
PlayOutcome CheckTarget(GameState& state);
PlayOutcome CheckWin(GameState& state);
PlayOutcome UndoMove(GameState& state);
void ClearUndo(GameState& state) noexcept;
// One second of the play clock.
void Timer1Timer(GameState& state) noexcept;

// The click's action on the remembered cell [HoverI][HoverJ]: select the Ball there, or start the
// slide of the marker there, counting the step and starting the clock. A remembered cell that a
// smaller board no longer has is ignored.
PlayOutcome CellAction(GameState& state);

// The Ball a marker at [I][J] would push: the cell behind the marker, when the marker is a
// direction and that cell lies on the board and holds a Ball. Markers can come back from a saved
// game without the Ball that made them, so nothing else may start a slide.
std::optional<board::CellIndex> MarkerOrigin(const GameState& state, std::int32_t I, std::int32_t J);

// To be called whenever a new board replaces the current one. A slide under way ends: its ball
// went with the old board, and a slide left running would never reach its last frame. The stop
// cell of the last slide belongs to the old board too, and the first Ball selected on the new one
// must not look at it.
void BoardReplaced(GameState& state) noexcept;

}  // namespace rules
}  // namespace velkaris::game
