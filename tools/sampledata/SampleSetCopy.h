#pragma once
// An untouched copy of the sample set, kept in the work folder where no user edits it: the tests
// start from it, and it names the files that belong beside the programs, so a build can tell at a
// glance whether one of them has gone.

#include <cstdint>
#include <filesystem>
#include <span>

namespace velkaris::sampledata {

class SampleSetCopy {
public:
    // Starts a new copy beside folder; the one in folder stays until Complete.
    explicit SampleSetCopy(std::filesystem::path folder);

    // Throws std::runtime_error when the file cannot be written.
    void Write(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes) const;

    // Puts the new copy in the old one's place, so a run cut short never leaves half a copy there.
    void Complete() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path partial_;
};

// The first file or folder of the copy (relative to it) that the program folder lacks; the copy
// itself when there is none to go by; an empty path when nothing is missing.
std::filesystem::path FirstMissing(const std::filesystem::path& copy, const std::filesystem::path& programFolder);

}  // namespace velkaris::sampledata
