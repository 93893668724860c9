#include "editor/MissingDisplay.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace velkaris::editor {
namespace {

bool Given(const char* value) { return value != nullptr && *value != '\0'; }

// Qt's handler is a plain function, so it finds the guard in place through this; only one guard
// lives at a time, on main's stack.
MissingDisplayGuard* activeGuard = nullptr;

}  // namespace

std::string NoDisplayMessage(const char* display, const char* waylandDisplay) {
    const std::string start = "No display to show the editor on: ";
    if (Given(display) && Given(waylandDisplay))
        return start + "cannot open X display \"" + display + "\" or Wayland display \"" + waylandDisplay + "\"";
    if (Given(display)) return start + "cannot open X display \"" + display + "\"";
    if (Given(waylandDisplay)) return start + "cannot open Wayland display \"" + waylandDisplay + "\"";
    return start + "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

MissingDisplayGuard::MissingDisplayGuard() {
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

void MissingDisplayGuard::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = NoDisplayMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        // Qt aborts once the handler returns from a fatal message, and nothing made so far needs
        // tidying.
        _exit(1);
    }
    const std::lock_guard lock(activeGuard->heldLock_);
    activeGuard->held_.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                                  QByteArray(context.category), text});
}

}  // namespace velkaris::editor
