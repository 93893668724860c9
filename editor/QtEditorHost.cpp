/*
 * Implements EditorHost with Qt, acting on the attached TForm1. Captions go to the form's title.
 * Messages and file dialogs are made by the factory functions, then run modally as children of the
 * form. The grid-size dialog and the about box are made on the stack and run modally. Timer and
 * close requests go to the form itself. Attach must come before any call, since every method uses
 * form_.
 */
#include "editor/QtEditorHost.h"

#include "editor/Form1.h"
#include "editor/Form2.h"
#include "editor/Form3.h"

namespace velkaris::editor {

namespace {

QString FromText(std::string_view text)
{
    // The size is passed, so the view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Error:
        // Error, and any value outside the three listed, falls through to the critical icon.
        break;
    }
    return QMessageBox::Critical;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(MessageKind kind, std::string_view text, QWidget* parent)
{
    return std::make_unique<QMessageBox>(IconOf(kind), FromText(MessageTitle(kind)), FromText(text), QMessageBox::Ok,
                                         parent);
}

std::unique_ptr<QFileDialog> MakeLevelFileDialog(QWidget* parent, const std::filesystem::path& initialFolder,
                                                 QFileDialog::AcceptMode mode)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), QString::fromStdString(initialFolder.string()),
                                                QStringLiteral("Velkaris2 Map (*.tvm)"));
    // Qt's own dialog is used, not the desktop's, so it behaves the same everywhere.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    // Any name may be typed: a missing file is refused by the open itself, and saving replaces
    // a file without asking first.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

void QtEditorHost::SetCaption(std::string_view caption)
{
    form_->setWindowTitle(FromText(caption));
}

void QtEditorHost::ShowMessage(MessageKind kind, std::string_view text)
{
    // The box is a temporary and is deleted as soon as exec() returns.
    MakeMessageBox(kind, text, form_)->exec();
}

std::optional<std::filesystem::path> QtEditorHost::AskSaveFileName(const std::filesystem::path& initialFolder)
{
    return AskFileName(initialFolder, QFileDialog::AcceptSave);
}

std::optional<std::filesystem::path> QtEditorHost::AskOpenFileName(const std::filesystem::path& initialFolder)
{
    return AskFileName(initialFolder, QFileDialog::AcceptOpen);
}

std::optional<std::filesystem::path> QtEditorHost::AskFileName(const std::filesystem::path& initialFolder,
                                                               QFileDialog::AcceptMode mode)
{
    const auto dialog = MakeLevelFileDialog(form_, initialFolder, mode);
    // A cancelled dialog, or one with no file selected, gives nullopt, so the caller does nothing.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Only the first selected file is used.
    return std::filesystem::path(dialog->selectedFiles().constFirst().toStdString());
}

void QtEditorHost::RunGridSizeDialog()
{
    // The dialog gets the form's own Model, so "OK" applies the size straight to the board shown.
    TForm2 dialog(form_->Model, form_);
    dialog.exec();
}

void QtEditorHost::RunAboutBox()
{
    TForm3 box(form_);
    box.exec();
}

void QtEditorHost::SetFrameTimerEnabled(bool enabled)
{
    form_->DXTimer1.SetEnabled(enabled);
}

void QtEditorHost::CloseMainWindow()
{
    form_->close();
}

}  // namespace velkaris::editor
