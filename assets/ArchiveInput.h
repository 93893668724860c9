#pragma once
// The component stream's input: one fixed buffer refilled only when used up, and lengths from
// the file checked against what the stream still holds before anything is allocated.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "assets/Stream.h"

namespace velkaris::assets {

class ArchiveInput {
public:
    static constexpr std::size_t kBufferSize = 4096;

    explicit ArchiveInput(TStream& stream) : stream_(stream) {}
    // Puts the stream back just after the last byte consumed.
    ~ArchiveInput();
    ArchiveInput(const ArchiveInput&) = delete;
    ArchiveInput& operator=(const ArchiveInput&) = delete;

    // All reads throw EReadError "Stream read error" when the stream ends first.
    std::uint8_t PeekU8();
    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    void ReadBytes(void* destination, std::size_t count);
    // One length byte, then that many bytes.
    std::string ReadShortString();
    // Gives the next count bytes to read as a stream of their own, so that it may seek freely
    // inside them and can never read past them; the input then goes on after them, however much
    // read took. An empty read skips them. A count larger than what remains fails before anything
    // is allocated.
    void ReadFramed(std::uint64_t count, const std::function<void(TStream&)>& read);
    std::string ReadText(std::uint64_t count);
    // Fails with "Stream read error" unless count bytes remain.
    void RequireRemaining(std::uint64_t count);

private:
    std::uint64_t Remaining();
    void Refill();

    TStream& stream_;
    std::array<std::uint8_t, kBufferSize> buffer_{};
    std::size_t position_ = 0;
    std::size_t end_ = 0;
};

}  // namespace velkaris::assets
