#pragma once
// The file operations the board's readers and writers need, on the host's file system.

#include <sys/types.h>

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

// How a write's temporary file is created: private to its creator when it will replace a file,
// so that nobody else holds it open before it has that file's owner, group and access; with the
// rights a plain create gives (the umask, or the folder's default access list) when it will be a
// new file.
inline constexpr mode_t kPrivateFileMode = 0600;
inline constexpr mode_t kNewFileMode = 0666;

// The empty file a write starts with, open for writing, of the name above, created with mode.
// Nothing when it cannot be made, and why holds the reason.
struct TemporaryFile {
    Descriptor File;
    std::filesystem::path Path;
};
std::optional<TemporaryFile> CreateTemporaryBeside(const std::filesystem::path& target, mode_t mode,
                                                   std::error_code& why);

// Replaces the file at path by bytes, or leaves it as it was: the bytes go to a new file in the
// same folder, which is renamed over the target only once it is completely on disk, and the
// folder is synced after the rename. True when the whole file was written.
//
// The new file is never open to anyone the final file is not open to, nor the final file to
// anyone the replaced one was not open to. A replaced file's new bytes start private, then get
// its owner, group, access list and mode before the first byte, and its set-id bits after the
// last. Where the process may not give the owner, the file becomes the writer's but keeps its
// group where the writer may give that; where the group cannot be kept either, the file's new
// group gets no more than others had. A new file gets what a plain create in its folder gives.
// Rights that cannot be set fail the write.
//
// A file that cannot be replaced though it may be written (a folder without the right to write
// in it, a read-only folder, a sticky folder holding its owner's file, a file mounted on its own,
// a path too long for the temporary name) is written where it stands, as a plain write would.
// The room for the new content is made sure of before a byte of the old one changes, so a write
// refused there for room (a full disk, a hole to fill, a file system that copies on write) leaves
// the old content as it was; a program ended halfway may leave the file partly written.
//
// Content longer than the process's file-size limit is refused before anything is written. An
// existing target that may not be written or is no regular file is refused, and so is, as a
// protected system refuses them, a file or symbolic link that a third user (neither the writer
// nor the folder's owner) put in a shared sticky folder. Through any other symbolic link the path
// it names is written, whether a file is there yet or not, and the link stays. After false, why
// holds the system's reason: the error of the call that failed, or for a refused target "Is a
// directory", "Operation not supported" (a device, a pipe), "Permission denied", "File too
// large" or "Too many levels of symbolic links".
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::error_code& why);
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace velkaris::board
