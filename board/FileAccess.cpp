#include "board/FileAccess.h"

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

// A new, empty file beside the target, with a name no other file has. The name does not grow
// with the target's, so it fits in any folder that can hold the target.
struct SiblingFile {
    Descriptor File;
    std::filesystem::path Path;
};

std::optional<SiblingFile> CreateSibling(const std::filesystem::path& target)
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
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return SiblingFile{Descriptor(fd), std::move(path)};
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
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

    auto created = CreateSibling(*target);
    if (!created) {
        why = LastSystemError();
        return false;
    }
    auto& file = created->File;
    const auto& temporary = created->Path;

    // A replaced file keeps its owner and group where this process may give them (the superuser
    // saving a user's file must not take it from the user), then its permissions: changing the
    // owner may clear the set-id bits.
    if (exists) {
        if (::fchown(file.Get(), existing.st_uid, existing.st_gid) != 0) {
            // Not ours to give: the file becomes the writer's, as a new file would.
        }
        ::fchmod(file.Get(), existing.st_mode & 07777);
    }

    why = WriteAll(file.Get(), bytes);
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
