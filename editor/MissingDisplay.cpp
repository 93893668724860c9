#include "editor/MissingDisplay.h"

#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "render/NoDisplayMessage.h"

namespace velkaris::editor {
namespace {

// Qt's handler is a plain function, so it finds the guard in place through this; only one guard
// lives at a time, on main's stack.
MissingDisplayGuard* activeGuard = nullptr;

// As Qt takes it: the -platform argument (also written with two dashes) over QT_QPA_PLATFORM.
std::string AskedPlatform(int argc, char** argv) {
    for (int k = 1; k + 1 < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "-platform" || argument == "--platform") {
            return argv[k + 1];
        }
    }
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    return variable != nullptr ? variable : "";
}

std::string FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString(); }

// Qt's reason is the first thing it warned of: it comes from the platform that failed, and what
// follows tells of giving up. Its lines about the session's runtime folder are no reason.
bool GivesReason(QtMsgType type, const QString& text) {
    return type != QtDebugMsg && type != QtInfoMsg && !text.startsWith(QLatin1String("QStandardPaths:"));
}

}  // namespace

MissingDisplayGuard::MissingDisplayGuard(int argc, char** argv) : platform_(AskedPlatform(argc, argv)) {
    activeGuard = this;
    previous_ = qInstallMessageHandler(&MissingDisplayGuard::Hold);
}

MissingDisplayGuard::~MissingDisplayGuard() {
    qInstallMessageHandler(previous_);
    activeGuard = nullptr;
    if (previous_ == nullptr) return;
    for (const HeldMessage& message : held_) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        previous_(message.type, context, message.text);
    }
}

void MissingDisplayGuard::RequireScreen() {
    if (QGuiApplication::primaryScreen() == nullptr) {
        Fail();
    }
}

void MissingDisplayGuard::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        const std::lock_guard lock(activeGuard->heldLock_);
        activeGuard->held_.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                                      QByteArray(context.category), text});
    }
    if (type == QtFatalMsg) {
        // Qt aborts once the handler returns from a fatal message.
        activeGuard->Fail();
    }
}

void MissingDisplayGuard::Fail() {
    std::string line;
    if (platform_.empty()) {
        line = render::NoDisplayMessage("editor", std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    } else {
        std::string reason = "it shows on no screen";
        const std::lock_guard lock(heldLock_);
        for (const HeldMessage& message : held_) {
            if (GivesReason(message.type, message.text)) {
                reason = FirstLine(message.text);
                break;
            }
        }
        line = render::NoPlatformMessage("editor", platform_, reason);
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Nothing made so far needs tidying.
    _exit(1);
}

}  // namespace velkaris::editor
