#pragma once
// The file operations the board's readers and writers need, on the host's file system.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "board/ByteSource.h"

namespace velkaris::board {

// A regular file open for reading, closed when the object goes.
class ReadOnlyFile final : public ByteSource {
public:
    // Nothing when the path cannot be opened or names no regular file (a folder, a device, a
    // pipe): all of those count as a file that cannot be opened.
    static std::optional<ReadOnlyFile> Open(const std::filesystem::path& path);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile() override;

    // A read error ends the bytes like the end of the file does.
    std::size_t Read(std::span<std::uint8_t> buffer) override;

private:
    explicit ReadOnlyFile(int descriptor) noexcept : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

// Replaces the file at path by bytes, or leaves it as it was: the bytes go to a new file in the
// same folder, which is renamed over the target only once it is completely on disk. True when
// the whole file was written. An existing target that may not be written or is no regular file
// is refused; through a symbolic link, the file it names is replaced and the link stays.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace velkaris::board
