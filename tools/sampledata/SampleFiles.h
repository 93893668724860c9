#pragma once
// Writes the sample set into the program folder without destroying a user's work there. A file
// is written where none is, or where it still holds exactly the bytes this tool last wrote to it;
// a file changed since (a sample level edited and saved under its own name, say) is kept. What
// was written is recorded as a manifest of hashes, kept outside the program folder.

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>

namespace velkaris::sampledata {

class SampleFiles {
public:
    enum class Outcome {
        Written,    // none was there, or the one there was ours and is now replaced
        Unchanged,  // it held these bytes already and is left as it is, its time too
        Kept,       // changed since this tool wrote it, or never written by it: left alone
    };

    // Reads the manifest when there is one; a missing or unreadable one records nothing.
    SampleFiles(std::filesystem::path programFolder, std::filesystem::path manifest);

    // Writes bytes as the file at relative (such as "level/01.tvm") in the program folder, or
    // keeps the file there. Throws std::runtime_error when the file cannot be written.
    Outcome Write(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes);

    // Records what has been written, for the next run. Throws std::runtime_error on failure.
    void SaveManifest() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path manifest_;
    std::map<std::string, std::uint64_t> written_;  // relative path -> hash of the bytes written
};

}  // namespace velkaris::sampledata
