#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "board/FileAccess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

using namespace velkaris::board;
using velkaris::testing::kNobody;
using velkaris::testing::RunUnprivileged;
using velkaris::testing::TempFolder;

namespace {

const std::vector<std::uint8_t> kBytes{1, 2, 3, 4};

struct stat StatusOf(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// The superuser saving over a user's file (a game run once with sudo) leaves it the user's, with
// its permissions, so the user's own next save is not refused.
TEST(WriteFileAtomically, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can replace a file that another user owns";
    }
    TempFolder folder;
    const auto target = folder / "1.sav";
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    ASSERT_EQ(RunUnprivileged([&] {
                  return WriteFileAtomically(target, kBytes) ? std::string("saved") : std::string("refused");
              }),
              "saved");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(target, std::vector<std::uint8_t>{9, 9}));
    const auto status = StatusOf(target);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    EXPECT_EQ(RunUnprivileged([&] {
                  std::error_code why;
                  return WriteFileAtomically(target, kBytes, why) ? std::string("saved") : why.message();
              }),
              "saved");
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// The temporary name does not grow with the target's, so a name at the length limit saves as a
// plain write would, and a name past it fails with the system's reason for it.
TEST(WriteFileAtomically, NamesUpToTheLimitSaveAndLeaveNothingElse)
{
    const long limit = ::pathconf(std::filesystem::temp_directory_path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 20);
    const auto longest = static_cast<std::size_t>(limit);
    struct Case {
        std::size_t Length;
        bool Saves;
    };
    for (const Case c : {Case{longest, true}, Case{longest - 1, true}, Case{longest + 1, false}}) {
        SCOPED_TRACE(c.Length);
        TempFolder folder;
        const auto target = folder / (std::string(c.Length - 4, 'a') + ".tvm");
        std::error_code why;
        EXPECT_EQ(WriteFileAtomically(target, kBytes, why), c.Saves) << why.message();
        EXPECT_EQ(folder.EntryCount(), c.Saves ? 1u : 0u);
        if (!c.Saves) {
            EXPECT_EQ(why, std::make_error_code(std::errc::filename_too_long)) << why.message();
        }
    }
}

// A save ended between creating its temporary file and the rename (here by the file-size limit's
// signal, as a kill would) leaves the old file whole, and beside it one hidden file of the
// recognisable name.
TEST(WriteFileAtomically, ASaveEndedHalfwayLeavesTheOldFileAndANamedLeftover)
{
    TempFolder folder;
    const auto target = folder / "option.ini";
    ASSERT_TRUE(WriteFileAtomically(target, kBytes));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        WriteFileAtomically(target, std::vector<std::uint8_t>(4096, 7));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    EXPECT_EQ(folder.Read("option.ini"), std::string(kBytes.begin(), kBytes.end()));
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path() != target) {
            leftovers.push_back(entry.path().filename().string());
        }
    }
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_TRUE(leftovers[0].starts_with(kTemporaryPrefix)) << leftovers[0];
    EXPECT_EQ(leftovers[0].size(), kTemporaryPrefix.size() + kTemporarySuffixLength) << leftovers[0];
}

}  // namespace
