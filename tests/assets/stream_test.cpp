/*
 * Checks the streams' edge cases: a short read raises EReadError with the stream read message, and
 * a memory view may seek past its end but clamps at its start. A file stream refuses folders and
 * missing files, and reports only positions it really has.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "assets/Errors.h"
#include "assets/Stream.h"

using namespace velkaris::assets;

TEST(Stream, ShortReadsFailReadBufferWithTheReadErrorMessage) {
    TMemoryStream stream({1, 2, 3});
    // Bytes 1 and 2 read little-endian give 0x0201; one byte is left, so the next 16-bit read is
    // short.
    EXPECT_EQ(stream.ReadU16(), 0x0201);
    try {
        stream.ReadU16();
        FAIL() << "expected EReadError";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}

TEST(Stream, SeekPastTheEndIsAllowedAndLeavesNothingToRead) {
    const std::uint8_t bytes[] = {1, 2, 3, 4};
    TBytesViewStream stream(bytes);
    EXPECT_EQ(stream.Seek(10, SeekOrigin::Begin), 10);
    EXPECT_EQ(stream.Remaining(), 0);
    std::uint8_t b = 0;
    EXPECT_EQ(stream.Read(&b, 1), 0u);
    // From 10, −100 would land before the start and is clamped to 0; from 0, INT64_MAX is reached
    // without overflow.
    EXPECT_EQ(stream.Seek(-100, SeekOrigin::Current), 0);
    EXPECT_EQ(stream.Seek(INT64_MAX, SeekOrigin::Current), INT64_MAX);
}

TEST(Stream, FileStreamRefusesFoldersAndMissingFilesWithTheNameAsPassed) {
    const auto folder = std::filesystem::temp_directory_path().string();
    try {
        TFileStream stream(folder);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + folder);
    }
    EXPECT_THROW(TFileStream("/no/such/file.dxg"), EFOpenError);
}

// A file stream never reports a position it does not have: a seek the file system refuses (ext4
// takes no offset near 2^63) raises the read error and leaves the stream where it was.
TEST(Stream, FileStreamSeekGivesTheRealPositionOrTheReadError) {
    // The process id keeps the file name apart from other runs of the test at the same time.
    const auto path = std::filesystem::temp_directory_path() / ("velkaris-seek-" + std::to_string(::getpid()));
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("abcd", file);
        std::fclose(file);
    }
    {
        TFileStream stream(path.string());
        EXPECT_EQ(stream.Seek(10, SeekOrigin::Begin), 10);
        EXPECT_EQ(stream.Remaining(), 0);
        // Three bytes back from the end of the 4-byte file is offset 1.
        EXPECT_EQ(stream.Seek(-3, SeekOrigin::End), 1);
        try {
            // Either outcome passes: an accepted seek must report the position the stream then
            // holds, and a refused one must leave it at 1, where the next byte is 'b'.
            const std::int64_t position = stream.Seek(INT64_MAX, SeekOrigin::Begin);
            EXPECT_EQ(position, stream.Position());
        } catch (const EReadError& e) {
            EXPECT_STREQ(e.what(), "Stream read error");
            EXPECT_EQ(stream.Position(), 1);
            EXPECT_EQ(stream.ReadU8(), 'b');
        }
    }
    std::filesystem::remove(path);
}
