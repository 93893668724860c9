#pragma once
// The editor's host on the desktop: Qt's message boxes and its own (not the desktop's) file
// dialogs, the grid-size dialog and the about box, each modal over the main window.

#include <QFileDialog>
#include <QMessageBox>

#include <filesystem>
#include <memory>

#include "editor/model/EditorHost.h"

namespace velkaris::editor {

class TForm1;

// The boxes and dialogs as they are shown, made apart from showing them so they can be checked.
std::unique_ptr<QMessageBox> MakeMessageBox(MessageKind kind, std::string_view text, QWidget* parent);
std::unique_ptr<QFileDialog> MakeLevelFileDialog(QWidget* parent, const std::filesystem::path& initialFolder,
                                                 QFileDialog::AcceptMode mode);

class QtEditorHost final : public EditorHost {
public:
    // The window the boxes belong to and whose timer and close are switched; set before any use.
    void Attach(TForm1& form) noexcept { form_ = &form; }

    void SetCaption(std::string_view caption) override;
    void ShowMessage(MessageKind kind, std::string_view text) override;
    std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& initialFolder) override;
    std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path& initialFolder) override;
    void RunGridSizeDialog() override;
    void RunAboutBox() override;
    void SetFrameTimerEnabled(bool enabled) override;
    void CloseMainWindow() override;

private:
    std::optional<std::filesystem::path> AskFileName(const std::filesystem::path& initialFolder,
                                                     QFileDialog::AcceptMode mode);

    TForm1* form_ = nullptr;
};

}  // namespace velkaris::editor
