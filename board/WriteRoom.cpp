#include "board/WriteRoom.h"

#include "board/SystemError.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/resource.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

namespace velkaris::board {

namespace {

// File systems that never write a block where it stands, so that rewriting a file needs as much
// free room as the new bytes take: btrfs, ZFS, bcachefs and NILFS.
constexpr std::array<std::uint64_t, 4> kCopyOnWriteTypes{0x9123683EU, 0x2FC12FC1U, 0xCA451A4EU, 0x3434U};

// Whether the file system of fd copies on write and has less free room than length bytes; a file
// system that cannot be asked is taken to have the room.
bool ShortOfRoomToCopy(int fd, std::size_t length) noexcept
{
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0 ||
        std::ranges::find(kCopyOnWriteTypes, static_cast<std::uint64_t>(system.f_type)) == kCopyOnWriteTypes.end()) {
        return false;
    }
    return static_cast<std::uint64_t>(system.f_bavail) * static_cast<std::uint64_t>(system.f_bsize) < length;
}

}  // namespace

std::error_code WithinFileSizeLimit(std::size_t length) noexcept
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur) {
        return std::make_error_code(std::errc::file_too_large);
    }
    return {};
}

std::error_code ReserveRoomToRewrite(int fd, std::size_t length, off_t oldLength) noexcept
{
    if (length == 0) {
        return {};
    }
    if (ShortOfRoomToCopy(fd, length)) {
        return std::make_error_code(std::errc::no_space_on_device);
    }
    // Keeping the size, the reservation fills the holes and takes the blocks past the old end
    // without changing what the file reads as.
    while (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) {
            return {};
        }
        const auto why = LastSystemError();
        // Blocks reserved past the end before the room ran out go back to the file system.
        static_cast<void>(::ftruncate(fd, oldLength));
        return why;
    }
    return {};
}

}  // namespace velkaris::board
