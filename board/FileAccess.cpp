#include "board/FileAccess.h"

#include "board/AccessList.h"
#include "board/SharedFolderRules.h"
#include "board/SystemError.h"
#include "board/WriteRoom.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace velkaris::board {

Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Descriptor::~Descriptor()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool Descriptor::Close() noexcept
{
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
}

namespace {

// Writes every byte at offset; empty when all went out, else the reason.
std::error_code WriteAt(int fd, std::span<const std::uint8_t> bytes, off_t offset) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastSystemError();
        }
        // Nothing written and no error set: errno would hold whatever an earlier call left there.
        if (written == 0) {
            return std::make_error_code(std::errc::io_error);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        offset += written;
    }
    return {};
}

// The rights a replacement keeps when it has to go to another group than the file it replaces:
// that group gets no more than others had, as it never had the old group's rights.
mode_t LimitGroupToOthers(mode_t mode) noexcept
{
    return (mode & ~S_IRWXG) | (mode & S_IRWXG & ((mode & S_IRWXO) << 3));
}

// The set-user-id and set-group-id bits, which the kernel clears on a write by a process that may
// not keep them, so they go on only once the bytes are written.
constexpr mode_t kSetIdBits = S_ISUID | S_ISGID;

// The temporary file of a replaced file gets what the final file will have, in the order that
// never opens it wider: the owner and group first (a change of owner may clear the set-id bits),
// then the access list, which sets the read, write and execute bits, then the mode but for its
// set-id bits. Gives back the whole mode, to be set once the bytes are written.
std::error_code GiveFinalOwnerAndAccess(int fd, const std::filesystem::path& replaced, const struct stat& status,
                                        mode_t& finalMode)
{
    const bool groupKept = ::fchown(fd, status.st_uid, status.st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), status.st_gid) == 0;
    // Where neither is ours to give, the file is the writer's, in the writer's group or the folder's.
    mode_t mode = status.st_mode & 07777;
    std::error_code why;
    auto list = AccessList::Of(replaced, why);
    if (why) {
        return why;
    }
    if (list) {
        if (!groupKept) {
            list->LimitOwningGroupToOthers();
        }
        why = list->ApplyTo(fd);
        struct stat applied {};
        if (!why && ::fstat(fd, &applied) != 0) {
            why = LastSystemError();
        }
        if (why) {
            return why;
        }
        // The list set the read, write and execute bits; the mode brings the set-id and sticky bits.
        mode = (mode & ~0777U) | (applied.st_mode & 0777);
    } else if (!groupKept) {
        mode = LimitGroupToOthers(mode);
    }
    if (::fchmod(fd, mode & ~kSetIdBits) != 0) {
        return LastSystemError();
    }
    finalMode = mode;
    return {};
}

// The set-id bits of a file whose bytes are written, where it had them.
std::error_code GiveSetIdBits(int fd, mode_t mode)
{
    if ((mode & kSetIdBits) != 0 && ::fchmod(fd, mode) != 0) {
        return LastSystemError();
    }
    return {};
}

// Errors by which a folder refuses a new file, or the replacing of a file, while the file itself
// may still be written: a folder we may not write in or that is read-only, a sticky folder
// holding its owner's file, a file mounted on its own, a path with no room for the temporary
// file's longer name.
bool ReplacingRefused(std::error_code error) noexcept
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system || error == std::errc::device_or_resource_busy ||
           error == std::errc::filename_too_long;
}

// The write a file that cannot be replaced leaves: into the file where it stands. Its old
// content must not be lost where the room runs out, so the room for the new content is made sure
// of first. Where the file system cannot reserve room, the part past the old end still goes
// first: a full disk refuses that before a byte of the old content has changed, and the file is
// cut back to its old length. Then the rest is written from the start and the file cut to the new
// length.
std::error_code WriteInPlace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes)
{
    // Non-blocking, so that a pipe put in the file's place cannot hang the open before it is
    // refused; not through a link put there since the target was looked at.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return LastSystemError();
    }
    Descriptor file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return LastSystemError();
    }
    if (!S_ISREG(status.st_mode)) {
        return std::make_error_code(std::errc::operation_not_supported);
    }
    if (const auto why = ReserveRoomToRewrite(fd, bytes.size(), status.st_size)) {
        return why;
    }
    auto head = bytes;
    if (const auto oldLength = static_cast<std::size_t>(status.st_size); bytes.size() > oldLength) {
        if (const auto why = WriteAt(fd, bytes.subspan(oldLength), status.st_size)) {
            static_cast<void>(::ftruncate(fd, status.st_size));
            return why;
        }
        head = bytes.first(oldLength);
    }
    auto why = WriteAt(fd, head, 0);
    if (!why && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        why = LastSystemError();
    }
    // Only the owner may give back the set-id bits the write cleared; a plain write by anyone else
    // loses them too, and the new bytes are in the file by now either way.
    if (!why) {
        static_cast<void>(GiveSetIdBits(fd, status.st_mode & 07777));
    }
    if (!why && ::fsync(fd) != 0) {
        why = LastSystemError();
    }
    if (!why && !file.Close()) {
        why = LastSystemError();
    }
    return why;
}

// What a plain write could do, this does too: a file that may be written but not replaced, as
// refused says, is written where it stands. Otherwise the write fails for the reason refused.
bool WriteInPlaceWhereRefused(bool exists, const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                              std::error_code refused, std::error_code& why)
{
    why = exists && ReplacingRefused(refused) ? WriteInPlace(target, bytes) : refused;
    return !why;
}

// The folder that holds path, for the system calls that look at it.
std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    const auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A rename is only lasting once the folder that holds it is on disk. The file is in place by
// then, so only a failing sync is reported: a folder this process may not open for reading, or a
// file system that cannot sync one (EINVAL), leaves nothing it could do.
std::error_code SyncFolderOf(const std::filesystem::path& file)
{
    const int fd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    const Descriptor descriptor(fd);
    if (::fsync(fd) != 0 && errno != EINVAL) {
        return LastSystemError();
    }
    return {};
}

// The path a plain write to path would write: each symbolic link in last place is followed to the
// path it names, whether or not anything is there yet, where a protected system would follow it.
// Nothing for a link planted by a third user in a shared sticky folder, and for a chain that does
// not end within the kernel's own limit of links, which a plain write would refuse as well.
std::optional<std::filesystem::path> LinkTarget(std::filesystem::path path, std::error_code& why)
{
    constexpr int kMaxLinks = 40;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            return path;
        }
        struct stat folder {};
        if (::stat(FolderOf(path).c_str(), &folder) != 0) {
            why = LastSystemError();
            return std::nullopt;
        }
        if ((why = MayFollowLink(link, folder, ::geteuid()))) {
            return std::nullopt;
        }
        std::error_code error;
        const auto named = std::filesystem::read_symlink(path, error);
        if (error) {
            why = error;
            return std::nullopt;
        }
        path = path.parent_path() / named;
    }
    why = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
}

// What a plain write into the existing file at target would meet: no regular file, a third
// user's file in a shared sticky folder, a file we may not write. Empty when none of these.
std::error_code RefusalOfExisting(const std::filesystem::path& target, const struct stat& existing)
{
    if (S_ISDIR(existing.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!S_ISREG(existing.st_mode)) {
        return std::make_error_code(std::errc::operation_not_supported);
    }
    struct stat folder {};
    if (::stat(FolderOf(target).c_str(), &folder) != 0) {
        return LastSystemError();
    }
    if (const auto why = MayWriteExistingFile(existing, folder, ::geteuid())) {
        return why;
    }
    if (::access(target.c_str(), W_OK) != 0) {
        return LastSystemError();
    }
    return {};
}

}  // namespace

std::optional<TemporaryFile> CreateTemporaryBeside(const std::filesystem::path& target, mode_t mode,
                                                   std::error_code& why)
{
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name(kTemporaryPrefix);
        for (std::size_t k = 0; k < kTemporarySuffixLength; ++k) {
            name += kLetters[pick(entropy)];
        }
        auto path = target.parent_path() / name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            why.clear();
            return TemporaryFile{Descriptor(fd), std::move(path)};
        }
        why = LastSystemError();
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<ReadOnlyFile> ReadOnlyFile::Open(const std::filesystem::path& path)
{
    // Non-blocking, so that opening a pipe cannot hang before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    ReadOnlyFile file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return file;
}

std::size_t ReadOnlyFile::Read(std::span<std::uint8_t> buffer)
{
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t count = ::read(descriptor_.Get(), buffer.data() + total, buffer.size() - total);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    return total;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::error_code& why)
{
    why.clear();
    // Replacing a file must not get round what writing into it would meet; a symbolic link stays
    // and the path it names is the one written, also when no file is there yet.
    const auto target = LinkTarget(path, why);
    if (!target) {
        return false;
    }
    if (!target->has_filename()) {
        why = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    struct stat existing {};
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    if (exists && (why = RefusalOfExisting(*target, existing))) {
        return false;
    }
    if ((why = WithinFileSizeLimit(bytes.size()))) {
        return false;
    }

    // A replaced file's new bytes start private; a new file gets what a plain create in its folder
    // gives (the umask, or the folder's default access list).
    std::error_code refused;
    auto created = CreateTemporaryBeside(*target, exists ? kPrivateFileMode : kNewFileMode, refused);
    if (!created) {
        return WriteInPlaceWhereRefused(exists, *target, bytes, refused, why);
    }
    auto& file = created->File;
    const auto& temporary = created->Path;

    mode_t finalMode = 0;
    if (exists) {
        why = GiveFinalOwnerAndAccess(file.Get(), *target, existing, finalMode);
    }
    if (!why) {
        why = WriteAt(file.Get(), bytes, 0);
    }
    if (!why) {
        why = GiveSetIdBits(file.Get(), finalMode);
    }
    if (!why && ::fsync(file.Get()) != 0) {
        why = LastSystemError();
    }
    if (!why && !file.Close()) {
        why = LastSystemError();
    }
    if (!why && ::rename(temporary.c_str(), target->c_str()) != 0) {
        refused = LastSystemError();
        ::unlink(temporary.c_str());
        return WriteInPlaceWhereRefused(exists, *target, bytes, refused, why);
    }
    if (why) {
        ::unlink(temporary.c_str());
        return false;
    }
    why = SyncFolderOf(*target);
    return !why;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::error_code ignored;
    return WriteFileAtomically(path, bytes, ignored);
}

}  // namespace velkaris::board
