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
// says so in one line and ends with status 1, instead of Qt's lines and an abort. Asked for a
// platform it cannot use, it names that platform and Qt's reason instead of the display, also for
// one that starts with no screen and would abort at the first window.
TEST(EditorMissingDisplay, TheEditorWithoutADisplayEndsWithItsMessage) {
    const struct {
        const char* environment;
        const char* arguments;
        const char* said;
    } cases[] = {
        {"-u DISPLAY", "", "No display to show the editor on: neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        {"DISPLAY=:64999", "", "No display to show the editor on: cannot open X display \":64999\"\n"},
        {"DISPLAY=:64999 QT_QPA_PLATFORM=velkaris-none", "",
         "No display to show the editor on: cannot use the platform \"velkaris-none\" (Could not find the Qt "
         "platform plugin \"velkaris-none\" in \"\")\n"},
        {"DISPLAY=:64999", " -platform velkaris-none",
         "No display to show the editor on: cannot use the platform \"velkaris-none\" (Could not find the Qt "
         "platform plugin \"velkaris-none\" in \"\")\n"},
        {"QT_QPA_PLATFORM=linuxfb:fb=/dev/velkaris-none", "",
         "No display to show the editor on: cannot use the platform \"linuxfb:fb=/dev/velkaris-none\" (Failed to "
         "open framebuffer /dev/velkaris-none (No such file or directory))\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + c.arguments);
        TempFolder folder;
        const std::string command = std::string("env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORM_PLUGIN_PATH "
                                                "-u WAYLAND_DISPLAY ") +
                                    c.environment + " timeout 60 '" VELKARIS_RUNTIME_DIR "/Tilewright'" +
                                    c.arguments + " 2> '" + folder.File("stderr.txt") + "'";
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
        const MissingDisplayGuard guard(0, nullptr);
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
