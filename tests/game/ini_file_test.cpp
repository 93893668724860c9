/*
 * Tests IniFile against real files in a temporary folder. ReadValue matches section and key names
 * without regard to case and falls back to the caller's default when either is absent. WriteValue
 * rewrites the file around the one changed line, and creates the file if it is missing. When
 * WriteValue cannot write, it raises EIniFileException naming the full path and leaves the
 * existing entry untouched, whether that entry is a directory, a pipe, an oversized file or a
 * write cut short by a size limit.
 */
#include "game/platform/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/TempFolder.h"
#include "tests/support/FileSizeLimit.h"

namespace velkaris::game {
namespace {

using velkaris::testing::TempFolder;
using velkaris::testing::FileSizeLimit;

TEST(IniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
    TempFolder folder;
    // Spaces around the key and the value are trimmed, so "  SoundEffect = 1 " reads as "1". A key
    // with nothing after "=" gives an empty string, not the default.
    folder.Write("a.ini", "[other]\nsound=9\n[Option]\n  SoundEffect = 1 \nautosave=\n");
    IniFile file(folder.File("a.ini"));
    EXPECT_EQ(file.ReadValue("OPTION", "soundeffect", "x"), "1");
    EXPECT_EQ(file.ReadValue("option", "AUTOSAVE", "x"), "");
    EXPECT_EQ(file.ReadValue("OPTION", "sound", "x"), "x") << "a key of another section";
    EXPECT_EQ(file.ReadValue("missing", "sound", "d"), "d");
}

TEST(IniFileTest, MissingFileGivesDefaultsAndIsCreatedOnWrite) {
    TempFolder folder;
    IniFile file(folder.File("new.ini"));
    EXPECT_EQ(file.ReadValue("OPTION", "autosave", ""), "");
    file.WriteValue("OPTION", "autosave", "1");
    file.WriteValue("OPTION", "soundeffect", "");
    // A new file gets the section as it was first written and plain "\n" endings, and an empty
    // value is still written as "key=".
    EXPECT_EQ(folder.Read("new.ini"), "[OPTION]\nautosave=1\nsoundeffect=\n");
    IniFile again(folder.File("new.ini"));
    EXPECT_EQ(again.ReadValue("OPTION", "autosave", "x"), "1");
    EXPECT_EQ(again.ReadValue("OPTION", "soundeffect", "x"), "");
}

TEST(IniFileTest, WritingKeepsEveryOtherLineAndTheLineEndings) {
    TempFolder folder;
    folder.Write("a.ini", "; comment\r\n[OPTION]\r\nAutoSave=0\r\nextra=keep\r\n\r\n[later]\r\nk=v\r\n");
    IniFile file(folder.File("a.ini"));
    file.WriteValue("option", "autosave", "1");
    file.WriteValue("OPTION", "bts_fast", "0");
    file.WriteValue("third", "x", "y");
    // The replaced line takes the key's spelling from the write ("AutoSave=0" becomes
    // "autosave=1"), while the header keeps "[OPTION]". A new key lands after the section's last
    // key and before its blank line. A new section is appended after a blank line, and every added
    // line uses the file's own "\r\n".
    EXPECT_EQ(folder.Read("a.ini"),
              "; comment\r\n[OPTION]\r\nautosave=1\r\nextra=keep\r\nbts_fast=0\r\n\r\n[later]\r\nk=v\r\n"
              "\r\n[third]\r\nx=y\r\n");
}

TEST(IniFileTest, ValuesAreReadUpTo2047Characters) {
    TempFolder folder;
    folder.Write("a.ini", "[S]\nk=" + std::string(3000, 'v') + "\n");
    IniFile file(folder.File("a.ini"));
    // A 3000-character value comes back cut to its first 2047 characters.
    EXPECT_EQ(file.ReadValue("S", "k", ""), std::string(2047, 'v'));
}

TEST(IniFileTest, UnwritableFileRaisesTheMessageWithTheFullName) {
    TempFolder folder;
    // A directory where the file should be reads as a missing file.
    std::filesystem::create_directory(folder.Path() / "option.ini");
    IniFile file(folder.File("option.ini"));
    EXPECT_EQ(file.ReadValue("OPTION", "autosave", "d"), "d");
    try {
        file.WriteValue("OPTION", "autosave", "1");
        FAIL() << "no error";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + folder.File("option.ini"));
    }
}

TEST(IniFileTest, OversizedFileIsReadButNeverCutByAWrite) {
    TempFolder folder;
    // The header plus kMaxFileSize padding bytes is larger than kMaxFileSize. Such a file is still
    // read, but a write is refused and the size check shows not a byte was lost.
    const std::string big = "[S]\nk=v\n" + std::string(IniFile::kMaxFileSize, '#');
    folder.Write("a.ini", big);
    IniFile file(folder.File("a.ini"));
    EXPECT_EQ(file.ReadValue("S", "k", ""), "v");
    EXPECT_THROW(file.WriteValue("S", "k", "w"), EIniFileException);
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "a.ini"), big.size());
}

TEST(IniFileTest, APipeCountsAsAMissingFileAndIsNeverWritten) {
    TempFolder folder;
    ASSERT_EQ(mkfifo(folder.File("option.ini").c_str(), 0600), 0);
    // Opening a pipe for reading waits for a writer; the alarm ends a hung test at once.
    alarm(10);
    IniFile file(folder.File("option.ini"));
    EXPECT_EQ(file.ReadValue("OPTION", "autosave", "d"), "d");
    EXPECT_THROW(file.WriteValue("OPTION", "autosave", "1"), EIniFileException);
    alarm(0);
    // The failed write left the pipe in place rather than swapping a regular file in.
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Path() / "option.ini"));
}

TEST(IniFileTest, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string old = "[OPTION]\nautosave=0\nsoundeffect=1\n";
    folder.Write("option.ini", old);
    IniFile file(folder.File("option.ini"));
    {
        // The limit lasts only for this block, and the 35-byte content cannot be written under it.
        FileSizeLimit limit(8);
        try {
            file.WriteValue("OPTION", "autosave", "1");
            FAIL() << "no error";
        } catch (const EIniFileException& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + folder.File("option.ini"));
        }
    }
    EXPECT_EQ(folder.Read("option.ini"), old);
    // The folder holds option.ini alone, so nothing the failed write made along the way survives.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no leftovers";
}

}  // namespace
}  // namespace velkaris::game
