// Who may open a saved file: after a save nobody may read or write it who could not before, also
// where the group cannot be kept and where access control lists name users and groups one by one.

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/FileAccess.h"
#include "tests/board/WriterFixtures.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

using namespace velkaris::board;
using velkaris::testing::EnterPrivateMountNamespace;
using velkaris::testing::Identity;
using velkaris::testing::kNobody;
using velkaris::testing::RunAs;
using velkaris::testing::RunInChild;
using velkaris::testing::MountVirtual;
using velkaris::testing::Octal;
using velkaris::testing::Save;
using velkaris::testing::StatusOf;
using velkaris::testing::TempFolder;

namespace {

constexpr gid_t kOldGroup = 65531;
constexpr gid_t kNewGroup = 65529;
constexpr uid_t kNamedUser = 65533;

struct AclRelease {
    void operator()(void* object) const noexcept { acl_free(object); }
};

// The file's list of that kind as text, ids as numbers ("user::rw-,group::r--,other::---").
std::string AclText(const std::filesystem::path& path, acl_type_t type = ACL_TYPE_ACCESS)
{
    const std::unique_ptr<std::remove_pointer_t<acl_t>, AclRelease> list(acl_get_file(path.c_str(), type));
    if (!list) {
        return std::string("[") + std::strerror(errno) + "]";
    }
    const std::unique_ptr<char, AclRelease> text(acl_to_any_text(list.get(), nullptr, ',', TEXT_NUMERIC_IDS));
    return text ? text.get() : "[cannot show the list]";
}

// Empty when the list was set, else the reason.
std::string SetAcl(const std::filesystem::path& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS)
{
    const std::unique_ptr<std::remove_pointer_t<acl_t>, AclRelease> list(acl_from_text(text));
    if (!list) {
        return std::string("[not a list: ") + text + "]";
    }
    return acl_set_file(path.c_str(), type, list.get()) == 0 ? std::string() : std::strerror(errno);
}

// "read", or why that user may not open the file for reading.
std::string ReadAs(const Identity& who, const std::filesystem::path& path)
{
    return RunAs(who, [&] {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) {
            return std::string(std::strerror(errno));
        }
        ::close(fd);
        return std::string("read");
    });
}

const std::string kRefused = std::strerror(EACCES);

// A folder to make test folders in whose file system keeps access control lists: the temporary
// folder, else the tmpfs of /dev/shm.
std::optional<std::filesystem::path> BaseWithLists()
{
    for (const auto& base : {std::filesystem::temp_directory_path(), std::filesystem::path("/dev/shm")}) {
        std::error_code missing;
        if (!std::filesystem::is_directory(base, missing)) {
            continue;
        }
        const TempFolder probe(base);
        if (SetAcl(probe.Path(), "u::rwx,g::r-x,o::r-x", ACL_TYPE_DEFAULT).empty()) {
            return base;
        }
    }
    return std::nullopt;
}

#define REQUIRE_ROOT_AND_LISTS(folder)                                                                         \
    if (::geteuid() != 0) {                                                                                    \
        GTEST_SKIP() << "only the superuser can act as the users and groups of this test";                     \
    }                                                                                                          \
    const auto base = BaseWithLists();                                                                         \
    if (!base) {                                                                                               \
        GTEST_SKIP() << "neither the temporary folder's file system nor /dev/shm keeps access control lists"; \
    }                                                                                                          \
    const TempFolder folder(*base);                                                                            \
    ::chmod(folder.Path().c_str(), 0755);

// A save's owner who is no member of the file's group, in a folder that gives new files its own
// group: the file goes to the folder's group, which gets no more than others had, so a member of
// it who could not read the file cannot read it now. Users named in the file's list keep their
// rights.
TEST(SavedFileRights, AGroupThatCannotBeKeptGetsNoMoreThanOthersHad)
{
    REQUIRE_ROOT_AND_LISTS(root)
    const Identity owner{kNobody, kNewGroup, {kNewGroup}};
    const Identity member{65532, 65532, {kNewGroup}};
    const Identity named{kNamedUser, kNamedUser, {}};
    struct Case {
        const char* Name;
        const char* List;   // set on the file before the save; nullptr: its mode only
        const char* After;  // the list after it
        const char* NamedUserReads;
    };
    const Case cases[] = {
        {"mode only", nullptr, "user::rw-,group::---,other::---", "Permission denied"},
        {"list naming a user", "u::rw-,u:65533:rw-,g::r--,m::rw-,o::---",
         "user::rw-,user:65533:rw-,group::---,mask::rw-,other::---", "read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto folder = root.Path() / c.Name;
        std::filesystem::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), 0, kNewGroup), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
        const auto target = folder / "1.sav";
        ASSERT_EQ(Save(target), "saved");
        ASSERT_EQ(::chown(target.c_str(), owner.uid, kOldGroup), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        if (c.List) {
            ASSERT_EQ(SetAcl(target, c.List), "");
        }
        ASSERT_EQ(ReadAs(member, target), kRefused);

        EXPECT_EQ(RunAs(owner, [&] { return Save(target); }), "saved");
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, owner.uid);
        EXPECT_EQ(status.st_gid, kNewGroup);
        EXPECT_EQ(AclText(target), c.After);
        EXPECT_EQ(ReadAs(member, target), kRefused);
        EXPECT_EQ(ReadAs(named, target), c.NamedUserReads);
        EXPECT_EQ(ReadAs(owner, target), "read");
    }
}

// A replaced file keeps exactly its own list: the users it names, no wider group, and none of the
// entries its folder would give a new file.
TEST(SavedFileRights, AReplacedFileKeepsItsAccessList)
{
    REQUIRE_ROOT_AND_LISTS(root)
    const Identity groupMember{65532, 65532, {kOldGroup}};
    const Identity named{kNamedUser, kNamedUser, {}};
    struct Case {
        const char* Name;
        const char* FolderDefault;  // nullptr: none
        const char* List;           // nullptr: the mode's own (0640)
        const char* Kept;
        const char* NamedUserReads;
    };
    const Case cases[] = {
        {"list naming a user", nullptr, "u::rw-,u:65533:rw-,g::---,m::rw-,o::---",
         "user::rw-,user:65533:rw-,group::---,mask::rw-,other::---", "read"},
        {"no list, folder with a default one", "u::rwx,u:65533:rw-,g::r-x,m::rwx,o::---", nullptr,
         "user::rw-,group::r--,other::---", "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto folder = root.Path() / c.Name;
        std::filesystem::create_directory(folder);
        const auto target = folder / "1.sav";
        ASSERT_EQ(Save(target), "saved");
        ASSERT_EQ(::chown(target.c_str(), kNobody, kOldGroup), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        if (c.List) {
            ASSERT_EQ(SetAcl(target, c.List), "");
        }
        if (c.FolderDefault) {
            ASSERT_EQ(SetAcl(folder, c.FolderDefault, ACL_TYPE_DEFAULT), "");
        }
        ASSERT_EQ(AclText(target), c.Kept);

        EXPECT_EQ(Save(target), "saved");
        EXPECT_EQ(AclText(target), c.Kept);
        EXPECT_EQ(ReadAs(named, target), c.NamedUserReads);
        EXPECT_EQ(ReadAs(groupMember, target), c.List ? kRefused : "read");
    }
}

// A new file gets what a plain create in its folder gives: the umask where the folder has no
// default list, else the default list, which then overrides the umask.
TEST(SavedFileRights, ANewFileGetsWhatAPlainCreateInItsFolderGives)
{
    REQUIRE_ROOT_AND_LISTS(root)
    struct Case {
        const char* Name;
        const char* FolderDefault;  // nullptr: none
        mode_t Umask;
        const char* List;
    };
    const Case cases[] = {
        {"umask", nullptr, 027, "user::rw-,group::r--,other::---"},
        {"private default list", "u::rwx,g::---,o::---", 022, "user::rw-,group::---,other::---"},
        {"default list naming a user", "u::rwx,u:65533:rw-,g::r-x,m::rwx,o::---", 077,
         "user::rw-,user:65533:rw-,group::r-x,mask::rw-,other::---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto folder = root.Path() / c.Name;
        std::filesystem::create_directory(folder);
        if (c.FolderDefault) {
            ASSERT_EQ(SetAcl(folder, c.FolderDefault, ACL_TYPE_DEFAULT), "");
        }
        EXPECT_EQ(RunInChild([&] {
                      ::umask(c.Umask);
                      const int plain = ::open((folder / "plain").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                      if (plain < 0) {
                          return std::string("[cannot create a file]");
                      }
                      ::close(plain);
                      return Save(folder / "1.sav");
                  }),
                  "saved");
        EXPECT_EQ(AclText(folder / "plain"), c.List);
        EXPECT_EQ(AclText(folder / "1.sav"), c.List);
    }
}

// The same where the file system keeps no access control lists (ramfs here), where the mode alone
// says who may read: the folder's group, which the file has to go to, gets no more than others had.
TEST(SavedFileRights, AGroupThatCannotBeKeptGetsNoMoreThanOthersHadWithoutLists)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can act as the users and groups of this test";
    }
    const Identity owner{kNobody, kNewGroup, {kNewGroup}};
    const Identity member{65532, 65532, {kNewGroup}};
    const TempFolder mountPoint;
    const auto answer = RunInChild([&] {
        if (!EnterPrivateMountNamespace() || !MountVirtual("ramfs", mountPoint.Path())) {
            return std::string("[cannot mount]");
        }
        const auto folder = mountPoint.Path();
        ::chown(folder.c_str(), 0, kNewGroup);
        ::chmod(folder.c_str(), 02775);
        const auto target = folder / "1.sav";
        if (Save(target) != "saved" || ::chown(target.c_str(), owner.uid, kOldGroup) != 0 ||
            ::chmod(target.c_str(), 0640) != 0 || AclText(target) != "[" + std::string(std::strerror(EOPNOTSUPP)) + "]") {
            return "[a file with lists: " + AclText(target) + "]";
        }
        const auto saved = RunAs(owner, [&] { return Save(target); });
        struct stat status {};
        ::stat(target.c_str(), &status);
        return saved + ", group " + std::to_string(status.st_gid) + ", mode " + Octal(status.st_mode) +
               ", the group's member: " + ReadAs(member, target);
    });
    if (answer == "[cannot mount]") {
        GTEST_SKIP() << "this process may not mount a file system of its own";
    }
    EXPECT_EQ(answer, "saved, group " + std::to_string(kNewGroup) + ", mode 600, the group's member: " + kRefused);
}

// The set-user-id and set-group-id bits that the kernel clears on a write by its owner survive the
// owner's save, whether the file is replaced or written where it stands.
TEST(SavedFileRights, SetIdBitsSurviveTheOwnersSave)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can act as the user of this test";
    }
    const Identity owner{kNamedUser, kNamedUser, {}};
    struct Case {
        const char* Name;
        mode_t Mode;
        mode_t FolderMode;  // 0555: the file is written in place
    };
    const Case cases[] = {
        {"set-user-id, replaced", 04644, 0755},
        {"set-group-id with group execute, replaced", 02775, 0755},
        {"both, written in place", 06755, 0555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TempFolder root;
        ::chmod(root.Path().c_str(), 0755);
        const auto folder = root / "levels";
        std::filesystem::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), owner.uid, owner.gid), 0);
        const auto target = folder / "1.sav";
        ASSERT_EQ(Save(target), "saved");
        ASSERT_EQ(::chown(target.c_str(), owner.uid, owner.gid), 0);
        ASSERT_EQ(::chmod(target.c_str(), c.Mode), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.FolderMode), 0);
        const auto inode = StatusOf(target).st_ino;

        EXPECT_EQ(RunAs(owner, [&] { return Save(target, {7, 7, 7, 7, 7, 7}); }), "saved");
        const auto status = StatusOf(target);
        EXPECT_EQ(Octal(status.st_mode), Octal(c.Mode));
        EXPECT_EQ(status.st_size, 6);
        EXPECT_EQ(status.st_ino == inode, c.FolderMode == 0555) << "written in place only where it cannot be replaced";
        ::chmod(folder.c_str(), 0755);
    }
}

}  // namespace
