#include "tools/sampledata/LevelBoard.h"

#include <cstring>
#include <string_view>

#include "tools/sampledata/ByteWriter.h"

namespace velkaris::sampledata {

namespace {

constexpr std::string_view kSignature = "Tolvern Velkaris2";
constexpr std::size_t kHeaderBytes = 59;
constexpr std::size_t kShapeBytes = 32;
constexpr std::size_t kCellBytes = 76;

void ShortString(ByteWriter& out, std::string_view text, std::size_t capacity) {
    out.U8(static_cast<std::uint8_t>(text.size()));
    out.Text(text);
    for (std::size_t k = text.size(); k < capacity; ++k) {
        out.U8(0);
    }
}

std::int32_t ReadI32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) {
        v = (v << 8) | bytes[offset + static_cast<std::size_t>(k)];
    }
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::vector<std::uint8_t> EncodeLevelFile(const LevelBoard& board) {
    const int n = board.size;
    ByteWriter out;
    ShortString(out, kSignature, 50);
    out.I32(n);
    out.I32(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int x0 = 46 * n + 46 * (i - j);
            const int y0 = 21 * (i + j);
            const int corners[8] = {x0, y0, x0 - 46, y0 + 21, x0, y0 + 42, x0 + 46, y0 + 21};
            for (int v : corners) {
                out.I32(v);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const LevelCell& cell = board.At(i, j);
            ShortString(out, cell.kind, 10);
            out.U8(0);
            out.I32(-1);  // no marker
            ShortString(out, "", 50);
            out.U8(0);
            out.I32(cell.piece);
            out.I32(cell.surface);
        }
    }
    return out.Take();
}

std::optional<LevelBoard> DecodeLevelFile(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kHeaderBytes || bytes[0] != kSignature.size() ||
        std::memcmp(bytes.data() + 1, kSignature.data(), kSignature.size()) != 0) {
        return std::nullopt;
    }
    const std::int32_t w = ReadI32(bytes, 51);
    const std::int32_t h = ReadI32(bytes, 55);
    if (w != h || w < 1 || w > 64) {
        return std::nullopt;
    }
    const auto count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (bytes.size() < kHeaderBytes + count * (kShapeBytes + kCellBytes)) {
        return std::nullopt;
    }
    LevelBoard board(w);
    std::size_t offset = kHeaderBytes + count * kShapeBytes;
    for (auto& cell : board.cells) {
        const std::size_t kindLength = std::min<std::size_t>(bytes[offset], 10);
        cell.kind.assign(reinterpret_cast<const char*>(bytes.data() + offset + 1), kindLength);
        cell.piece = ReadI32(bytes, offset + 68);
        cell.surface = ReadI32(bytes, offset + 72);
        offset += kCellBytes;
    }
    return board;
}

}  // namespace velkaris::sampledata
