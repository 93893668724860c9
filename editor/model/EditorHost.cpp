/*
 * Maps a message kind to its box title, with errors falling back to the program's title.
 */
#include "editor/model/EditorHost.h"

#include "editor/model/EditorTexts.h"

namespace velkaris::editor {

std::string_view MessageTitle(MessageKind kind) noexcept
{
    switch (kind) {
    case MessageKind::Warning:
        return kWarningTitle;
    case MessageKind::Information:
        return kInformationTitle;
    case MessageKind::Error:
        break;
    }
    return kApplicationTitle;
}

}  // namespace velkaris::editor
