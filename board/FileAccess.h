#pragma once
// The file operations the board's readers and writers need, on the host's file system.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "board/ByteSource.h"

namespace velkaris::board {

// Owns an open descriptor and closes it when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();

    int Get() const noexcept { return fd_; }
    // Closes now, so a failing close can be told from a good one.
    bool Close() noexcept;

private:
    int fd_;
};

// A regular file open for reading, closed when the object goes.
class ReadOnlyFile final : public ByteSource {
public:
    // Nothing when the path cannot be opened or names no regular file (a folder, a device, a
    // pipe): all of those count as a file that cannot be opened.
    static std::optional<ReadOnlyFile> Open(const std::filesystem::path& path);

    // A read error ends the bytes like the end of the file does.
    std::size_t Read(std::span<std::uint8_t> buffer) override;

private:
    explicit ReadOnlyFile(int descriptor) noexcept : descriptor_(descriptor) {}
    Descriptor descriptor_;
};

// The bytes of a write in progress go to a hidden file beside the target named kTemporaryPrefix
// and kTemporarySuffixLength random letters and digits. A program ended between its creation
// and the rename leaves that file behind; nothing removes it.
inline constexpr std::string_view kTemporaryPrefix = ".velkaris-";
inline constexpr std::size_t kTemporarySuffixLength = 8;

// The empty file a write starts with, open for writing, of the name above. Only its creator may
// open it (mode 0600, less the umask), so that nobody else holds it open before it has the
// final file's owner, group and mode. Nothing when it cannot be made, and why holds the reason.
struct TemporaryFile {
    Descriptor File;
    std::filesystem::path Path;
};
std::optional<TemporaryFile> CreateTemporaryBeside(const std::filesystem::path& target, std::error_code& why);

// Replaces the file at path by bytes, or leaves it as it was: the bytes go to a new file in the
// same folder, which is renamed over the target only once it is completely on disk, and the
// folder is synced after the rename. True when the whole file was written.
//
// The new file is never open to anyone the final file is not open to: it is made private, then
// gets its final owner, group and mode before its first byte. A replaced file keeps its mode,
// and its owner and group where the process may give them; where it may not give the owner, the
// file becomes the writer's but keeps its group where the writer may give that. A new file gets
// the mode the umask gives it (0666 less the umask). A mode that cannot be set fails the write.
//
// A folder that refuses new files (no right to write in it, or read-only) does not stop a write
// to an existing regular file that may be written: that file is then truncated and written where
// it stands, as a plain write would, and a program ended halfway leaves it cut short.
//
// An existing target that may not be written or is no regular file is refused. Through a
// symbolic link the path it names is written, whether a file is there yet or not, and the link
// stays. After false, why holds the system's reason: the error of the call that failed, or for a
// refused target "Is a directory", "Operation not supported" (a device, a pipe), the access
// error, or "Too many levels of symbolic links".
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::error_code& why);
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace velkaris::board
