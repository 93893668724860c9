#include "tools/sampledata/FolderSwap.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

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

namespace {

// The folder at path open for its lock; nothing (-1) when it is gone or is no folder. A link is not
// followed, so nothing outside is ever locked or removed for it.
board::Descriptor OpenFolder(const fs::path& path) {
    return board::Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

HeldFolder::HeldFolder(const std::string& prefix) {
    for (int tries = 0;; ++tries) {
        fs::path path = MakeUniqueFolder(prefix);
        board::Descriptor folder = OpenFolder(path);
        if (folder.Get() >= 0) {
            // Between the making and the lock another run may take the folder for a left one: it
            // locks it first and removes it, so the folder is this run's only when it is still
            // there once the lock is taken. A file system without locks holds it unlocked, and there
            // no run removes it either.
            while (flock(folder.Get(), LOCK_EX) != 0 && errno == EINTR) {
            }
            struct stat held {};
            struct stat named {};
            if (fstat(folder.Get(), &held) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(held, named)) {
                path_ = std::move(path);
                lock_.emplace(std::move(folder));
                return;
            }
        }
        if (tries == kMostTries) {
            throw fs::filesystem_error("cannot hold a folder of its own", path,
                                       std::make_error_code(std::errc::no_such_file_or_directory));
        }
    }
}

void HeldFolder::Release() noexcept { lock_.reset(); }

void RemoveAbandonedFolders(const std::string& prefix) {
    const fs::path start(prefix);
    const std::string name = start.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(start.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string entryName = entry->path().filename().string();
        if (entryName.size() <= name.size() || !entryName.starts_with(name)) {
            continue;
        }
        const board::Descriptor folder = OpenFolder(entry->path());
        if (folder.Get() >= 0 && flock(folder.Get(), LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            fs::remove_all(entry->path(), ignored);
        }
    }
}

void ReplaceFolder(const fs::path& from, const fs::path& to) {
    for (int tries = 0;; ++tries) {
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
            // The old folder now has the new one's name. The swap is done whether it goes now
            // or, where another run is removing it too or something in it stays, at a later run.
            std::error_code ignored;
            fs::remove_all(from, ignored);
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
