#pragma once
// Level files: a signature, the board size, then the board's record block. The editor writes
// them; both programs read them with the same code and show the messages below themselves.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

#include "board/Board.h"
#include "board/ByteSource.h"

namespace velkaris::board {

inline constexpr std::string_view kLevelFileExtension = "tvm";
inline constexpr std::string_view kLevelSignatureText = "Tolvern Velkaris2";
inline constexpr std::size_t kLevelSignatureSize = 51;

// The messages the programs show: an error box for CannotOpen, a warning box for NotALevelFile.
inline constexpr std::string_view kOpenFileFailedMessage = "打开文件失败。";
inline constexpr std::string_view kInvalidLevelFileMessage = "无效的关卡文件。";

enum class LevelReadResult {
    CannotOpen,     // board untouched
    NotALevelFile,  // board untouched: the signature is wrong, or the size is no square of 5..15
    Loaded,         // board replaced: reset at the file's size, then filled with what the file holds
};

// Each program's own reset of an empty board at the size just read: the game's ResetBoard, or
// the editor's grid reset with its steps around the board.
using BoardReset = std::function<void(Board&)>;

// Reads a level into board. The reset runs only once the signature and size are known good.
LevelReadResult ReadLevel(ByteSource& source, Board& board, const BoardReset& reset);
LevelReadResult ReadLevel(const std::filesystem::path& path, Board& board, const BoardReset& reset);
// The same with the game's ResetBoard.
LevelReadResult ReadLevel(ByteSource& source, Board& board);
LevelReadResult ReadLevel(const std::filesystem::path& path, Board& board);

// The whole file for board: signature, size, shapes, cells.
std::vector<std::uint8_t> LevelFileBytes(const Board& board);

// Writes board to path, replacing a file that is there only once the new one is complete. True
// when the whole file was written; after false the file on disk is as it was, and why says what
// the system refused.
bool SaveLevel(const std::filesystem::path& path, const Board& board, std::error_code& why);
bool SaveLevel(const std::filesystem::path& path, const Board& board);

}  // namespace velkaris::board
