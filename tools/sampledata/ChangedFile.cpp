/*
 * Writes a file only when the bytes on disk differ from the wanted ones. HoldsBytes compares them,
 * and WriteIfChanged otherwise hands the bytes to board::WriteFileAtomically, turning its failure
 * into an exception.
 */
#include "tools/sampledata/ChangedFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "board/FileAccess.h"

namespace velkaris::sampledata {

namespace fs = std::filesystem;

bool HoldsBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    // symlink_status keeps a link from passing as the file. The size is checked before anything is
    // read, and any error counts as changed.
    if (!fs::is_regular_file(fs::symlink_status(path, error)) || fs::file_size(path, error) != bytes.size() ||
        error) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> present{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Passing both ranges to std::equal also compares their lengths. A read error leaves bad()
    // set.
    return !in.bad() && std::equal(present.begin(), present.end(), bytes.begin(), bytes.end(),
                                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

void WriteIfChanged(const fs::path& path, std::span<const std::uint8_t> bytes) {
    if (HoldsBytes(path, bytes)) {
        return;
    }
    std::error_code why;
    if (!board::WriteFileAtomically(path, bytes, why)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + why.message());
    }
}

}  // namespace velkaris::sampledata
