/*
 * Decides, file by file, whether a sample file may go into the program folder by comparing a
 * 64-bit FNV-1a hash of what is on disk with the new bytes and with the hash recorded when this
 * tool last wrote that path. The constructor loads those records, Write consults and updates them,
 * and SaveManifest stores them, so it must follow the writes for the next run to recognise them.
 */
#include "tools/sampledata/SampleFiles.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "board/FileAccess.h"
#include "tools/sampledata/ChangedFile.h"

namespace velkaris::sampledata {

namespace fs = std::filesystem;

namespace {

// FNV-1a: enough to tell an edited file from the one written, which is all the manifest is for.
class Hash {
public:
    void Add(std::span<const std::uint8_t> bytes) noexcept {
        for (const std::uint8_t byte : bytes) {
            value_ = (value_ ^ byte) * 0x100000001b3ULL;
        }
    }
    std::uint64_t Value() const noexcept { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::uint64_t HashOf(std::span<const std::uint8_t> bytes) {
    Hash hash;
    hash.Add(bytes);
    return hash.Value();
}

// Nothing when the file cannot be read to its end.
std::optional<std::uint64_t> HashOfFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Hash hash;
    std::array<char, 1 << 16> chunk{};
    // A short last chunk fails the read but leaves gcount above zero, so it is still hashed; the
    // next read yields nothing and ends the loop with eof, not bad, set.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        hash.Add({reinterpret_cast<const std::uint8_t*>(chunk.data()), static_cast<std::size_t>(in.gcount())});
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return hash.Value();
}

// One line a file: the hash in 16 hex digits, a space, the path relative to the program folder.
constexpr std::uintmax_t kLargestManifest = 1 << 20;

std::map<std::string, std::uint64_t> ReadManifest(const fs::path& path) {
    std::map<std::string, std::uint64_t> written;
    std::error_code error;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > kLargestManifest || error) {
        return written;
    }
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        constexpr std::size_t kDigits = 16;
        // A usable line has the 16 digits, the space and at least one character of path:
        // "00000000000000ff level/01.tvm" records 255 for "level/01.tvm"; anything shorter or
        // misplaced is skipped.
        if (line.size() <= kDigits + 1 || line[kDigits] != ' ') {
            continue;
        }
        std::uint64_t hash = 0;
        const auto [end, status] = std::from_chars(line.data(), line.data() + kDigits, hash, 16);
        if (status != std::errc{} || end != line.data() + kDigits) {
            continue;
        }
        written[line.substr(kDigits + 1)] = hash;
    }
    return written;
}

}  // namespace

SampleFiles::SampleFiles(fs::path programFolder, fs::path manifest)
    : folder_(std::move(programFolder)), manifest_(std::move(manifest)), written_(ReadManifest(manifest_)) {}

SampleFiles::Outcome SampleFiles::Write(const fs::path& relative, std::span<const std::uint8_t> bytes) {
    const fs::path path = folder_ / relative;
    const std::string key = relative.generic_string();
    const std::uint64_t hash = HashOf(bytes);

    std::error_code error;
    // symlink_status does not follow links, so a link counts as present, is not a regular file,
    // gets no hash and is Kept rather than written through.
    if (fs::exists(fs::symlink_status(path, error))) {
        const auto present = fs::is_regular_file(fs::symlink_status(path, error)) ? HashOfFile(path) : std::nullopt;
        if (present == hash) {
            written_[key] = hash;
            return Outcome::Unchanged;
        }
        const auto recorded = written_.find(key);
        // Only a file still holding exactly the recorded bytes is replaced; an unreadable,
        // unrecorded or edited one is left, and since its old record stays, it stays Kept on later
        // runs.
        if (!present || recorded == written_.end() || recorded->second != *present) {
            return Outcome::Kept;
        }
    }

    std::error_code why;
    if (!board::WriteFileAtomically(path, bytes, why)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + why.message());
    }
    written_[key] = hash;
    return Outcome::Written;
}

void SampleFiles::SaveManifest() const {
    std::ostringstream text;
    for (const auto& [relative, hash] : written_) {
        std::array<char, 17> digits{};
        // Sixteen hex digits and the terminating NUL fill the 17 characters; the map keeps lines
        // sorted by path, so an unchanged set gives the same text.
        std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(hash));
        text << digits.data() << ' ' << relative << '\n';
    }
    const std::string bytes = text.str();
    WriteIfChanged(manifest_, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace velkaris::sampledata
