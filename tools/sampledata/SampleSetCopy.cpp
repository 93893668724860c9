/*
 * Builds a fresh sample-set copy in a folder held for this run, named from folder plus
 * ".partial-", and swaps it into folder only on Complete; a copy never completed is deleted by the
 * destructor. FirstMissing walks a finished copy to find what the program folder has lost.
 */
#include "tools/sampledata/SampleSetCopy.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "board/FileAccess.h"
#include "tools/sampledata/FolderSwap.h"

namespace velkaris::sampledata {

namespace fs = std::filesystem;

namespace {

std::string PartialPrefix(const fs::path& folder) { return folder.string() + ".partial-"; }

}  // namespace

// folder_ is declared before partial_, so it is already set when PartialPrefix reads it; the
// folder argument has been moved from by then.
SampleSetCopy::SampleSetCopy(fs::path folder) : folder_(std::move(folder)), partial_(PartialPrefix(folder_)) {
    // The game's save folder starts empty.
    fs::create_directories(partial_.Path() / "save");
}

SampleSetCopy::~SampleSetCopy() {
    if (!completed_) {
        std::error_code ignored;
        fs::remove_all(partial_.Path(), ignored);
    }
}

void SampleSetCopy::Write(const fs::path& relative, std::span<const std::uint8_t> bytes) const {
    const fs::path path = partial_.Path() / relative;
    fs::create_directories(path.parent_path());
    std::error_code why;
    if (!board::WriteFileAtomically(path, bytes, why)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + why.message());
    }
}

void SampleSetCopy::Complete() {
    ReplaceFolder(partial_.Path(), folder_);
    completed_ = true;
    partial_.Release();
}

void RemoveAbandonedCopies(const fs::path& folder) { RemoveAbandonedFolders(PartialPrefix(folder)); }

fs::path FirstMissing(const fs::path& copy, const fs::path& programFolder) {
    std::error_code error;
    if (!fs::is_directory(copy, error)) {
        return copy;
    }
    // A folder is visited before its contents, so a missing folder is reported rather than each
    // file in it; an error while walking returns copy itself.
    for (fs::recursive_directory_iterator entry(copy, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path relative = entry->path().lexically_relative(copy);
        if (!fs::exists(fs::symlink_status(programFolder / relative, error))) {
            return relative;
        }
    }
    return error ? copy : fs::path();
}

}  // namespace velkaris::sampledata
