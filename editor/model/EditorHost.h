#pragma once
// What the editor asks of its windowing side: the main window's caption, message boxes, file
// dialogs, its two small modal windows, the frame timer and ending the program. The widgets
// implement it; tests answer it with a recording stand-in, so no test ever runs a real modal loop.

#include <filesystem>
#include <optional>
#include <string_view>

namespace velkaris::editor {

enum class MessageKind { Warning, Error, Information };

// Warning and information boxes carry the kind's name as title; error boxes the program's title.
std::string_view MessageTitle(MessageKind kind) noexcept;

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // The main window's caption, shown from now on.
    virtual void SetCaption(std::string_view caption) = 0;
    // A modal box with one "OK" button; returns once it is closed.
    virtual void ShowMessage(MessageKind kind, std::string_view text) = 0;
    // The level file dialogs, opening in initialFolder. Nothing when the user cancels.
    virtual std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& initialFolder) = 0;
    virtual std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path& initialFolder) = 0;
    // The grid-size dialog and the about box, each shown modally until it closes.
    virtual void RunGridSizeDialog() = 0;
    virtual void RunAboutBox() = 0;
    // Switches the frame timer; while it is off no frame is drawn.
    virtual void SetFrameTimerEnabled(bool enabled) = 0;
    // Ends the program by closing the main window.
    virtual void CloseMainWindow() = 0;
};

// Switches the frame timer off for a scope and on again at every way out of it.
class FrameTimerPause {
public:
    explicit FrameTimerPause(EditorHost& host) : host_(host) { host_.SetFrameTimerEnabled(false); }
    ~FrameTimerPause() { host_.SetFrameTimerEnabled(true); }
    FrameTimerPause(const FrameTimerPause&) = delete;
    FrameTimerPause& operator=(const FrameTimerPause&) = delete;

private:
    EditorHost& host_;
};

}  // namespace velkaris::editor
