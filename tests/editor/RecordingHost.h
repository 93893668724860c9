#pragma once
// The editor's host for tests: dialogs answered from queues, every box, dialog, timer switch and
// close written to one log in the order they happened, and the caption each box opened under.

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/EditorHost.h"

namespace velkaris::editor::testing {

class RecordingHost final : public EditorHost {
public:
    // Answers of the file dialogs, taken in turn; an empty queue answers as a cancel.
    std::deque<std::optional<std::filesystem::path>> SaveAnswers;
    std::deque<std::optional<std::filesystem::path>> OpenAnswers;
    // What the user does while the grid-size dialog is up.
    std::function<void()> OnGridSizeDialog;

    // "timer off", "timer on", "save dialog", "open dialog", "grid size dialog", "about box",
    // "close", or "<title>: <text>" for a message box.
    std::vector<std::string> Log;
    bool FrameTimerEnabled = false;
    std::filesystem::path LastDialogFolder;
    // The caption the window shows, and the one it showed as each message box opened.
    std::string Caption;
    std::vector<std::string> CaptionsAtBoxes;

    void SetCaption(std::string_view caption) override { Caption = caption; }
    void ShowMessage(MessageKind kind, std::string_view text) override
    {
        Log.push_back(std::string(MessageTitle(kind)) + ": " + std::string(text));
        CaptionsAtBoxes.push_back(Caption);
    }
    std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& initialFolder) override
    {
        return Answer("save dialog", SaveAnswers, initialFolder);
    }
    std::optional<std::filesystem::path> AskOpenFileName(const std::filesystem::path& initialFolder) override
    {
        return Answer("open dialog", OpenAnswers, initialFolder);
    }
    void RunGridSizeDialog() override
    {
        Log.emplace_back("grid size dialog");
        if (OnGridSizeDialog) {
            OnGridSizeDialog();
        }
    }
    void RunAboutBox() override { Log.emplace_back("about box"); }
    void SetFrameTimerEnabled(bool enabled) override
    {
        FrameTimerEnabled = enabled;
        Log.emplace_back(enabled ? "timer on" : "timer off");
    }
    void CloseMainWindow() override { Log.emplace_back("close"); }

    // The log so far, emptied.
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

private:
    std::optional<std::filesystem::path> Answer(const char* entry,
                                                std::deque<std::optional<std::filesystem::path>>& answers,
                                                const std::filesystem::path& initialFolder)
    {
        Log.emplace_back(entry);
        LastDialogFolder = initialFolder;
        if (answers.empty()) {
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace velkaris::editor::testing
