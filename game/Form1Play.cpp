#include <utility>

#include "board/LevelFile.h"
#include "game/Form1.h"
#include "game/PlayRules.h"

namespace velkaris::game {

void TForm1::Perform(const PlayOutcome& outcome) {
    if (outcome.ClickDetached) ClickAttached = false;
    if (outcome.ClockStarted) dxTimer4.SetEnabled(true);
    for (const int effect : outcome.SoundEffects) PlaySoundEffect(effect);
}

void TForm1::AnimateMove() { Perform(rules::AnimateMove(State)); }
void TForm1::UndoMove() { Perform(rules::UndoMove(State)); }
void TForm1::ClearUndo() { rules::ClearUndo(State); }
void TForm1::Timer1Timer() { rules::Timer1Timer(State); }

bool TForm1::LoadLevel(const std::string& fileName) {
    // No frame may draw a board that is half read.
    const TimerOff frameTimerOff(DXTimer1);
    // Read over a copy: a file cut short keeps what it does not hold from the current board.
    board::Board board = State.Board;
    switch (board::ReadLevel(fileName, board)) {
        case board::LevelReadResult::CannotOpen:
            platform_.ShowMessage(MessageKind::Error, board::kOpenFileFailedMessage);
            return false;
        case board::LevelReadResult::NotALevelFile:
            platform_.ShowMessage(MessageKind::Warning, board::kInvalidLevelFileMessage);
            return false;
        case board::LevelReadResult::Loaded:
            ReplaceBoard(std::move(board));
            return true;
    }
    return false;
}

void TForm1::ReplaceBoard(board::Board board) {
    State.Board = std::move(board);
    rules::BoardReplaced(State);
    ClickAttached = true;
    playFaults_.StartAfresh();
}

}  // namespace velkaris::game
