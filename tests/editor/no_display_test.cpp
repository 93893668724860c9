#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/MissingDisplay.h"
#include "tests/support/TempFolder.h"

namespace velkaris::editor {
namespace {

using velkaris::testing::TempFolder;

// The built editor, started with no display or with one nobody serves and no platform asked for,
// says so in one line and ends with status 1, instead of Qt's lines and an abort.
TEST(EditorMissingDisplay, TheEditorWithoutADisplayEndsWithItsMessage) {
    const struct {
        const char* environment;
        const char* said;
    } cases[] = {
        {"-u DISPLAY", "No display to show the editor on: neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        {"DISPLAY=:64999", "No display to show the editor on: cannot open X display \":64999\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        TempFolder folder;
        const std::string command = std::string("env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY ") + c.environment +
                                    " timeout 60 '" VELKARIS_RUNTIME_DIR "/Tilewright' 2> '" +
                                    folder.File("stderr.txt") + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(folder.Read("stderr.txt"), c.said);
    }
}

// What Qt says while the guard lives is held, and passed on to the handler in place before it,
// which is back once the guard goes.
std::vector<QString>& Heard() {
    static std::vector<QString> heard;
    return heard;
}

void Hear(QtMsgType, const QMessageLogContext&, const QString& text) { Heard().push_back(text); }

TEST(EditorMissingDisplay, MessagesHeldWhileTheApplicationIsMadeArePassedOnAfterwards) {
    const QtMessageHandler before = qInstallMessageHandler(&Hear);
    {
        const MissingDisplayGuard guard;
        qWarning("first");
        qInfo("second");
        EXPECT_TRUE(Heard().empty());
    }
    qWarning("after");
    qInstallMessageHandler(before);
    EXPECT_EQ(Heard(), (std::vector<QString>{"first", "second", "after"}));
}

}  // namespace
}  // namespace velkaris::editor
