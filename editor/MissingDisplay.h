#pragma once
// Qt started without a display to connect to prints its platform-plugin lines and aborts. The
// editor says instead, in one line worded as the game's, that there is no display to show it on,
// and ends with status 1.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace velkaris::editor {

// Lives around the making of the application, where Qt connects to its display, and holds Qt's
// messages back meanwhile. Qt's fatal message there (no platform could be started) is replaced by
// the one line that says so and an immediate exit with status 1. When the guard goes, the handler that was
// in place is back, and the messages held are passed on to it as they came.
class MissingDisplayGuard {
public:
    MissingDisplayGuard();
    ~MissingDisplayGuard();
    MissingDisplayGuard(const MissingDisplayGuard&) = delete;
    MissingDisplayGuard& operator=(const MissingDisplayGuard&) = delete;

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

    QtMessageHandler previous_;
    std::mutex heldLock_;
    std::vector<HeldMessage> held_;
};

}  // namespace velkaris::editor
