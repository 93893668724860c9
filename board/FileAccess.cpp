#include "board/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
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

std::error_code LastSystemError() noexcept
{
    return {errno, std::generic_category()};
}

// Empty when every byte went out, else the reason.
std::error_code WriteAll(int fd, std::span<const std::uint8_t> bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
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
    }
    return {};
}

// The mode the umask gives a new file. The umask is read from the kernel's report on this
// process, as setting it to learn it would change it for a moment under the program's other
// threads; where the kernel does not report it, the file stays its owner's alone.
mode_t NewFileMode()
{
    constexpr mode_t kPrivate = 0600;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view kKey = "Umask:";
        if (!line.starts_with(kKey)) {
            continue;
        }
        const auto digits = line.find_first_not_of(" \t", kKey.size());
        if (digits == std::string::npos) {
            return kPrivate;
        }
        unsigned mask = 0;
        const char* end = line.data() + line.size();
        const auto [stop, error] = std::from_chars(line.data() + digits, end, mask, 8);
        if (error != std::errc{} || stop != end) {
            return kPrivate;
        }
        return static_cast<mode_t>(0666U & ~mask);
    }
    return kPrivate;
}

// The temporary file gets what the final file will have, in the order that never opens it
// wider: the owner and group first (a change of owner may clear the set-id bits), then the mode.
std::error_code GiveFinalOwnerAndMode(int fd, const struct stat* replaced) noexcept
{
    mode_t mode = 0;
    if (replaced) {
        if (::fchown(fd, replaced->st_uid, replaced->st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid) != 0) {
            // Neither is ours to give: the file becomes the writer's, as a new file would.
        }
        mode = replaced->st_mode & 07777;
    } else {
        mode = NewFileMode();
    }
    if (::fchmod(fd, mode) != 0) {
        return LastSystemError();
    }
    return {};
}

// Errors by which a folder refuses a new file while a file in it may still be written.
bool FolderRefusesNewFiles(std::error_code error) noexcept
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
}

// The write a folder that takes no new file leaves: into the file where it stands.
std::error_code WriteInPlace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes)
{
    // Non-blocking, so that a pipe put in the file's place cannot hang the open before it is refused.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
    if (::ftruncate(fd, 0) != 0) {
        return LastSystemError();
    }
    auto why = WriteAll(fd, bytes);
    if (!why && ::fsync(fd) != 0) {
        why = LastSystemError();
    }
    if (!why && !file.Close()) {
        why = LastSystemError();
    }
    return why;
}

// A rename is only lasting once the folder that holds it is on disk. The file is in place by
// then, so only a failing sync is reported: a folder this process may not open for reading, or a
// file system that cannot sync one (EINVAL), leaves nothing it could do.
std::error_code SyncFolderOf(const std::filesystem::path& file) noexcept
{
    const auto folder = file.parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
// path it names, whether or not anything is there yet. Nothing for a chain that does not end
// within the kernel's own limit of links, which a plain write would refuse as well.
std::optional<std::filesystem::path> LinkTarget(std::filesystem::path path, std::error_code& why)
{
    constexpr int kMaxLinks = 40;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            return path;
        }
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

}  // namespace

std::optional<TemporaryFile> CreateTemporaryBeside(const std::filesystem::path& target, std::error_code& why)
{
    // The name does not grow with the target's, so it fits in any folder that can hold the target.
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name(kTemporaryPrefix);
        for (std::size_t k = 0; k < kTemporarySuffixLength; ++k) {
            name += kLetters[pick(entropy)];
        }
        auto path = target.parent_path() / name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
    // Replacing a file must not get round what writing into it would meet: a file we may not
    // write, or no regular file at all, is refused; a symbolic link stays and the path it names
    // is the one written, also when no file is there yet.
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
    if (exists && S_ISDIR(existing.st_mode)) {
        why = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        why = std::make_error_code(std::errc::operation_not_supported);
        return false;
    }
    if (exists && ::access(target->c_str(), W_OK) != 0) {
        why = LastSystemError();
        return false;
    }

    std::error_code refused;
    auto created = CreateTemporaryBeside(*target, refused);
    if (!created) {
        // What a plain write could do, this does too: write the file where it stands.
        if (exists && FolderRefusesNewFiles(refused)) {
            why = WriteInPlace(*target, bytes);
            return !why;
        }
        why = refused;
        return false;
    }
    auto& file = created->File;
    const auto& temporary = created->Path;

    why = GiveFinalOwnerAndMode(file.Get(), exists ? &existing : nullptr);
    if (!why) {
        why = WriteAll(file.Get(), bytes);
    }
    if (!why && ::fsync(file.Get()) != 0) {
        why = LastSystemError();
    }
    if (why) {
        file.Close();
    } else if (!file.Close() || ::rename(temporary.c_str(), target->c_str()) != 0) {
        why = LastSystemError();
    } else {
        why = SyncFolderOf(*target);
        return !why;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::error_code ignored;
    return WriteFileAtomically(path, bytes, ignored);
}

}  // namespace velkaris::board
