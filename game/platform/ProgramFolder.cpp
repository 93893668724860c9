/*
 * Finds the running program's folder through the /proc/self/exe link.
 */
#include "game/platform/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace velkaris::game {

std::string ExecutableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Empty when the link cannot be read.
    if (error) return {};
    std::string folder = executable.parent_path().string();
    // The root "/" already ends with a slash.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace velkaris::game
