#include "editor/MissingDisplay.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "render/NoDisplayMessage.h"

namespace velkaris::editor {
namespace {

// Qt's handler is a plain function, so it finds the guard in place through this; only one guard
// lives at a time, on main's stack.
MissingDisplayGuard* activeGuard = nullptr;

}  // namespace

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
        const std::string line = render::NoDisplayMessage("editor", std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")) + "\n";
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
