#pragma once
// Folders that two runs of the tool at once never share: each run builds its own under a name of
// its own and puts it in place in one step, so whoever looks finds a whole folder there.

#include <filesystem>
#include <optional>
#include <string>

#include "board/FileAccess.h"

namespace velkaris::sampledata {

// Makes a new empty folder named prefix and six random letters and digits, one no other run
// holds, and returns its path. Throws std::filesystem::filesystem_error when it cannot.
std::filesystem::path MakeUniqueFolder(const std::string& prefix);

// A folder of this run's own, made under prefix as MakeUniqueFolder does and held (a lock on it)
// while the object lives, so that a later run tells it from one a run left behind when it was
// killed. Throws std::filesystem::filesystem_error when it cannot be made.
class HeldFolder {
public:
    explicit HeldFolder(const std::string& prefix);
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    const std::filesystem::path& Path() const noexcept { return path_; }
    // Lets go of the folder, which may have been put in another's place by now.
    void Release() noexcept;

private:
    std::filesystem::path path_;
    std::optional<board::Descriptor> lock_;
};

// Removes every folder whose name is prefix and more that no HeldFolder holds: what runs that were
// killed left. A folder that cannot be removed stays for a later run to try.
void RemoveAbandonedFolders(const std::string& prefix);

// Puts the folder from in the place of to, which may hold a folder already or nothing, and
// removes the one it replaces. Where the file system can swap two names, to holds the old folder
// or the new one at every moment, also while another run replaces it too; elsewhere it is empty
// for the moment between two renames. What of the replaced folder cannot be removed stays under
// from's name. Throws std::filesystem::filesystem_error on failure.
void ReplaceFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace velkaris::sampledata
