// Names planted by another user in a folder shared with everyone, such as /tmp: a save never goes
// where a protected system would refuse a plain write, whatever this machine's settings for links
// and files in sticky folders are, and still goes where the saver's own names lead.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/board/WriterFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

using velkaris::testing::ContentOf;
using velkaris::testing::Identity;
using velkaris::testing::kNobody;
using velkaris::testing::RunAs;
using velkaris::testing::Save;
using velkaris::testing::StatusOf;
using velkaris::testing::TempFolder;

namespace {

constexpr uid_t kThirdUser = 65533;
constexpr gid_t kSharingGroup = 65530;
const Identity kUser{kNobody, kNobody, {kSharingGroup}};
const Identity kSuperuser{0, 0, {}};

const std::string kOldContent = "notes";
const std::vector<std::uint8_t> kLevel{'l', 'e', 'v', 'e', 'l'};
const std::string kRefused = std::make_error_code(std::errc::permission_denied).message();

// A folder with that owner and mode, in a folder everyone may look into.
std::filesystem::path MakeFolder(const TempFolder& root, const char* name, uid_t owner, mode_t mode)
{
    const auto folder = root / name;
    std::filesystem::create_directory(folder);
    EXPECT_EQ(::chown(folder.c_str(), owner, kSharingGroup), 0);
    EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
    return folder;
}

// A link in a shared sticky folder is followed only where its owner is the saver or the folder's
// owner: one planted there by a third user, pointing at a file the saver may write, would send the
// saver's level into that file.
TEST(SharedFolders, ALinkIsFollowedOnlyWhereAProtectedSystemWouldFollowIt)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can act as the users of this test";
    }
    struct Case {
        const char* Name;
        mode_t FolderMode;
        uid_t FolderOwner;
        uid_t LinkOwner;
        const Identity& Saver;
        bool Followed;
    };
    const Case cases[] = {
        {"planted by a third user", 01777, 0, kThirdUser, kUser, false},
        {"planted by a third user, saved by the superuser", 01777, 0, kThirdUser, kSuperuser, false},
        {"the saver's own", 01777, 0, kNobody, kUser, true},
        {"the folder owner's", 01777, kThirdUser, kThirdUser, kUser, true},
        {"a third user's, folder not sticky", 0777, 0, kThirdUser, kUser, true},
        {"a third user's, sticky folder only its group may write", 01770, 0, kThirdUser, kUser, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder root;
        ::chmod(root.Path().c_str(), 0755);
        const auto home = MakeFolder(root, "home", c.Saver.uid, 0700);
        const auto notes = home / "notes.txt";
        root.Write("home/notes.txt", kOldContent);
        ASSERT_EQ(::chown(notes.c_str(), c.Saver.uid, c.Saver.gid), 0);
        ASSERT_EQ(::chmod(notes.c_str(), 0600), 0);
        const auto shared = MakeFolder(root, "tmp", c.FolderOwner, c.FolderMode);
        const auto link = shared / "level.tvm";
        std::filesystem::create_symlink(notes, link);
        ASSERT_EQ(::lchown(link.c_str(), c.LinkOwner, c.LinkOwner), 0);

        EXPECT_EQ(RunAs(c.Saver, [&] { return Save(link, kLevel); }), c.Followed ? "saved" : kRefused);
        EXPECT_EQ(ContentOf(notes), c.Followed ? std::string(kLevel.begin(), kLevel.end()) : kOldContent);
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1);
    }
}

// A file in a shared sticky folder that belongs to neither the saver nor the folder's owner is
// refused, for the superuser too: a file planted under the name a user saves to would otherwise
// take the user's level, readable by the one who planted it.
TEST(SharedFolders, AThirdUsersFileInASharedStickyFolderIsRefused)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can act as the users of this test";
    }
    struct Case {
        const char* Name;
        mode_t FolderMode;
        uid_t FileOwner;
        const Identity& Saver;
        bool Saved;
    };
    const Case cases[] = {
        {"everyone may write the folder", 01777, kThirdUser, kUser, false},
        {"everyone may write the folder, saved by the superuser", 01777, kThirdUser, kSuperuser, false},
        {"the folder's group may write it", 01770, kThirdUser, kUser, false},
        {"the saver's own file", 01777, kNobody, kUser, true},
        {"the folder owner's file", 01777, 0, kUser, true},
        {"folder not sticky", 0777, kThirdUser, kUser, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder root;
        ::chmod(root.Path().c_str(), 0755);
        const auto shared = MakeFolder(root, "tmp", 0, c.FolderMode);
        const auto target = shared / "x.tvm";
        root.Write("tmp/x.tvm", kOldContent);
        ASSERT_EQ(::chown(target.c_str(), c.FileOwner, c.FileOwner), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);

        EXPECT_EQ(RunAs(c.Saver, [&] { return Save(target, kLevel); }), c.Saved ? "saved" : kRefused);
        EXPECT_EQ(ContentOf(target), c.Saved ? std::string(kLevel.begin(), kLevel.end()) : kOldContent);
        if (!c.Saved) {
            EXPECT_EQ(StatusOf(target).st_uid, c.FileOwner);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1);
    }
}

}  // namespace
