// A save that has not the room it needs, on a full disk or past the file-size limit, is refused
// before a byte of the old content changes, also where it writes into the file where it stands;
// and it never ends the program.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "board/FileAccess.h"
#include "tests/board/WriterFixtures.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

using velkaris::testing::ContentOf;
using velkaris::testing::EnterPrivateMountNamespace;
using velkaris::testing::MountVirtual;
using velkaris::testing::RunInChild;
using velkaris::testing::RunUnprivileged;
using velkaris::testing::Save;
using velkaris::testing::TempFolder;

namespace {

const std::string kNoRoom = std::make_error_code(std::errc::no_space_on_device).message();
const std::string kTooLarge = std::make_error_code(std::errc::file_too_large).message();

// Length bytes of one letter, to tell the new content from the old at a glance.
std::vector<std::uint8_t> Content(std::size_t length, char letter)
{
    return std::vector<std::uint8_t>(length, static_cast<std::uint8_t>(letter));
}

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Writes the pieces at their offsets into a new file, leaving holes between them.
void WriteSparse(const std::filesystem::path& file, const std::vector<std::pair<off_t, std::string>>& pieces)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0) << file;
    for (const auto& [offset, piece] : pieces) {
        ASSERT_EQ(::pwrite(fd, piece.data(), piece.size(), offset), static_cast<ssize_t>(piece.size()));
    }
    ::close(fd);
}

// Takes every free block of the file system that holds folder, in a file of its own.
void FillDisk(const std::filesystem::path& folder)
{
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::fsync(fd);
    ::close(fd);
}

// Saves the new content over the file as a user who may write it but not replace it, and says how
// that went and what the file holds now: the old content, the new one, or a mix of both.
std::string SaveInPlace(const std::filesystem::path& target, const std::string& oldContent,
                        const std::vector<std::uint8_t>& newContent)
{
    ::chmod(target.c_str(), 0666);
    ::chmod(target.parent_path().c_str(), 0555);
    const auto saved = RunUnprivileged([&] { return Save(target, newContent); });
    const auto now = ContentOf(target);
    return saved + (now == oldContent ? " (old content)" : now == Text(newContent) ? " (new content)" : " (mixed)");
}

// Runs the program with its arguments, its output put away; true when it ends with status 0.
bool RunProgram(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In a child: a mount namespace of its own with a fresh, empty disk of that kind on mountPoint,
// made in the image file where it needs one. False where this process may not do that.
bool MountFreshDisk(const std::string& kind, const std::filesystem::path& image,
                    const std::filesystem::path& mountPoint)
{
    if (!EnterPrivateMountNamespace()) {
        return false;
    }
    if (kind == "tmpfs") {
        return MountVirtual("tmpfs", mountPoint, "size=128k");
    }
    std::ofstream(image, std::ios::binary).close();
    std::error_code error;
    // The smallest a btrfs may be is a little over 100 MiB; the image takes room only as it fills.
    std::filesystem::resize_file(image, kind == "btrfs" ? 256 * 1024 * 1024 : 4 * 1024 * 1024, error);
    return !error && RunProgram({"mkfs." + kind, "-q", kind == "btrfs" ? "-f" : "-F", image.string()}) &&
           RunProgram({"mount", "-o", "loop", image.string(), mountPoint.string()});
}

const std::string kCannotMount = "[cannot make and mount the disk]";

// A file that may be written in a folder that takes no new file is written where it stands. On a
// full disk a save that fits the blocks the file already has goes in; one that needs more, to fill
// a hole or to grow the file, is refused and the old content stays byte for byte.
class FullDisk : public ::testing::TestWithParam<std::string> {};

TEST_P(FullDisk, KeepsTheOldContentOfAFileWrittenInPlace)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can mount the small disk of this test";
    }
    struct Case {
        const char* Name;
        bool Hole;            // the old file has one
        std::size_t Length;   // of the new content
        bool Saved;
    };
    const Case cases[] = {
        {"same length, no hole", false, 32 * 1024, true},
        {"shorter, no hole", false, 20 * 1024, true},
        {"same length over a hole", true, 32 * 1024, false},
        {"longer", false, 40 * 1024, false},
    };
    const TempFolder work;
    const auto mountPoint = work / "disk";
    std::filesystem::create_directory(mountPoint);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string oldContent = c.Hole ? std::string(8 * 1024, 'o') + std::string(16 * 1024, '\0') +
                                                    std::string(8 * 1024, 'o')
                                              : std::string(32 * 1024, 'o');
        const auto newContent = Content(c.Length, 'n');
        const auto answer = RunInChild([&] {
            if (!MountFreshDisk(GetParam(), work / "disk.img", mountPoint)) {
                return kCannotMount;
            }
            const auto target = mountPoint / "1.sav";
            if (c.Hole) {
                WriteSparse(target, {{0, oldContent.substr(0, 8 * 1024)}, {24 * 1024, oldContent.substr(24 * 1024)}});
            } else {
                WriteSparse(target, {{0, oldContent}});
            }
            FillDisk(mountPoint);
            return SaveInPlace(target, oldContent, newContent);
        });
        if (answer == kCannotMount) {
            GTEST_SKIP() << "this process may not make and mount a small " << GetParam() << " disk of its own";
        }
        EXPECT_EQ(answer, c.Saved ? "saved (new content)" : kNoRoom + " (old content)");
    }
}

INSTANTIATE_TEST_SUITE_P(SaveRoom, FullDisk, ::testing::Values("tmpfs", "ext4"));

// A save past the file-size limit is refused before anything is written, so the kernel's signal
// for a write past it, which ends a program that does not catch it, never comes; no temporary file
// stays and the old content is kept, whether the file would be replaced or written in place.
TEST(SaveRoom, ASavePastTheFileSizeLimitIsRefusedAndTheProgramGoesOn)
{
    constexpr rlim_t kLimit = 25'000;
    struct Case {
        const char* Name;
        bool FolderTakesNewFiles;
        std::size_t Length;
        bool Saved;
    };
    const Case cases[] = {
        {"replaced, past the limit", true, 28'000, false},
        {"in place, past the limit", false, 28'000, false},
        {"in place, within the limit, the old file past it", false, 20'000, true},
    };
    const std::string oldContent(30'000, 'o');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        ::chmod(folder.Path().c_str(), 0755);
        folder.Write("1.sav", oldContent);
        const auto target = folder / "1.sav";
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
        if (!c.FolderTakesNewFiles) {
            ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
        }
        const auto newContent = Content(c.Length, 'n');
        const auto answer = RunUnprivileged([&] {
            rlimit limit{kLimit, kLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_DFL);
            return Save(target, newContent);
        });
        ::chmod(folder.Path().c_str(), 0755);
        EXPECT_EQ(answer, c.Saved ? "saved" : kTooLarge);
        EXPECT_TRUE(folder.Read("1.sav") == (c.Saved ? Text(newContent) : oldContent));
        EXPECT_EQ(folder.EntryCount(), 1u);
    }
}

// A file system that copies on write needs new room for every block a save rewrites, also over a
// file's own old blocks: with less free room than the new content, the save is refused before
// the old content changes, where it would otherwise end part new and part old.
TEST(SaveRoom, ACopyOnWriteDiskWithoutRoomForTheNewContentKeepsTheOldContent)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can mount the disk image of this test";
    }
    constexpr std::size_t kLength = 1024 * 1024;
    const TempFolder work;
    const auto mountPoint = work / "disk";
    std::filesystem::create_directory(mountPoint);
    const std::string oldContent(kLength, 'o');
    const auto newContent = Content(kLength, 'n');
    const auto answer = RunInChild([&] {
        if (!MountFreshDisk("btrfs", work / "disk.img", mountPoint)) {
            return kCannotMount;
        }
        const auto target = mountPoint / "1.sav";
        WriteSparse(target, {{0, oldContent}});
        FillDisk(mountPoint);
        // Some room comes back, far less than the new content needs.
        std::filesystem::resize_file(mountPoint / "filler", std::filesystem::file_size(mountPoint / "filler") -
                                                                 256 * 1024);
        ::sync();
        struct statfs system {};
        ::statfs(mountPoint.c_str(), &system);
        const auto free = static_cast<std::uint64_t>(system.f_bavail) * system.f_bsize;
        if (free == 0 || free >= kLength) {
            return "[the disk has " + std::to_string(free) + " bytes free]";
        }
        return SaveInPlace(target, oldContent, newContent);
    });
    if (answer == kCannotMount) {
        GTEST_SKIP() << "mkfs.btrfs is not there, or this process may not mount a disk image through a loop device";
    }
    EXPECT_EQ(answer, kNoRoom + " (old content)");
}

}  // namespace
