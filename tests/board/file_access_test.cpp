#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/FileAccess.h"
#include "tests/board/WriterFixtures.h"
#include "tests/support/EndAtSystemCall.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

using namespace velkaris::board;
using velkaris::testing::EndAtFirstCallOf;
using velkaris::testing::EnterPrivateMountNamespace;
using velkaris::testing::FileSizeLimit;
using velkaris::testing::Identity;
using velkaris::testing::kNobody;
using velkaris::testing::Octal;
using velkaris::testing::RunAs;
using velkaris::testing::RunInChild;
using velkaris::testing::RunUnprivileged;
using velkaris::testing::Save;
using velkaris::testing::StatusOf;
using velkaris::testing::TempFolder;

namespace {

const auto& kBytes = velkaris::testing::kSavedBytes;

// The folder's entries that a write left beside its target.
std::vector<std::filesystem::path> Leftovers(const std::filesystem::path& folder, const std::filesystem::path& target)
{
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != target) {
            leftovers.push_back(entry.path());
        }
    }
    return leftovers;
}

// Others may look into the test's folders, as they may into a program folder.
void OpenToOthers(const std::filesystem::path& folder)
{
    std::filesystem::permissions(folder, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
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

// A save ended between creating its temporary file and the rename (here at its first write, as a
// kill would) leaves the old file whole, and beside it one hidden file of the recognisable name.
TEST(WriteFileAtomically, ASaveEndedHalfwayLeavesTheOldFileAndANamedLeftover)
{
    TempFolder folder;
    const auto target = folder / "option.ini";
    ASSERT_TRUE(WriteFileAtomically(target, kBytes));

    ASSERT_EQ(RunInChild([&] {
                  if (!EndAtFirstCallOf({SYS_pwrite64})) {
                      return std::string("[cannot stop at the first write]");
                  }
                  return Save(target, std::vector<std::uint8_t>(4096, 7));
              }),
              "[the child was ended by signal " + std::to_string(SIGSYS) + "]");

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

// The new bytes are never open to anyone the final file is not open to. The temporary file of a
// replaced file is made private to its creator whatever the umask, which a save ended before it
// gets its owner leaves to see; it has the final file's owner, group and mode before its first
// byte, which a save ended there leaves to see.
TEST(WriteFileAtomically, NobodyElseMayOpenTheNewBytesBeforeTheFinalFileMay)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can save over a file that another user owns";
    }
    // Ends the save at the first of those calls and gives back the file that it left beside the
    // target, or nothing.
    const auto endAt = [](const std::filesystem::path& target, mode_t umask, std::initializer_list<long> calls) {
        const auto answer = RunInChild([&] {
            ::umask(umask);
            return EndAtFirstCallOf(calls) ? Save(target) : std::string("[cannot stop the save]");
        });
        EXPECT_EQ(answer, "[the child was ended by signal " + std::to_string(SIGSYS) + "]");
        const auto leftovers = Leftovers(target.parent_path(), target);
        EXPECT_EQ(leftovers.size(), 1u);
        return leftovers.empty() ? std::filesystem::path() : leftovers[0];
    };

    {
        SCOPED_TRACE("before the owner");
        TempFolder folder;
        const auto target = folder / "1.sav";
        ASSERT_EQ(Save(target), "saved");
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
        const auto temporary = endAt(target, 0, {SYS_fchown, SYS_fchownat});
        ASSERT_FALSE(temporary.empty());
        EXPECT_EQ(Octal(StatusOf(temporary).st_mode), Octal(kPrivateFileMode));
    }

    struct Case {
        const char* Name;
        bool Exists;
        mode_t Mode;   // of the file saved over
        mode_t Umask;  // of the writer
        mode_t Final;
        uid_t Owner;  // also the group
    };
    const Case cases[] = {
        {"a user's private file", true, 0600, 0, 0600, kNobody},
        {"a user's shared file, writer's umask strict", true, 0664, 077, 0664, kNobody},
        {"new file", false, 0, 027, 0640, 0},
        {"new file, no umask", false, 0, 0, 0666, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        const auto target = folder / "1.sav";
        if (c.Exists) {
            ASSERT_EQ(Save(target), "saved");
            ASSERT_EQ(::chown(target.c_str(), c.Owner, c.Owner), 0);
            ASSERT_EQ(::chmod(target.c_str(), c.Mode), 0);
        }
        const auto temporaryFile = endAt(target, c.Umask, {SYS_pwrite64});
        ASSERT_FALSE(temporaryFile.empty());
        const auto temporary = StatusOf(temporaryFile);
        EXPECT_EQ(temporary.st_size, 0);
        EXPECT_EQ(Octal(temporary.st_mode), Octal(c.Final));
        EXPECT_EQ(temporary.st_uid, c.Owner);
        EXPECT_EQ(temporary.st_gid, c.Owner);
        std::filesystem::remove(temporaryFile);

        EXPECT_EQ(RunInChild([&] {
                      ::umask(c.Umask);
                      return Save(target);
                  }),
                  "saved");
        const auto saved = StatusOf(target);
        EXPECT_EQ(Octal(saved.st_mode), Octal(c.Final));
        EXPECT_EQ(saved.st_uid, c.Owner);
        EXPECT_EQ(folder.EntryCount(), 1u);
    }
}

// A level shared through a group (owner A, group G, 0664, in a folder G may write) saved by B, a
// member of G: B may not give the file to A, but may give it G, so A can save it again.
TEST(WriteFileAtomically, ASharedFileKeepsItsGroupAndModeWhenAMemberSavesIt)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can act as the two users of a group";
    }
    constexpr gid_t kShared = 65530;
    const Identity first{kNobody, kNobody, {kShared}};
    const Identity member{65533, 65533, {kShared}};
    TempFolder folder;
    OpenToOthers(folder.Path());
    const auto shared = folder / "level";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chown(shared.c_str(), 0, kShared), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0775), 0);
    const auto target = shared / "a.tvm";
    ASSERT_EQ(Save(target), "saved");
    ASSERT_EQ(::chown(target.c_str(), first.uid, kShared), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0664), 0);

    for (const Identity& who : {member, first}) {
        SCOPED_TRACE(who.uid);
        EXPECT_EQ(RunAs(who, [&] { return Save(target, {5, 6}); }), "saved");
        const auto status = StatusOf(target);
        EXPECT_EQ(status.st_uid, who.uid) << "the owner could not be kept";
        EXPECT_EQ(status.st_gid, kShared);
        EXPECT_EQ(Octal(status.st_mode), "664");
        EXPECT_EQ(Leftovers(shared, target).size(), 0u);
    }
}

// A writer that may give a file to its old owner but may not change the mode of another's file
// (CAP_CHOWN without CAP_FOWNER) cannot give the new file its mode: the save fails with the reason
// and the old file stays, rather than a file with the mode of a new one taking its place.
TEST(WriteFileAtomically, AModeThatCannotBeSetFailsTheSave)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a file to another user";
    }
    TempFolder folder;
    const auto target = folder / "option.ini";
    ASSERT_EQ(Save(target, {1, 1, 1}), "saved");
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    EXPECT_EQ(RunInChild([&] {
                  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
                  __user_cap_data_struct data[2]{};
                  if (::syscall(SYS_capget, &header, data) != 0) {
                      return std::string("[cannot read the capabilities]");
                  }
                  data[0].effective &= ~(1U << CAP_FOWNER);
                  if (::syscall(SYS_capset, &header, data) != 0) {
                      return std::string("[cannot drop CAP_FOWNER]");
                  }
                  return Save(target);
              }),
              std::make_error_code(std::errc::operation_not_permitted).message());
    EXPECT_EQ(folder.Read("option.ini"), std::string(3, '\1'));
    EXPECT_EQ(Octal(StatusOf(target).st_mode), "640");
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// A folder that takes no new file (an installed game's program folder) does not stop a save to a
// file in it that may be written: that file is written where it stands, as a plain write would,
// longer or shorter than it was. Room for the longer content is taken before a byte of the old
// one changes, so a write refused for room (here the file-size limit, as a full disk would)
// leaves the old file byte for byte. What a plain write could not do stays refused.
TEST(WriteFileAtomically, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    constexpr std::size_t kRoom = 25'000;
    struct Case {
        const char* Name;
        bool Exists;
        mode_t Mode;
        std::size_t Length;  // of the new content
        std::errc Refused;   // {} when saved
    };
    const Case cases[] = {
        {"shorter content", true, 0666, 4, {}},
        {"longer content", true, 0666, kRoom, {}},
        {"content past the room there is", true, 0666, kRoom + 5'000, std::errc::file_too_large},
        {"file nobody may write", true, 0444, 4, std::errc::permission_denied},
        {"no file yet", false, 0, 4, std::errc::permission_denied},
    };
    std::string old = "[OPTION]\nautosave=1\n";
    old.resize(20'000, ';');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        OpenToOthers(folder.Path());
        const auto target = folder / "option.ini";
        if (c.Exists) {
            folder.Write("option.ini", old);
            ASSERT_EQ(::chmod(target.c_str(), c.Mode), 0);
        }
        const auto before = c.Exists ? StatusOf(target).st_ino : 0;
        std::vector<std::uint8_t> bytes(c.Length);
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            bytes[k] = static_cast<std::uint8_t>('a' + k % 26);
        }
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
        const auto answer = RunUnprivileged([&] {
            const FileSizeLimit room(kRoom);
            return Save(target, bytes);
        });
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
        if (c.Refused == std::errc{}) {
            EXPECT_EQ(answer, "saved");
            EXPECT_TRUE(folder.Read("option.ini") == std::string(bytes.begin(), bytes.end())) << "not the new content";
            const auto status = StatusOf(target);
            EXPECT_EQ(status.st_ino, before) << "the file itself was written";
            EXPECT_EQ(Octal(status.st_mode), Octal(c.Mode));
        } else {
            EXPECT_EQ(answer, std::make_error_code(c.Refused).message());
            EXPECT_TRUE(folder.Read("option.ini") == (c.Exists ? old : "")) << "not the old content";
        }
        EXPECT_EQ(folder.EntryCount(), c.Exists ? 1u : 0u);
    }
}

// A writable file that its folder lets nobody replace is written where it stands, as a plain write
// would: the file of a sticky folder's owner, in that folder shared with everyone (rename is
// refused), and a file whose path leaves no room for the temporary file's longer name.
TEST(WriteFileAtomically, AWritableFileThatCannotBeReplacedIsWrittenInPlace)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give the file to another user";
    }
    TempFolder sticky;
    ASSERT_EQ(::chown(sticky.Path().c_str(), 65533, 65533), 0);
    ASSERT_EQ(::chmod(sticky.Path().c_str(), 01777), 0);
    const auto shared = sticky / "option.ini";
    sticky.Write("option.ini", "[OPTION]\n");
    ASSERT_EQ(::chown(shared.c_str(), 65533, 65533), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0666), 0);

    // Folders nested until the temporary name no longer fits in a path, while the target's does.
    TempFolder deep;
    OpenToOthers(deep.Path());
    auto nested = deep.Path();
    constexpr std::size_t kName = 5;  // "1.sav"
    const std::string step(100, 'd');
    while (nested.native().size() + 1 + step.size() + 1 + 50 + 1 + kName < PATH_MAX) {
        nested /= step;
    }
    // The target's path: the longest there may be, PATH_MAX less its closing zero.
    nested /= std::string(PATH_MAX - 1 - nested.native().size() - 1 - 1 - kName, 'p');
    std::filesystem::create_directories(nested);
    const auto farAway = nested / "1.sav";
    ASSERT_LT(farAway.native().size(), static_cast<std::size_t>(PATH_MAX));
    ASSERT_GE((nested / std::string(kTemporaryPrefix.size() + kTemporarySuffixLength, 't')).native().size(),
              static_cast<std::size_t>(PATH_MAX));
    { std::ofstream(farAway) << "old"; }
    ASSERT_EQ(::chmod(farAway.c_str(), 0666), 0);

    for (const auto& target : {shared, farAway}) {
        SCOPED_TRACE(target.native().size());
        const auto before = StatusOf(target);
        EXPECT_EQ(RunUnprivileged([&] { return Save(target); }), "saved");
        const auto after = StatusOf(target);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself was written";
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(Octal(after.st_mode), "666");
        EXPECT_EQ(after.st_size, static_cast<off_t>(kBytes.size()));
        EXPECT_EQ(Leftovers(target.parent_path(), target).size(), 0u);
    }
}

// A file mounted on its own cannot be renamed over (the system says it is busy) but may be written.
TEST(WriteFileAtomically, AFileMountedOnItsOwnIsWrittenInPlace)
{
    TempFolder folder;
    const auto source = folder / "elsewhere.sav";
    const auto target = folder / "1.sav";
    folder.Write("elsewhere.sav", "old");
    folder.Write("1.sav", "");
    const auto answer = RunInChild([&] {
        if (!EnterPrivateMountNamespace() || ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return std::string("[cannot mount]");
        }
        return Save(target);
    });
    if (answer == "[cannot mount]") {
        GTEST_SKIP() << "this process may not mount a file on another";
    }
    EXPECT_EQ(answer, "saved");
    EXPECT_EQ(folder.Read("elsewhere.sav"), std::string(kBytes.begin(), kBytes.end()));
    EXPECT_EQ(folder.EntryCount(), 2u);
}

}  // namespace
