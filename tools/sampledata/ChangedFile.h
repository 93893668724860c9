#pragma once
// A file the tool makes again at every run, written only when its bytes change: builds go by
// times, and a file rewritten with the same bytes would have them redo what depends on it (the
// editor stores its about picture in itself, so it would be linked again).

#include <cstdint>
#include <filesystem>
#include <span>

namespace velkaris::sampledata {

// True when path is a regular file holding exactly bytes.
bool HoldsBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Replaces the file at path by bytes in one step, unless it holds them already: then it is left
// as it is, its time too. Throws std::runtime_error when it cannot be written.
void WriteIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace velkaris::sampledata
