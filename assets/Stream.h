#pragma once
// Byte streams the readers work on: a position, a size, reads that may come up short and
// "buffer" reads that fail with "Stream read error" when they do.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velkaris::assets {

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

// The position a seek asks for, from the current position and the stream's size. Offsets come
// from file contents, so the sum saturates instead of overflowing; it never goes below 0.
std::int64_t SeekTarget(std::int64_t current, std::int64_t size, std::int64_t offset, SeekOrigin origin) noexcept;

class TStream {
public:
    virtual ~TStream() = default;

    // Reads up to count bytes; the result is the number read (0 at the end).
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes up to count bytes; the result is the number written.
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
    // Moves the position; a position past the end is allowed, a negative one is clamped to 0.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual std::int64_t Size() = 0;

    std::int64_t Position() { return Seek(0, SeekOrigin::Current); }
    void SetPosition(std::int64_t position) { Seek(position, SeekOrigin::Begin); }
    // Bytes between the position and the end; 0 when the position lies past the end.
    std::int64_t Remaining();

    // Reads exactly count bytes or throws EReadError "Stream read error".
    void ReadBuffer(void* buffer, std::size_t count);
    // Writes exactly count bytes or throws EWriteError "Stream write error".
    void WriteBuffer(const void* buffer, std::size_t count);

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI32(std::int32_t value);
};

// A growable stream in memory that owns its bytes.
class TMemoryStream final : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }

    const std::vector<std::uint8_t>& Bytes() const noexcept { return bytes_; }
    std::vector<std::uint8_t> TakeBytes() noexcept { position_ = 0; return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

// A read-only view of bytes owned elsewhere.
class TBytesViewStream final : public TStream {
public:
    explicit TBytesViewStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void*, std::size_t) override { return 0; }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }

private:
    std::span<const std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

// A file opened for reading; others may read it too. The archives are the only files read this
// way, and nothing is written through it: every file the programs write replaces the old one whole.
class TFileStream final : public TStream {
public:
    // Throws EFOpenError "Cannot open file %s" with the name as passed. A path that is not a
    // regular file cannot be opened.
    explicit TFileStream(const std::string& fileName);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    // A seek the file system refuses raises "Stream read error" and leaves the position as it was.
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Size() override;

private:
    std::FILE* file_ = nullptr;
};

}  // namespace velkaris::assets
