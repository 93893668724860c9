#pragma once
// Folders that two runs of the tool at once never share: each run builds its own under a name of
// its own and puts it in place in one step, so whoever looks finds a whole folder there.

#include <filesystem>
#include <string>

namespace velkaris::sampledata {

// Makes a new empty folder named prefix and six random letters and digits, one no other run
// holds, and returns its path. Throws std::filesystem::filesystem_error when it cannot.
std::filesystem::path MakeUniqueFolder(const std::string& prefix);

// Puts the folder from in the place of to, which may hold a folder already or nothing, and
// removes the one it replaces. Where the file system can swap two names, to holds the old folder
// or the new one at every moment, also while another run replaces it too; elsewhere it is empty
// for the moment between two renames. Throws std::filesystem::filesystem_error on failure.
void ReplaceFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace velkaris::sampledata
