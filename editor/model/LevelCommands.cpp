#include "editor/model/EditorModel.h"

#include <system_error>

#include "board/LevelFile.h"
#include "editor/model/TextToInteger.h"

namespace velkaris::editor {

namespace {

std::string TitledCaption(const std::filesystem::path& path)
{
    return std::string(kTitledCaptionPrefix) + path.filename().string();
}

// A name typed without an extension is meant as a level file.
std::filesystem::path WithLevelExtension(std::filesystem::path path)
{
    if (!path.has_extension()) {
        path += ".";
        path += board::kLevelFileExtension;
    }
    return path;
}

std::string SizeText(const board::Board& board)
{
    return std::to_string(board.GridWidth) + "X" + std::to_string(board.GridHeight);
}

}  // namespace

void EditorModel::NewLevel()
{
    State.LevelFileName.clear();
    SetCaption(kUntitledCaption);
    ResetGrid();
}

void EditorModel::SaveLevel()
{
    SaveTo(State.LevelFileName.empty());
}

void EditorModel::SaveLevelAs()
{
    SaveTo(true);
}

void EditorModel::SaveTo(bool askForName)
{
    const FrameTimerPause pause(host_);
    std::filesystem::path target = State.LevelFileName;
    if (askForName) {
        const auto chosen = host_.AskSaveFileName(LevelFolder());
        // The current name only changes once a save under the new one has worked, so a
        // cancelled or nameless choice never leaves a folder's path to save into.
        if (!chosen || !chosen->has_filename()) {
            return;
        }
        target = WithLevelExtension(*chosen);
    }

    std::error_code reason;
    if (!board::SaveLevel(target, State.Board, reason)) {
        host_.ShowMessage(MessageKind::Error,
                          std::string(kSaveFailedPrefix) + target.string() + "\n" + reason.message());
        return;
    }
    State.LevelFileName = target.string();
    SetCaption(TitledCaption(target));
    host_.ShowMessage(MessageKind::Information, kSaveCompletedMessage);
}

void EditorModel::OpenLevel()
{
    // The board goes on being drawn while the user chooses.
    const auto chosen = host_.AskOpenFileName(LevelFolder());
    if (!chosen) {
        return;
    }
    const FrameTimerPause pause(host_);
    if (!chosen->has_filename()) {
        return;
    }
    switch (board::ReadLevel(*chosen, State.Board, [this](board::Board&) { ResetGrid(); })) {
    case board::LevelReadResult::CannotOpen:
        host_.ShowMessage(MessageKind::Error, board::kOpenFileFailedMessage);
        return;
    case board::LevelReadResult::NotALevelFile:
        host_.ShowMessage(MessageKind::Warning, board::kInvalidLevelFileMessage);
        return;
    case board::LevelReadResult::Loaded:
        break;
    }
    State.LevelFileName = chosen->string();
    SetCaption(TitledCaption(*chosen));
    State.SizeLabel = SizeText(State.Board);
}

void EditorModel::Close()
{
    host_.CloseMainWindow();
}

void EditorModel::ChangeGridSize()
{
    const FrameTimerPause pause(host_);
    host_.RunGridSizeDialog();
}

void EditorModel::ShowAbout()
{
    // The board goes on being drawn behind the box.
    host_.RunAboutBox();
}

bool EditorModel::ApplyGridSize(std::string_view widthText, std::string_view heightText)
{
    const auto size = TextToInteger(widthText);
    if (!size) {
        host_.ShowMessage(MessageKind::Warning, kGridSizeErrorMessage);
        return false;
    }
    if (*size > board::kMaxGridSize || *size < board::kMinGridSize) {
        host_.ShowMessage(MessageKind::Warning, kGridSizeRangeMessage);
        return false;
    }
    // The label shows the texts as typed, "$F" or "07" included.
    State.SizeLabel = std::string(widthText) + "X" + std::string(heightText);
    State.Board.GridWidth = *size;
    State.Board.GridHeight = *size;
    ResetGrid();
    return true;
}

}  // namespace velkaris::editor
