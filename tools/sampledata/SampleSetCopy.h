#pragma once
// An untouched copy of the sample set, kept in the work folder where no user edits it: the tests
// start from it, and it names the files that belong beside the programs, so a build can tell at a
// glance whether one of them has gone.

#include <cstdint>
#include <filesystem>
#include <span>

#include "tools/sampledata/FolderSwap.h"

namespace velkaris::sampledata {

class SampleSetCopy {
public:
    // Starts a new copy beside folder, in a folder of this run's own, so two runs at once never
    // write into one; the copy in folder stays until Complete. The new folder is held until then,
    // so that no other run takes it for one a killed run left.
    explicit SampleSetCopy(std::filesystem::path folder);
    // A copy never completed (the run failed) goes.
    ~SampleSetCopy();
    SampleSetCopy(const SampleSetCopy&) = delete;
    SampleSetCopy& operator=(const SampleSetCopy&) = delete;

    // Throws std::runtime_error when the file cannot be written.
    void Write(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes) const;

    // Puts the new copy in the old one's place in one step, so a run cut short never leaves half a
    // copy there, and a run at the same time never finds none.
    void Complete();

private:
    std::filesystem::path folder_;
    HeldFolder partial_;
    bool completed_ = false;
};

// Removes the new copies beside folder that runs killed before their end left, and keeps those of
// runs going on.
void RemoveAbandonedCopies(const std::filesystem::path& folder);

// The first file or folder of the copy (relative to it) that the program folder lacks; the copy
// itself when there is none to go by; an empty path when nothing is missing.
std::filesystem::path FirstMissing(const std::filesystem::path& copy, const std::filesystem::path& programFolder);

}  // namespace velkaris::sampledata
