#pragma once
// Room for a write, made sure of before it starts: a write that runs out of room halfway leaves a
// file written into where it stands part new and part old, and a write past the file-size limit
// ends the whole program unless the signal for it is caught.

#include <sys/types.h>

#include <cstddef>
#include <system_error>

namespace velkaris::board {

// Empty when a file of length bytes stays within this process's file-size limit, else "File too
// large". Nothing is written past the limit then, so the kernel's signal for it never comes.
std::error_code WithinFileSizeLimit(std::size_t length) noexcept;

// Makes sure that the open regular file fd, now oldLength bytes long, can take length bytes
// written over it from the start without running out of room: the blocks for them are reserved,
// holes included, and on a file system that copies on write, where every rewritten block needs a
// new one, the free room must hold the whole length. The file's content and length stay as they
// are. A file system that cannot reserve is taken as it is. Empty when there is room, else the
// reason ("No space left on device", a quota's "Disk quota exceeded").
std::error_code ReserveRoomToRewrite(int fd, std::size_t length, off_t oldLength) noexcept;

}  // namespace velkaris::board
