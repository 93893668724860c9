/*
 * Tests TWaveStream, which exposes the samples of a RIFF image held in another stream as a stream
 * of its own, and the position rules of its base class TCustomWaveStream. OpenForReading must run
 * exactly once, before any Read. It walks the headers from where the source stood when the stream
 * was made and fixes DataStart and DataSize. Seek, Read and Size are then bounded by the samples.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "assets/Errors.h"
#include "assets/Stream.h"
#include "assets/WaveStream.h"
#include "WaveFixtures.h"

using namespace velkaris::assets;
using namespace wave_fixtures;

TEST(WaveStream, OpensOnceAndReadsNothingBeforeOpening) {
    const Bytes image = Riff({{"data", Filled(4)}});
    TBytesViewStream source(image);
    TWaveStream stream(source);
    EXPECT_EQ(stream.DataSize(), 0);
    std::uint8_t buffer[4] = {};
    try {
        stream.Read(buffer, sizeof buffer);
        FAIL() << "expected EWaveStreamError";
    } catch (const EWaveStreamError& e) {
        EXPECT_STREQ(e.what(), "Stream not opend");
    }

    stream.OpenForReading();
    EXPECT_TRUE(stream.Opened());
    EXPECT_TRUE(stream.ReadMode());
    EXPECT_EQ(stream.DataSize(), 4);
    // 20 is the 12-byte RIFF header plus the 8-byte data chunk header.
    EXPECT_EQ(stream.DataStart(), 20);
    try {
        stream.OpenForReading();
        FAIL() << "expected EWaveStreamError";
    } catch (const EWaveStreamError& e) {
        EXPECT_STREQ(e.what(), "Stream has already been opened");
    }
}

TEST(WaveStream, TheImageStartsWhereTheSourceStoodWhenTheStreamWasMade) {
    Bytes bytes = {0xAA, 0xBB};
    const Bytes image = Riff({{"fmt ", PcmFormat(1, 8000, 8)}, {"data", Filled(3)}});
    bytes.insert(bytes.end(), image.begin(), image.end());
    TBytesViewStream source(bytes);
    source.SetPosition(2);
    TWaveStream stream(source);
    source.SetPosition(0);  // moved meanwhile: opening goes back to the start position
    stream.OpenForReading();
    EXPECT_EQ(stream.StartPosition(), 2);
    EXPECT_EQ(stream.FormatSize(), 16);
    // Starting at 2, add 12 header bytes, fmt's 8-byte header and 16-byte body, then data's 8-byte
    // header: the samples begin at 46.
    EXPECT_EQ(stream.DataStart(), 2 + 12 + 8 + 16 + 8);
    std::uint8_t samples[3] = {};
    EXPECT_EQ(stream.Read(samples, 3), 3u);
    EXPECT_EQ(Bytes(samples, samples + 3), Filled(3));
}

TEST(WaveStream, ReadsAndSeeksAreClampedToTheSamples) {
    const Bytes image = Riff({{"data", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}}, {"LIST", {'x', 'y'}}});
    TBytesViewStream source(image);
    TWaveStream stream(source);
    stream.OpenForReading();
    ASSERT_EQ(stream.DataSize(), 10);
    EXPECT_EQ(stream.Size(), 10);

    struct SeekCase {
        std::int64_t offset;
        SeekOrigin origin;
        std::int64_t position;
    };
    // Positions clamp to the range 0 to DataSize (10). -20 from 2 gives 0 and +5 past the end
    // gives 10. INT64_MAX from the current position and INT64_MIN from the end also clamp without
    // wrapping.
    const SeekCase seeks[] = {
        {3, SeekOrigin::Begin, 3},          {4, SeekOrigin::Current, 7},     {-5, SeekOrigin::Current, 2},
        {-20, SeekOrigin::Current, 0},      {-2, SeekOrigin::End, 8},        {5, SeekOrigin::End, 10},
        {100, SeekOrigin::Begin, 10},       {INT64_MAX, SeekOrigin::Current, 10}, {INT64_MIN, SeekOrigin::End, 0},
    };
    for (const SeekCase& s : seeks) {
        SCOPED_TRACE(std::to_string(s.offset) + " from " + std::to_string(static_cast<int>(s.origin)));
        EXPECT_EQ(stream.Seek(s.offset, s.origin), s.position);
        EXPECT_EQ(stream.Position(), s.position);
    }

    // A read never runs past the samples into the chunk after them.
    char text[8] = {};
    // From position 7, an 8-byte read returns only 3 bytes and stops before the LIST chunk; a read
    // at the end returns 0.
    stream.Seek(-3, SeekOrigin::End);
    EXPECT_EQ(stream.Read(text, sizeof text), 3u);
    EXPECT_EQ(std::string(text, 3), "HIJ");
    EXPECT_EQ(stream.Position(), 10);
    EXPECT_EQ(stream.Read(text, sizeof text), 0u);
}

TEST(WaveStream, AStreamWithoutLimitNeitherClampsReadsNorSeeksForward) {
    // The base family's answer for the data size is -1: no limit.
    struct Endless final : TCustomWaveStream {
        std::span<const std::uint8_t> Format() const override { return {}; }
        void SetFormatSize(std::int64_t) override {}
        std::size_t ReadWaveBytes(void*, std::size_t count) override { return count; }
    } stream;
    EXPECT_EQ(stream.DataSize(), -1);
    EXPECT_EQ(stream.Seek(1000, SeekOrigin::Begin), 1000);
    std::uint8_t buffer[64];
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), sizeof buffer);
    EXPECT_EQ(stream.Position(), 1064);
    EXPECT_EQ(stream.Seek(-5000, SeekOrigin::Current), 0);
    EXPECT_EQ(stream.Seek(0, SeekOrigin::End), 0);
    EXPECT_EQ(stream.Size(), 0);
}

// Opening accepts the stated size of 1000 without checking it against the image.
// AvailableDataBytes shows that only 3 bytes are really there, and a read returns those 3 without
// error.
TEST(WaveStream, DataChunkLongerThanTheImageIsOnlyFoundWhenTheSamplesAreRead) {
    const Bytes image = Riff({{"data", Filled(3), 1000}});
    TBytesViewStream source(image);
    TWaveStream stream(source);
    ASSERT_NO_THROW(stream.OpenForReading());
    EXPECT_EQ(stream.DataSize(), 1000);
    EXPECT_EQ(stream.AvailableDataBytes(), 3);
    std::uint8_t buffer[16];
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 3u);
}
