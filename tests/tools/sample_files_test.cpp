#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"
#include "tools/sampledata/FolderSwap.h"
#include "tools/sampledata/SampleFiles.h"

namespace fs = std::filesystem;
using velkaris::sampledata::HeldFolder;
using velkaris::sampledata::SampleFiles;
using velkaris::testing::RunUnprivileged;
using velkaris::testing::TempFolder;
using Outcome = SampleFiles::Outcome;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Each run is a new writer, as each build starts the tool afresh with the manifest it left.
Outcome RunOnce(const TempFolder& folder, const std::string& sample) {
    SampleFiles files(folder / "program", folder / "work.manifest");
    const Outcome outcome = files.Write("level/01.tvm", Bytes(sample));
    files.SaveManifest();
    return outcome;
}

TEST(SampleFiles, WritesOnlyWhereTheFileIsMissingOrStillTheOneWritten) {
    struct Case {
        const char* what;
        const char* before;  // the file before the second run; nullptr: as the first run left it
        bool forgetManifest;
        const char* sample;  // what the second run writes
        Outcome outcome;
        const char* after;
    };
    const Case cases[] = {
        {"untouched, new sample", nullptr, false, "new", Outcome::Written, "new"},
        {"untouched, same sample", nullptr, false, "old", Outcome::Unchanged, "old"},
        {"edited by the user", "mine", false, "new", Outcome::Kept, "mine"},
        {"edited to the new sample", "new", false, "new", Outcome::Unchanged, "new"},
        {"removed", "", false, "new", Outcome::Written, "new"},
        {"not recorded and different", nullptr, true, "new", Outcome::Kept, "old"},
        {"not recorded and the same", nullptr, true, "old", Outcome::Unchanged, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        fs::create_directories(folder / "program/level");
        ASSERT_EQ(RunOnce(folder, "old"), Outcome::Written);
        if (c.before != nullptr && *c.before == '\0') {
            fs::remove(folder / "program/level/01.tvm");
        } else if (c.before != nullptr) {
            folder.Write("program/level/01.tvm", c.before);
        }
        if (c.forgetManifest) {
            fs::remove(folder / "work.manifest");
        }
        EXPECT_EQ(RunOnce(folder, c.sample), c.outcome);
        EXPECT_EQ(folder.Read("program/level/01.tvm"), c.after);
    }
}

// A kept file stays kept: the record is still of the sample, so a later run with yet another
// sample does not take the user's file for one of ours.
TEST(SampleFiles, AKeptFileStaysKeptOnLaterRuns) {
    TempFolder folder;
    fs::create_directories(folder / "program/level");
    RunOnce(folder, "first");
    folder.Write("program/level/01.tvm", "mine");
    EXPECT_EQ(RunOnce(folder, "second"), Outcome::Kept);
    EXPECT_EQ(RunOnce(folder, "third"), Outcome::Kept);
    EXPECT_EQ(folder.Read("program/level/01.tvm"), "mine");
}

TEST(SampleFiles, AManifestThatIsNoManifestRecordsNothing) {
    for (const std::string& manifest : {std::string("garbage\n\n ff level/01.tvm\n"), std::string(3 << 20, 'x')}) {
        TempFolder folder;
        fs::create_directories(folder / "program/level");
        folder.Write("program/level/01.tvm", "mine");
        folder.Write("work.manifest", manifest);
        EXPECT_EQ(RunOnce(folder, "sample"), Outcome::Kept);
        EXPECT_EQ(folder.Read("program/level/01.tvm"), "mine");
    }
}

// Where the tool's errors go: a file of their own, or with what it prints, as the build shows them.
enum class Errors { Apart, WithTheRest };

// The tool as the build runs it, over a program folder and a work folder of the test's own. What
// it prints goes to <log>.txt and its errors to <log>-errors.txt in the folder, or to <log>.txt too.
int RunTool(const TempFolder& folder, const std::string& mode = "", const std::string& log = "said",
            const std::string& tool = VELKARIS_SAMPLEDATA_TOOL, Errors errors = Errors::Apart) {
    const std::string command = "\"" + tool + "\" --no-previews " + mode + " --out \"" +
                                (folder / "program").string() + "\" --work \"" + (folder / "work").string() +
                                "\" > \"" + (folder / (log + ".txt")).string() + "\" 2>" +
                                (errors == Errors::Apart ? " \"" + (folder / (log + "-errors.txt")).string() + "\""
                                                         : std::string("&1"));
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The files and folders under root, relative to it.
std::set<std::string> Entries(const fs::path& root) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        entries.insert(entry.path().lexically_relative(root).generic_string());
    }
    return entries;
}

// The build's own run of the tool, twice over the same program folder: what the player changed
// in between is there afterwards.
TEST(SampleDataTool, ARebuildKeepsTheUsersLevelsSavesAndOptions) {
    TempFolder folder;
    ASSERT_EQ(RunTool(folder), 0);
    const std::string sample = folder.Read("program/level/02.tvm");
    ASSERT_FALSE(sample.empty());

    std::string edited = folder.Read("program/level/01.tvm");
    edited[100] = static_cast<char>(edited[100] ^ 0x5A);
    folder.Write("program/level/01.tvm", edited);
    folder.Write("program/option.ini", "[OPTION]\nautosave=0\n");
    folder.Write("program/save/1.sav", "a saved game");
    fs::remove(folder / "program/level/03.tvm");

    ASSERT_EQ(RunTool(folder), 0);
    EXPECT_EQ(folder.Read("program/level/01.tvm"), edited);
    EXPECT_EQ(folder.Read("program/level/02.tvm"), sample);
    EXPECT_FALSE(folder.Read("program/level/03.tvm").empty());
    EXPECT_EQ(folder.Read("program/option.ini"), "[OPTION]\nautosave=0\n");
    EXPECT_EQ(folder.Read("program/save/1.sav"), "a saved game");
}

// Every build asks the tool for the files that have gone: with none gone it writes nothing; with
// one gone it writes the set again, and every removed file is back while the player's are kept.
// The untouched copy in the work folder is what the program folder held when it was written.
TEST(SampleDataTool, EveryBuildBringsBackRemovedSampleFiles) {
    TempFolder folder;
    ASSERT_EQ(RunTool(folder), 0);
    const fs::path copy = folder / "work/set";
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "program")) {
        const std::string relative = entry.path().lexically_relative(folder / "program").generic_string();
        if (entry.is_regular_file()) {
            files.push_back(relative);
            EXPECT_EQ(folder.Read("work/set/" + relative), folder.Read("program/" + relative)) << relative;
        } else {
            EXPECT_TRUE(fs::is_directory(copy / relative)) << relative;
        }
    }
    EXPECT_GT(files.size(), 20u);
    EXPECT_TRUE(fs::is_empty(copy / "save"));

    // A build where nothing has gone writes nothing.
    const auto past = fs::last_write_time(folder / "program/level/02.tvm") - std::chrono::hours(1);
    fs::last_write_time(folder / "program/level/02.tvm", past);
    ASSERT_EQ(RunTool(folder, "--if-missing"), 0);
    EXPECT_EQ(fs::last_write_time(folder / "program/level/02.tvm"), past) << "nothing gone, nothing written";
    EXPECT_EQ(folder.Read("said.txt"), "");

    std::string edited = folder.Read("program/level/01.tvm");
    edited[100] = static_cast<char>(edited[100] ^ 0x5A);
    folder.Write("program/level/01.tvm", edited);
    folder.Write("program/save/1.sav", "a saved game");
    for (const char* gone : {"level/05.tvm", "option.ini", "dxg/ball.dxg", "dxw/main.dxw"}) {
        fs::remove(folder / "program" / gone);
    }
    ASSERT_EQ(RunTool(folder, "--if-missing"), 0);
    for (const std::string& relative : files) {
        if (relative != "level/01.tvm") {
            EXPECT_EQ(folder.Read("program/" + relative), folder.Read("work/set/" + relative)) << relative;
        }
    }
    EXPECT_EQ(folder.Read("program/level/01.tvm"), edited);
    EXPECT_EQ(folder.Read("program/save/1.sav"), "a saved game");
    EXPECT_TRUE(fs::is_empty(copy / "save"));
    EXPECT_NE(folder.Read("said.txt").find("kept level/01.tvm"), std::string::npos) << folder.Read("said.txt");
}

// A whole run over a complete set writes nothing: the program folder's files and the picture the
// editor stores in itself keep their times, so the build after it has nothing to redo.
TEST(SampleDataTool, AWholeRunOverACompleteSetLeavesEveryFileAsItIs) {
    TempFolder folder;
    ASSERT_EQ(RunTool(folder), 0) << folder.Read("said-errors.txt");
    std::vector<fs::path> files = {folder / "work/about.jpg"};
    for (const auto& entry : fs::recursive_directory_iterator(folder / "program")) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::path& file : files) {
        fs::last_write_time(file, past);
    }
    ASSERT_EQ(RunTool(folder), 0) << folder.Read("said-errors.txt");
    for (const fs::path& file : files) {
        EXPECT_EQ(fs::last_write_time(file), past) << file;
    }
}

// A run killed before its end leaves the new copy of the set it was making; the next run removes
// it, and keeps the one a run going on at the same time holds.
TEST(SampleDataTool, TheNextRunRemovesTheCopyAKilledRunLeft) {
    TempFolder folder;
    ASSERT_EQ(RunTool(folder), 0) << folder.Read("said-errors.txt");
    const fs::path killed = folder / "work/set.partial-killed";
    fs::create_directories(killed / "level");
    folder.Write("work/set.partial-killed/level/01.tvm", "half a level");
    const HeldFolder running((folder / "work/set.partial-").string());
    ASSERT_EQ(RunTool(folder, "--if-missing"), 0) << folder.Read("said-errors.txt");
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::is_directory(running.Path()));
}

// An installed copy may be read-only: a removed sample the tool cannot write back there is said in
// one line after the line that it is missing, the rest of the run goes on, and the tool succeeds, so
// the build that starts the program does too. The copy in the work folder is whole all the same.
// The superuser writes anywhere, so the runs are nobody's, with a copy of the tool where nobody may
// run it.
TEST(SampleDataTool, AReadOnlyProgramFolderIsSaidInOneLineAndTheRunSucceeds) {
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms::all);
    fs::copy_file(VELKARIS_SAMPLEDATA_TOOL, folder / "tool");
    const std::string tool = (folder / "tool").string();
    const std::string answer = RunUnprivileged([&] {
        if (RunTool(folder, "", "first", tool) != 0) {
            return "the first run failed: " + folder.Read("first-errors.txt");
        }
        fs::remove(folder / "program/level/07.tvm");
        fs::permissions(folder / "program", fs::perms::owner_write, fs::perm_options::remove);
        fs::permissions(folder / "program/level", fs::perms::owner_write, fs::perm_options::remove);
        const int status = RunTool(folder, "--if-missing", "again", tool, Errors::WithTheRest);
        return "status " + std::to_string(status) + "\n" + folder.Read("again.txt");
    });
    const std::string where = (folder / "program/level/07.tvm").string();
    EXPECT_EQ(answer, "status 0\nvelkaris_sampledata: level/07.tvm is missing; writing the sample data set again\n"
                      "velkaris_sampledata: cannot write " + where + ": Permission denied; going on without it\n");
    EXPECT_FALSE(fs::exists(folder / "program/level/07.tvm"));
    EXPECT_FALSE(folder.Read("work/set/level/07.tvm").empty());
    EXPECT_EQ(folder.Read("work/set/level/06.tvm"), folder.Read("program/level/06.tvm"));
    // Writable again, so the folder goes at the end whoever runs the test.
    fs::permissions(folder / "program", fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(folder / "program/level", fs::perms::owner_write, fs::perm_options::add);
}

// Two builds at once (the play and the edit command) each run the tool: both succeed, every
// removed file is back, and the copy in the work folder is whole, with nothing else left beside it.
TEST(SampleDataTool, TwoRunsAtOnceBothSucceedAndLeaveTheCopyWhole) {
    TempFolder folder;
    ASSERT_EQ(RunTool(folder), 0) << folder.Read("said-errors.txt");
    const std::set<std::string> written = Entries(folder / "program");
    for (const char* gone : {"level/02.tvm", "dxg/land.dxg"}) {
        SCOPED_TRACE(gone);
        fs::remove(folder / "program" / gone);
        auto first = std::async(std::launch::async, [&] { return RunTool(folder, "--if-missing", "first"); });
        auto second = std::async(std::launch::async, [&] { return RunTool(folder, "--if-missing", "second"); });
        EXPECT_EQ(first.get(), 0) << folder.Read("first-errors.txt");
        EXPECT_EQ(second.get(), 0) << folder.Read("second-errors.txt");
        EXPECT_EQ(Entries(folder / "program"), written);
        EXPECT_EQ(Entries(folder / "work/set"), written);
        for (const std::string& relative : written) {
            if (fs::is_regular_file(folder / "program" / relative)) {
                EXPECT_TRUE(folder.Read("work/set/" + relative) == folder.Read("program/" + relative)) << relative;
            }
        }
        std::set<std::string> work;
        for (const auto& entry : fs::directory_iterator(folder / "work")) {
            work.insert(entry.path().filename().string());
        }
        EXPECT_EQ(work, (std::set<std::string>{"about.jpg", "sample-files.manifest", "set"}));
    }
}

}  // namespace
