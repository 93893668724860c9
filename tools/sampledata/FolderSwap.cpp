#include "tools/sampledata/FolderSwap.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace velkaris::sampledata {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameLength = 6;
// A step another run may take first (a name drawn, a place filled) is tried again; this many lost
// in a row means something else is wrong.
constexpr int kMostTries = 100;

// For a file system that cannot swap two names: the old folder steps aside under a name of its
// own, the new one takes its place, and the old one goes. When another run puts its folder there
// in between, that one steps aside in turn; it is as whole as this one.
void ReplaceInSteps(const fs::path& from, const fs::path& to) {
    for (int tries = 0;; ++tries) {
        const fs::path aside = MakeUniqueFolder(to.string() + ".old-");
        std::error_code error;
        // A folder renamed over the empty one just made takes its place.
        fs::rename(to, aside, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            fs::remove(aside);
            throw fs::filesystem_error("cannot move aside", to, aside, error);
        }
        fs::rename(from, to, error);
        fs::remove_all(aside);
        if (!error) {
            return;
        }
        if ((error != std::errc::directory_not_empty && error != std::errc::file_exists) || tries == kMostTries) {
            throw fs::filesystem_error("cannot put in place", from, to, error);
        }
    }
}

}  // namespace

fs::path MakeUniqueFolder(const std::string& prefix) {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> letter(0, kNameLetters.size() - 1);
    for (int tries = 0; tries < kMostTries; ++tries) {
        std::string name = prefix;
        for (int k = 0; k < kNameLength; ++k) {
            name += kNameLetters[letter(random)];
        }
        // Making a folder fails where one is already, so a folder made here is no other run's.
        if (fs::create_directory(name)) {
            return name;
        }
    }
    throw fs::filesystem_error("cannot make a folder of its own", fs::path(prefix),
                               std::make_error_code(std::errc::file_exists));
}

void ReplaceFolder(const fs::path& from, const fs::path& to) {
    for (int tries = 0;; ++tries) {
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
            // The old folder now has the new one's name.
            fs::remove_all(from);
            return;
        }
        int why = errno;
        // Nothing in place to swap with: a plain rename, unless another run is there first.
        if (why == ENOENT) {
            if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
                return;
            }
            why = errno;
            if (why == EEXIST && tries < kMostTries) {
                continue;
            }
        }
        if (why == EINVAL || why == ENOSYS) {
            ReplaceInSteps(from, to);
            return;
        }
        throw fs::filesystem_error("cannot put in place", from, to, std::error_code(why, std::system_category()));
    }
}

}  // namespace velkaris::sampledata
