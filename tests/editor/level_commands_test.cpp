// The level commands, the current name and the grid size, on a model whose dialogs and boxes
// are answered by the recording host.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelFile.h"
#include "editor/model/EditorModel.h"
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/RecordingHost.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Unprivileged.h"

namespace velkaris::editor {
namespace {

using testing::Bytes;
using velkaris::testing::FileSizeLimit;
using velkaris::testing::RunUnprivileged;
using testing::ProgramFolder;
using testing::RecordingHost;
using Log = std::vector<std::string>;

const Log kTimerOffAndOn = {"timer off", "timer on"};

Bytes FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LevelCommandsTest : public ::testing::Test {
protected:
    // Picks kind "0" and the given palette piece, then left-presses at a surface point inside cell
    // [i][j]. If the press changes no cell, the ASSERT ends only this helper (a gtest fatal
    // failure returns from the function it is in), and the calling test goes on.
    void PlaceLand(std::int32_t i, std::int32_t j, const char* piece = "0")
    {
        model.ChooseKind("0");
        model.ChoosePaletteItem(piece);
        const auto [x, y] = testing::SurfacePointIn(model.State.Board, i, j);
        ASSERT_FALSE(model.Press(MouseButton::Left, x, y).ChangedCells.empty());
    }
    // The test at 305 expects the dialogs to open in this level subfolder of the program folder.
    std::filesystem::path InLevelFolder(const std::string& name) const { return folder.Path("level/" + name); }
    // Saves the board under a new name and forgets what that logged.
    void SaveAs(const std::filesystem::path& path)
    {
        // The answer must be queued before SaveLevelAs runs, because the host's save dialog takes
        // its answer from SaveAnswers. Clearing Log afterwards leaves the caller's next TakeLog
        // with only what follows.
        host.SaveAnswers.push_back(path);
        model.SaveLevelAs();
        ASSERT_EQ(model.State.LevelFileName, path.string());
        host.Log.clear();
    }

    ProgramFolder folder;
    RecordingHost host;
    EditorModel model{host, folder.Prefix()};
};

TEST_F(LevelCommandsTest, AnUntitledSaveAsksOnceAndLaterSavesWriteWithoutADialog)
{
    host.SaveAnswers.push_back(InLevelFolder("first"));
    model.SaveLevel();
    // Saving turns the frame timer off before the dialog and the box, and back on after them.
    EXPECT_EQ(host.TakeLog(), (Log{"timer off", "save dialog", "Information: Save completed.", "timer on"}));
    EXPECT_EQ(host.LastDialogFolder, folder.Path("level/"));
    const std::filesystem::path saved = InLevelFolder("first.tvm");
    EXPECT_EQ(model.State.LevelFileName, saved.string());
    EXPECT_EQ(model.State.Caption, "Velkaris2 Tilewright--first.tvm");
    // The box sits under the new caption.
    EXPECT_EQ(host.CaptionsAtBoxes, Log{"Velkaris2 Tilewright--first.tvm"});
    EXPECT_EQ(FileBytes(saved), board::LevelFileBytes(model.State.Board));

    // Once a name is known, a save after an edit writes again with no dialog, and the file follows
    // the changed board.
    PlaceLand(4, 5);
    model.SaveLevel();
    EXPECT_EQ(host.TakeLog(), (Log{"timer off", "Information: Save completed.", "timer on"}));
    EXPECT_EQ(FileBytes(saved), board::LevelFileBytes(model.State.Board));

    // NewLevel forgets the name without logging anything, so the save at 322 shows the dialog
    // again. No answer is queued for it, and the log has no "Save completed" box.
    model.NewLevel();
    EXPECT_TRUE(host.TakeLog().empty());
    EXPECT_EQ(model.State.Caption, "Velkaris2 Tilewright--Untitled");
    EXPECT_TRUE(model.State.LevelFileName.empty());
    model.SaveLevel();
    EXPECT_EQ(host.TakeLog(), (Log{"timer off", "save dialog", "timer on"}));
}

TEST_F(LevelCommandsTest, SaveAsGivesANameOnlyWhenTheSaveUnderItWorked)
{
    const std::filesystem::path first = InLevelFolder("first.tvm");
    SaveAs(first);
    const Bytes firstBytes = FileBytes(first);

    // Cancelled, and a folder's path with no file name: nothing written, the name stays.
    for (const std::optional<std::filesystem::path>& answer :
         {std::optional<std::filesystem::path>{}, std::optional{folder.Path("level/")}}) {
        PlaceLand(1, 1);
        host.SaveAnswers.push_back(answer);
        model.SaveLevelAs();
        EXPECT_EQ(host.TakeLog(), (Log{"timer off", "save dialog", "timer on"}));
        EXPECT_EQ(model.State.LevelFileName, first.string());
        EXPECT_EQ(model.State.Caption, "Velkaris2 Tilewright--first.tvm");
        // The board changed through PlaceLand, yet the file keeps its first bytes because nothing
        // was written.
        EXPECT_EQ(FileBytes(first), firstBytes);
    }
    model.SaveLevel();
    EXPECT_EQ(host.TakeLog(), (Log{"timer off", "Information: Save completed.", "timer on"}));
    EXPECT_EQ(FileBytes(first), board::LevelFileBytes(model.State.Board));

    // Only a name without an extension gets the level extension.
    for (const auto& [typed, written] : {std::pair{"plain", "plain.tvm"}, std::pair{"named.tvm", "named.tvm"},
                                        std::pair{"other.map", "other.map"}}) {
        host.SaveAnswers.push_back(InLevelFolder(typed));
        model.SaveLevelAs();
        EXPECT_EQ(model.State.LevelFileName, InLevelFolder(written).string());
        EXPECT_EQ(host.CaptionsAtBoxes.back(), std::string("Velkaris2 Tilewright--") + written);
        EXPECT_TRUE(std::filesystem::is_regular_file(InLevelFolder(written)));
    }
}

TEST_F(LevelCommandsTest, NewLevelEmptiesTheBoardAtItsSizeAndLeavesTheLabel)
{
    // This gives a 7x7 board with one land piece and a chosen palette item of "3". NewLevel must
    // keep the size and its label, empty the cells, and set the palette item back to "0".
    ASSERT_TRUE(model.ApplyGridSize("7", "7"));
    PlaceLand(2, 2);
    model.ChoosePaletteItem("3");
    model.NewLevel();
    EXPECT_EQ(model.State.Board.GridWidth, 7);
    EXPECT_EQ(model.State.SizeLabel, "7X7");
    EXPECT_EQ(model.State.Board.Cells[2][2].Kind, "");
    EXPECT_EQ(model.State.SelectedPiece, "0");
    EXPECT_TRUE(host.Log.empty());
}

TEST_F(LevelCommandsTest, OpeningALevelTakesItsSizeNameAndCells)
{
    // A 10x10 board with one kind "1" cell is written to disk so that opening it can be checked
    // against it.
    board::Board ten;
    ten.GridWidth = ten.GridHeight = 10;
    ten.ResetBoard();
    ten.Cells[3][4].Kind.Assign("1");
    ten.Cells[3][4].Piece = 2;
    const std::filesystem::path path = InLevelFolder("ten.tvm");
    ASSERT_TRUE(board::SaveLevel(path, ten));
    model.ChoosePaletteItem("5");

    host.OpenAnswers.push_back(path);
    model.OpenLevel();
    // Unlike saving, the open dialog comes before the timer is turned off.
    EXPECT_EQ(host.TakeLog(), (Log{"open dialog", "timer off", "timer on"}));
    EXPECT_EQ(host.LastDialogFolder, folder.Path("level/"));
    EXPECT_EQ(model.State.SizeLabel, "10X10");
    EXPECT_EQ(model.State.Caption, "Velkaris2 Tilewright--ten.tvm");
    EXPECT_EQ(model.State.LevelFileName, path.string());
    EXPECT_EQ(model.State.SurfaceWidth, 922);
    EXPECT_EQ(model.State.SurfaceHeight, 422);
    EXPECT_EQ(model.State.Board.ViewOffsetX, -1);
    EXPECT_EQ(model.State.SelectedPiece, "0");
    EXPECT_EQ(model.State.Board.Cells, ten.Cells);

    // The opened path becomes the level's name, so saving writes to it with no dialog.
    model.SaveLevel();
    EXPECT_EQ(host.TakeLog(), (Log{"timer off", "Information: Save completed.", "timer on"}));
}

TEST_F(LevelCommandsTest, AnOpenThatEndsEarlyChangesNothing)
{
    const std::filesystem::path current = InLevelFolder("current.tvm");
    PlaceLand(0, 0);
    SaveAs(current);
    // "$F" is read as 15, as the cases at 510 show.
    ASSERT_TRUE(model.ApplyGridSize("$F", "$F"));
    PlaceLand(1, 1);

    // notSquare sets only the byte right after the signature to 9, so the two stored sizes differ
    // (9 against 15). tooLarge sets that byte and the one four bytes on to 16, which is square but
    // above 15.
    Bytes notSquare = board::LevelFileBytes(model.State.Board);
    notSquare[board::kLevelSignatureSize] = 9;
    Bytes tooLarge = board::LevelFileBytes(model.State.Board);
    tooLarge[board::kLevelSignatureSize] = tooLarge[board::kLevelSignatureSize + 4] = 16;
    folder.WriteBytes("level/square-ish.tvm", notSquare);
    folder.WriteBytes("level/large.tvm", tooLarge);
    folder.WriteBytes("level/notes.tvm", Bytes{'h', 'e', 'l', 'l', 'o'});

    const std::string invalid = "Warning: 无效的关卡文件。";
    const std::string cannotOpen = "Velkaris2 Tilewright: 打开文件失败。";
    struct Case {
        std::optional<std::filesystem::path> Chosen;
        Log Expected;
    };
    // A cancelled open logs only the dialog, with no timer toggle. A folder path toggles the timer
    // but reports nothing. Bad contents give the invalid-level warning, and a missing file or a
    // directory gives the open-failure box.
    const Case cases[] = {
        {std::nullopt, {"open dialog"}},
        {folder.Path("level/"), {"open dialog", "timer off", "timer on"}},
        {InLevelFolder("notes.tvm"), {"open dialog", "timer off", invalid, "timer on"}},
        {InLevelFolder("square-ish.tvm"), {"open dialog", "timer off", invalid, "timer on"}},
        {InLevelFolder("large.tvm"), {"open dialog", "timer off", invalid, "timer on"}},
        {InLevelFolder("missing.tvm"), {"open dialog", "timer off", cannotOpen, "timer on"}},
        {folder.Path("level/sub"), {"open dialog", "timer off", cannotOpen, "timer on"}},
    };
    std::filesystem::create_directory(folder.Path("level/sub"));
    // A snapshot taken before any attempt, so every case can be compared against the same board.
    const EditorState before = model.State;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chosen ? c.Chosen->string() : "cancelled");
        host.OpenAnswers.push_back(c.Chosen);
        model.OpenLevel();
        EXPECT_EQ(host.TakeLog(), c.Expected);
        EXPECT_EQ(model.State.Board, before.Board);
        EXPECT_EQ(model.State.LevelFileName, current.string());
        EXPECT_EQ(model.State.Caption, "Velkaris2 Tilewright--current.tvm");
        EXPECT_EQ(model.State.SizeLabel, "$FX$F");
    }
}

TEST_F(LevelCommandsTest, AFailedSaveSaysSoAndKeepsNameCaptionAndOldFile)
{
    struct Case {
        const char* Name;
        const char* Reason;
    };
    for (const Case& c : {Case{"read-only folder", "Permission denied"}, Case{"file size limit", "File too large"}}) {
        SCOPED_TRACE(c.Name);
        // One case makes the folder unwritable; the other caps the size a file may grow to.
        const bool readOnly = std::string(c.Name) == "read-only folder";
        const std::filesystem::path subfolder = folder.Path(std::string("level/") + (readOnly ? "ro" : "limited"));
        std::filesystem::create_directory(subfolder);
        const std::filesystem::path old = subfolder / "old.tvm";
        const std::filesystem::path renamed = subfolder / "new.tvm";
        // The old file is saved inside the subfolder, so the later SaveLevel writes over it there.
        SaveAs(old);
        const Bytes oldBytes = FileBytes(old);
        PlaceLand(3, 3);
        // Over the current file, then under a new name beside it: neither may take the name.
        host.SaveAnswers.push_back(renamed);
        // What the two saves leave: the log, then the file name and the caption.
        const auto saveBoth = [&] {
            model.SaveLevel();
            model.SaveLevelAs();
            Log outcome = host.TakeLog();
            outcome.push_back(model.State.LevelFileName);
            outcome.push_back(model.State.Caption);
            std::string joined;
            for (const std::string& line : outcome) joined += line + "\n";
            return joined;
        };
        std::string outcome;
        if (readOnly) {
            // Only a user without the superuser's rights is refused by the folder's mode.
            std::filesystem::permissions(subfolder, std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_exec |
                                                        std::filesystem::perms::others_read |
                                                        std::filesystem::perms::others_exec);
            std::filesystem::permissions(folder.Path("level"), std::filesystem::perms::others_exec,
                                         std::filesystem::perm_options::add);
            std::filesystem::permissions(folder.Path(""), std::filesystem::perms::others_exec,
                                         std::filesystem::perm_options::add);
            outcome = RunUnprivileged(saveBoth);
            // Write rights come back to the owner after the run.
            std::filesystem::permissions(subfolder, std::filesystem::perms::owner_all);
        } else {
            // Files are capped at 1024 bytes while limit lives, and the case expects the level
            // write to fail with "File too large".
            const FileSizeLimit limit(1024);
            outcome = saveBoth();
        }
        const auto failed = [&c](const std::filesystem::path& path) {
            return "Velkaris2 Tilewright: Save failed: " + path.string() + "\n" + c.Reason + "\n";
        };
        // Both saves fail, each between its own timer off and on, and each names its path and the
        // system's reason. After them the name and caption are still those of old.tvm.
        EXPECT_EQ(outcome, "timer off\n" + failed(old) + "timer on\ntimer off\nsave dialog\n" + failed(renamed) +
                               "timer on\n" + old.string() + "\nVelkaris2 Tilewright--old.tvm\n");
        EXPECT_EQ(FileBytes(old), oldBytes);
        // The subfolder holds exactly one entry: the failed saves left neither new.tvm nor any
        // other file beside old.tvm.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(subfolder), std::filesystem::directory_iterator{}), 1);
        // Clears any answer the case did not use, so it cannot reach the next case.
        host.SaveAnswers.clear();
    }
}

TEST_F(LevelCommandsTest, TheGridSizeIsReadFromTheFirstEditAndShownAsTyped)
{
    struct Case {
        const char* Text;
        // A size of 0 marks text that is refused and leaves the board at 15.
        std::int32_t Size;  // 0: refused
        const char* Message;
    };
    const char* range = "Warning: The numeric you entered must be between 5 and 15.";
    const char* error = "Warning: Error,please enter again.";
    // Numbers outside 5 to 15 give the range warning, while empty text, letters and a trailing
    // space give the entry error. A leading space is accepted, and so are the hex forms "$F",
    // "x0A" and "0x0F", and "07" read as 7.
    const Case cases[] = {
        {"5", 5, nullptr},   {"15", 15, nullptr}, {"4", 0, range},     {"16", 0, range},
        {"-5", 0, range},    {"0", 0, range},     {"", 0, error},      {"ab", 0, error},
        {"5 ", 0, error},    {"$F", 15, nullptr}, {"07", 7, nullptr},  {" 9", 9, nullptr},
        {"x0A", 10, nullptr}, {"0x0F", 15, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.Text) + '"');
        // Each case starts from a 15x15 board with land at [0][0], so a refused size can be seen
        // to keep that cell.
        model.NewLevel();
        ASSERT_TRUE(model.ApplyGridSize("15", "15"));
        PlaceLand(0, 0);
        const bool closes = model.ApplyGridSize(c.Text, c.Text);
        EXPECT_EQ(closes, c.Size != 0);
        EXPECT_EQ(host.TakeLog(), c.Message ? Log{c.Message} : Log{});
        const std::int32_t expectedSize = c.Size != 0 ? c.Size : 15;
        EXPECT_EQ(model.State.Board.GridWidth, expectedSize);
        EXPECT_EQ(model.State.Board.GridHeight, expectedSize);
        // The label repeats the text as it was typed, for example "$FX$F" rather than "15X15".
        EXPECT_EQ(model.State.SizeLabel, c.Size != 0 ? std::string(c.Text) + "X" + c.Text : "15X15");
        // Even the size the board already has empties it.
        EXPECT_EQ(model.State.Board.Cells[0][0].Kind, c.Size != 0 ? "" : "0");
    }
}

TEST_F(LevelCommandsTest, TheGridSizeDialogStopsFramesAndTheAboutBoxDoesNot)
{
    // The host calls this hook while the dialog is open. The frame timer must be off then, a
    // refused "ab" logs a warning and keeps the dialog open, and "9" is accepted.
    host.OnGridSizeDialog = [this] {
        EXPECT_FALSE(host.FrameTimerEnabled);
        EXPECT_FALSE(model.ApplyGridSize("ab", "ab"));
        EXPECT_TRUE(model.ApplyGridSize("9", "9"));
    };
    model.ChangeGridSize();
    EXPECT_EQ(host.TakeLog(),
              (Log{"timer off", "grid size dialog", "Warning: Error,please enter again.", "timer on"}));
    EXPECT_EQ(model.State.Board.GridWidth, 9);
    EXPECT_EQ(model.State.SurfaceWidth, 830);

    // The about box and closing log no timer entries.
    model.ShowAbout();
    model.Close();
    EXPECT_EQ(host.TakeLog(), (Log{"about box", "close"}));
}

}  // namespace
}  // namespace velkaris::editor
