/*
 * Tests for TWave, which holds a wave's format block and its sample bytes. The first group checks
 * that SetDataSize keeps samples in whole blocks of kDataBlockBytes, that a size no block can hold
 * leaves the wave unchanged, and that CopyFrom takes another wave's bytes. The second group builds
 * RIFF images with the WaveFixtures helpers and passes them to ReadRiffData through a
 * TBytesViewStream, checking which chunks are kept, skipped or rejected. The last group reads real
 * PCM files from disk and is skipped when they are absent.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/Errors.h"
#include "assets/Stream.h"
#include "assets/Wave.h"
#include "TestData.h"
#include "WaveFixtures.h"

using namespace velkaris::assets;
using namespace wave_fixtures;

// ---- sizes and blocks ------------------------------------------------------------------------

TEST(WaveData, SampleBlockGrowsAndShrinksInWholeBlocksOf8096Bytes) {
    // One resize from a starting size to a target size. capacity is the expected allocation
    // afterwards. sameBlock means the byte pointer taken after the first resize must still be the
    // same after the second.
    struct Case {
        std::int64_t from, to, capacity;
        bool sameBlock;
    };
    // Capacity is the target rounded up to whole 8096-byte blocks, so 8097 needs two blocks, or
    // 16192. A shrink keeps its block while the same number of blocks is still needed (16192 to
    // 8097). It reallocates when fewer are needed (16192 to 8096 gives 8096). A size of zero or
    // below ends with no block at all.
    const Case cases[] = {
        {0, 0, 0, true},
        {0, 1, 8096, false},
        {8000, 8096, 8096, true},
        {8000, 8097, 16192, false},
        {8096 * 3 + 1, 8096 * 3 + 1, 8096 * 4, true},
        {1, 8096 * 3 + 1, 8096 * 4, false},
        {16192, 8097, 16192, true},
        {16192, 8096, 8096, false},
        {100, 0, 0, false},
        {100, -5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        TWave wave;
        wave.SetDataSize(c.from);
        const std::uint8_t* before = wave.DataBytes().data();
        wave.SetDataSize(c.to);
        EXPECT_EQ(wave.DataSize(), std::max<std::int64_t>(c.to, 0));
        EXPECT_EQ(wave.DataCapacity(), c.capacity);
        // The pointer is compared only when the block count is unchanged; for a changed count the
        // test makes no claim about the address.
        if (c.sameBlock) {
            EXPECT_EQ(wave.DataBytes().data(), before);
        }
    }
}

TEST(WaveData, ResizingKeepsTheBytesUpToTheSmallerSize) {
    TWave wave;
    wave.SetDataSize(3);
    wave.DataBytes()[2] = 0xAB;
    // Growing to 20000 bytes moves to three blocks, and shrinking back moves to one; the byte at
    // index 2 must survive both moves.
    wave.SetDataSize(20000);
    EXPECT_EQ(wave.DataBytes()[2], 0xAB);
    wave.SetDataSize(3);
    EXPECT_EQ(wave.DataBytes()[2], 0xAB);

    // The format block is not rounded to blocks: its size is exactly what was set, and a shrink
    // keeps the leading bytes.
    wave.SetFormatSize(18);
    EXPECT_EQ(wave.FormatSize(), 18);
    EXPECT_EQ(wave.FormatBytes().size(), 18u);
    wave.FormatBytes()[1] = 7;
    wave.SetFormatSize(2);
    EXPECT_EQ(ToBytes(wave.FormatBytes()), (Bytes{0, 7}));
    wave.SetFormatSize(-1);
    EXPECT_EQ(wave.FormatSize(), 0);
    EXPECT_TRUE(wave.FormatBytes().empty());

    // Clear releases the sample block as well as emptying it, so capacity drops to 0.
    wave.Clear();
    EXPECT_EQ(wave.DataSize(), 0);
    EXPECT_EQ(wave.DataCapacity(), 0);
}

TEST(WaveData, ASampleBlockNoMemoryCanHoldFailsWithOutOfMemoryAndChangesNothing) {
    TWave wave;
    wave.SetDataSize(3);
    // The smallest size whose whole blocks no longer fit in 64 bits, and the largest size.
    for (const std::int64_t size : {INT64_MAX - INT64_MAX % TWave::kDataBlockBytes + 1, INT64_MAX}) {
        SCOPED_TRACE(size);
        try {
            // Both sizes must throw before anything changes: afterwards the wave still holds 3
            // bytes in its single 8096-byte block.
            wave.SetDataSize(size);
            ADD_FAILURE() << "expected EOutOfMemory";
        } catch (const EOutOfMemory& e) {
            EXPECT_STREQ(e.what(), "Out of memory");
        }
        EXPECT_EQ(wave.DataSize(), 3);
        EXPECT_EQ(wave.DataCapacity(), 8096);
    }
}

TEST(WaveData, CopyFromTakesFormatAndSamplesAndRefusesOtherClasses) {
    TWave source = ReadWave(Riff({{"fmt ", PcmFormat(1, 8000, 8)}, {"data", Filled(5)}}));
    TWave copy;
    copy.SetDataSize(40000);
    // CopyFrom replaces the target's storage. The copy first held 40000 bytes in five blocks
    // (40480). After copying 5 bytes its capacity is one block, so the old block is not reused.
    copy.CopyFrom(source);
    EXPECT_EQ(ToBytes(copy.FormatBytes()), ToBytes(source.FormatBytes()));
    EXPECT_EQ(ToBytes(copy.DataBytes()), Filled(5));
    EXPECT_EQ(copy.DataCapacity(), 8096);

    // A TPersistent that is not a TWave. CopyFrom must reject it with an EConvertError whose
    // message names both classes, taking the source's name from its ClassName override.
    struct Other final : TPersistent {
        std::string_view ClassName() const override { return "TOther"; }
    };
    try {
        copy.CopyFrom(Other{});
        FAIL() << "expected EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TOther to a TWave");
    }
}

// ---- reading RIFF data -----------------------------------------------------------------------

namespace {

enum class Failure { None, ReadError, WaveInvalid };

struct RiffCase {
    const char* name;
    Bytes value;
    Failure failure;
    Bytes format;  // expected FormatBytes when no failure
    Bytes data;    // expected DataBytes when no failure
};

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The header is 12 bytes and its size field is not checked. An empty image gives an empty wave,
// but 1 to 11 bytes are a read error. Odd chunks get no fill byte, and a repeated fmt or data
// chunk replaces the earlier one. A zero identifier, a cut-off header or an out-of-range size ends
// the walk quietly. A fmt or data size beyond the bytes left is a read error; Riff's third
// argument overrides the stored size.
std::vector<RiffCase> RiffCases() {
    const Bytes fmt = PcmFormat(2, 22050, 16);
    const Bytes fmt8 = PcmFormat(1, 8000, 8);
    // The wrap case traced: fmt sits at 12 with 16 bytes, so the JUNK header is at 36. 36 + 8 +
    // 0xFFFFFFF8 is 0x100000024, which is 36 again in 32 bits. The walk must stop instead of
    // revisiting JUNK, and the data chunk after it is never reached.
    return {
        {"empty value", {}, Failure::None, {}, {}},
        {"one byte", {'R'}, Failure::ReadError, {}, {}},
        {"eleven bytes", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V'}, Failure::ReadError, {}, {}},
        {"header only, any size", {'R', 'I', 'F', 'F', 0xDE, 0xAD, 0xBE, 0xEF, 'W', 'A', 'V', 'E'}, Failure::None, {}, {}},
        {"RIFX", Riff({{"fmt ", fmt}}, "RIFX"), Failure::WaveInvalid, {}, {}},
        {"not WAVE", Riff({{"fmt ", fmt}}, "RIFF", "AVI "), Failure::WaveInvalid, {}, {}},
        {"fmt 16 then data 3", Riff({{"fmt ", fmt}, {"data", Filled(3)}}), Failure::None, fmt, Filled(3)},
        {"data before fmt", Riff({{"data", Filled(4)}, {"fmt ", fmt}}), Failure::None, fmt, Filled(4)},
        {"fmt with extra bytes kept whole", Riff({{"fmt ", Concat(fmt, {2, 0, 9, 9})}}), Failure::None, Concat(fmt, {2, 0, 9, 9}), {}},
        {"no fmt chunk", Riff({{"data", Filled(2)}}), Failure::None, {}, Filled(2)},
        {"no data chunk", Riff({{"fmt ", fmt}}), Failure::None, fmt, {}},
        {"odd LIST chunk, no fill byte skipped", Riff({{"LIST", {'x'}}, {"fmt ", fmt}, {"data", Filled(3)}}), Failure::None, fmt, Filled(3)},
        {"odd data chunk, next header right after it", Riff({{"data", Filled(3)}, {"fmt ", fmt}}), Failure::None, fmt, Filled(3)},
        {"later chunk replaces earlier",
         Riff({{"fmt ", fmt}, {"data", Filled(3)}, {"fmt ", fmt8}, {"data", Filled(2, 50)}}), Failure::None, fmt8, Filled(2, 50)},
        {"zero identifier ends the walk",
         Concat(Riff({{"fmt ", fmt}, {"data", Filled(3)}}), Concat({0, 0, 0, 0}, Riff({{"fmt ", fmt8}}))), Failure::None, fmt, Filled(3)},
        {"truncated chunk header ends the walk", Concat(Riff({{"fmt ", fmt}}), {'d', 'a'}), Failure::None, fmt, {}},
        {"format no device plays still loads", Riff({{"fmt ", PcmFormat(0, 0, 12, 0x55)}, {"data", Filled(3)}}), Failure::None,
         PcmFormat(0, 0, 12, 0x55), Filled(3)},
        {"fmt longer than what follows", Riff({{"fmt ", fmt, 17}}), Failure::ReadError, {}, {}},
        {"fmt of nearly 4 GiB", Riff({{"fmt ", fmt, 0xFFFFFFF0u}}), Failure::ReadError, {}, {}},
        {"data longer than what follows", Riff({{"fmt ", fmt}, {"data", Filled(3), 4}}), Failure::ReadError, {}, {}},
        {"data of 4 GiB - 1", Riff({{"data", Filled(3), 0xFFFFFFFFu}}), Failure::ReadError, {}, {}},
        // A size that would wrap a 32-bit position back onto this very header must not loop.
        {"chunk size that wraps 32 bits", Riff({{"fmt ", fmt}, {"JUNK", {}, 0xFFFFFFF8u}, {"data", Filled(3)}}), Failure::None, fmt, {}},
        {"chunk of 2^31 bytes ends the walk", Riff({{"fmt ", fmt}, {"JUNK", {}, 0x80000000u}, {"data", Filled(3)}}), Failure::None, fmt, {}},
    };
}

}  // namespace

// Each case starts from a wave that already holds 3 format bytes and 9000 sample bytes. Success
// must replace both, and any failure must leave both empty.
TEST(WaveData, ReadRiffDataCases) {
    for (const RiffCase& c : RiffCases()) {
        SCOPED_TRACE(c.name);
        TWave wave;
        wave.SetFormatSize(3);  // whatever was there before is replaced
        wave.SetDataSize(9000);
        TBytesViewStream stream(c.value);
        switch (c.failure) {
            case Failure::None:
                ASSERT_NO_THROW(wave.ReadRiffData(stream));
                EXPECT_EQ(ToBytes(wave.FormatBytes()), c.format);
                EXPECT_EQ(ToBytes(wave.DataBytes()), c.data);
                // Every data chunk here is under 8096 bytes, so a successful read leaves one block
                // if any samples arrived and none otherwise.
                EXPECT_EQ(wave.DataCapacity(), c.data.empty() ? 0 : 8096);
                break;
            case Failure::ReadError:
                try {
                    wave.ReadRiffData(stream);
                    ADD_FAILURE() << "expected EReadError";
                } catch (const EReadError& e) {
                    EXPECT_STREQ(e.what(), "Stream read error");
                }
                break;
            case Failure::WaveInvalid:
                try {
                    wave.ReadRiffData(stream);
                    ADD_FAILURE() << "expected EWaveStreamError";
                } catch (const EWaveStreamError& e) {
                    EXPECT_STREQ(e.what(), "Wave is invalid");
                }
                break;
        }
        if (c.failure != Failure::None) {
            EXPECT_EQ(wave.FormatSize(), 0);
            EXPECT_EQ(wave.DataSize(), 0);
        }
    }
}

// ReadRiffData treats the stream's current position as the start of the image, so the three 0xEE
// bytes before it are never read as header.
TEST(WaveData, ReadsTheImageFromTheStreamPositionOn) {
    const Bytes image = Riff({{"fmt ", PcmFormat(1, 8000, 8)}, {"data", Filled(3)}});
    const Bytes value = Concat({0xEE, 0xEE, 0xEE}, image);
    TBytesViewStream stream(value);
    stream.SetPosition(3);
    TWave wave;
    wave.ReadRiffData(stream);
    EXPECT_EQ(ToBytes(wave.DataBytes()), Filled(3));

    // Nothing left from the position on: an empty wave, no error.
    stream.SetPosition(static_cast<std::int64_t>(value.size()));
    // With the position at the end, no bytes remain, which counts as the empty image. The 5 preset
    // sample bytes are dropped without an error.
    TWave empty;
    empty.SetDataSize(5);
    empty.ReadRiffData(stream);
    EXPECT_EQ(empty.DataSize(), 0);
    EXPECT_EQ(empty.FormatSize(), 0);
}

// Parse reads the fixed fields of a format block and fails only when the block is too short for
// them. IsPlayablePcm separately judges whether those fields describe PCM a device can play.
TEST(WaveData, FormatFieldsAndWhetherADeviceCanPlayThem) {
    struct Case {
        const char* name;
        Bytes format;
        bool parsed;
        bool playable;
    };
    Bytes badAlign = PcmFormat(2, 11025, 16);
    // Byte 12 is the low byte of blockAlign, so this stereo 16-bit block claims 3 bytes per frame
    // instead of 4. It parses but is refused as playable.
    badAlign[12] = 3;
    const Case cases[] = {
        {"PCM 16-bit stereo", PcmFormat(2, 11025, 16), true, true},
        {"PCM 24-bit mono", PcmFormat(1, 44100, 24), true, true},
        {"not PCM", PcmFormat(2, 11025, 16, 3), true, false},
        {"no channels", PcmFormat(0, 11025, 16), true, false},
        {"rate 0", PcmFormat(1, 0, 16), true, false},
        {"12 bits", PcmFormat(1, 8000, 12), true, false},
        {"block align off", badAlign, true, false},
        {"block shorter than its fields", Bytes(15, 1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto format = WaveFormat::Parse(c.format);
        ASSERT_EQ(format.has_value(), c.parsed);
        if (format) {
            EXPECT_EQ(format->IsPlayablePcm(), c.playable);
        }
    }
    const auto fields = WaveFormat::Parse(PcmFormat(2, 11025, 16));
    EXPECT_EQ(fields->formatTag, 1);
    EXPECT_EQ(fields->channels, 2);
    EXPECT_EQ(fields->samplesPerSecond, 11025u);
    // For stereo 16-bit at 11025 Hz, blockAlign is 2 channels × 2 bytes = 4, and
    // averageBytesPerSecond is 11025 × 4 = 44100.
    EXPECT_EQ(fields->averageBytesPerSecond, 44100u);
    EXPECT_EQ(fields->blockAlign, 4);
    EXPECT_EQ(fields->bitsPerSample, 16);
}

// ---- real files ------------------------------------------------------------------------------

namespace {

const std::filesystem::path kAudioData = "/usr/lib/python3.11/test/audiodata";
constexpr const char* kAudioDataMissing = "libpython3.11-testsuite is not installed";

// If the file cannot be opened, the iterators meet at once and the result is an empty vector, not
// an error.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Each file is stereo at 11025 Hz with 3307 frames. The expected sample bytes are 3307 ×
// blockAlign, from 6614 at 8 bits to 26456 at 32.
TEST(WaveData, RealPcmFilesGiveTheirFormatAndEveryFrame) {
    VELKARIS_SKIP_WITHOUT_TESTDATA(kAudioData / "pluck-pcm16.wav", kAudioDataMissing);
    constexpr std::int64_t kFrames = 3307;
    for (const int bits : {8, 16, 24, 32}) {
        SCOPED_TRACE(bits);
        const Bytes file = ReadFile(kAudioData / ("pluck-pcm" + std::to_string(bits) + ".wav"));
        const TWave wave = ReadWave(file);
        ASSERT_EQ(wave.FormatSize(), 16);
        const auto format = wave.Format();
        ASSERT_TRUE(format);
        EXPECT_EQ(format->formatTag, kWaveFormatPcm);
        EXPECT_EQ(format->channels, 2);
        EXPECT_EQ(format->samplesPerSecond, 11025u);
        EXPECT_EQ(format->bitsPerSample, bits);
        EXPECT_EQ(format->blockAlign, 2 * bits / 8);
        EXPECT_TRUE(format->IsPlayablePcm());
        EXPECT_EQ(wave.DataSize(), kFrames * format->blockAlign);
        // The samples are the file's last bytes, after the LIST chunk that precedes them.
        EXPECT_TRUE(std::equal(wave.DataBytes().begin(), wave.DataBytes().end(), file.end() - wave.DataSize()));
    }
}

TEST(WaveData, OddChunkInARealFileIsFollowedDirectlyByTheNextHeader) {
    VELKARIS_SKIP_WITHOUT_TESTDATA(kAudioData / "pluck-pcm16.wav", kAudioDataMissing);
    const Bytes file = ReadFile(kAudioData / "pluck-pcm16.wav");
    // fmt at 12 (16 bytes), LIST at 36 (90 bytes), data at 134.
    ASSERT_EQ(std::string(file.begin() + 36, file.begin() + 40), "LIST");
    ASSERT_EQ(std::string(file.begin() + 134, file.begin() + 138), "data");

    // The LIST body shortened to 89 bytes with nothing after it: the data chunk is found.
    Bytes unpadded = file;
    // Byte 40 is the low byte of the LIST size field (header at 36, size at 36 + 4), so 90 becomes
    // 89.
    unpadded[40] = 89;
    // Removing the body's last byte, at 133, moves the data header to 133, directly after the odd
    // body. The walk then finds 3307 × 4 = 13228 sample bytes.
    unpadded.erase(unpadded.begin() + 133);
    EXPECT_EQ(ReadWave(unpadded).DataSize(), 13228);

    // The same odd chunk followed by a fill byte, as writers that pad to even offsets store it:
    // the next header is read at the fill byte, so the data chunk is missed and the walk ends.
    Bytes padded = file;
    // The size now says 89, but the file keeps 90 bytes, with byte 133 zeroed as a fill byte. The
    // next header is read one byte early, at 133, so the data chunk is lost, while fmt, read
    // earlier, stays.
    padded[40] = 89;
    padded[133] = 0;
    const TWave wave = ReadWave(padded);
    EXPECT_EQ(wave.FormatSize(), 16);
    EXPECT_EQ(wave.DataSize(), 0);
}
