#pragma once
// Qt started without a display to connect to prints its platform-plugin lines and aborts. The
// editor says instead, in one line worded as the game's, that there is no display to show it on,
// and ends with status 1. Asked for a platform (QT_QPA_PLATFORM, -platform) that cannot be used,
// the line names that platform and the reason Qt gave, rather than the display the environment
// names, which may well work.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <string>
#include <vector>

namespace velkaris::editor {

// Lives around the making of the application, where Qt connects to its display, and holds Qt's
// messages back meanwhile. Qt's fatal message there (no platform could be started) is replaced by
// the one line that says so and an immediate exit with status 1. When the guard goes, the handler
// that was in place is back, and the messages held are passed on to it as they came.
class MissingDisplayGuard {
public:
    // The arguments the application is made with, where a platform may be asked for.
    MissingDisplayGuard(int argc, char** argv);
    ~MissingDisplayGuard();
    MissingDisplayGuard(const MissingDisplayGuard&) = delete;
    MissingDisplayGuard& operator=(const MissingDisplayGuard&) = delete;

    // Some platforms start with no screen at all (a frame buffer device that is not there) and
    // abort at the first window: that too ends the editor with the line and status 1.
    void RequireScreen();

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void Fail();

    std::string platform_;  // the platform asked for; empty when Qt chooses
    QtMessageHandler previous_;
    std::mutex heldLock_;
    std::vector<HeldMessage> held_;
};

}  // namespace velkaris::editor
