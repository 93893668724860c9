#pragma once
// Mounts for a test child: made in the child's own mount namespace, so they go with it and nobody
// else sees them.

#include <sched.h>
#include <sys/mount.h>

#include <filesystem>

namespace velkaris::testing {

// True when the calling process has a mount namespace of its own, taking no mount events from or
// to the one it came from. Only a process that may mount gets one.
inline bool EnterPrivateMountNamespace()
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Mounts a file system that needs no device (tmpfs, ramfs) on folder; true when done.
inline bool MountVirtual(const char* type, const std::filesystem::path& folder, const char* options = nullptr)
{
    return mount("none", folder.c_str(), type, 0, options) == 0;
}

}  // namespace velkaris::testing
