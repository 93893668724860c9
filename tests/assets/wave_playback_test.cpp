/*
 * Tests for wave playback. StartPlaying picks which sound buffer plays a sound.
 * TWaveCollectionItem drives playback through a fake device whose SoundLog records each buffer
 * call, the live buffer count and the IsPlaying queries. An item plays only after its collection
 * is bound to a device and RestoreBuffers has run. Looped items replay their main buffer, while
 * others play extra copies under a MaxPlayingCount limit. Each test clears the log before acting,
 * so only the calls of the action under test are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/Stream.h"
#include "assets/WaveCollection.h"
#include "assets/WavePlayback.h"
#include "FakeSound.h"
#include "WaveFixtures.h"

using namespace velkaris::assets;
using namespace fake_sound;
using Strings = std::vector<std::string>;

namespace {

Strings Names(const ExtraBufferList& buffers) {
    Strings names;
    for (const auto& buffer : buffers) names.push_back(NameOf(buffer.get()));
    return names;
}

// Each start of a buffer is this fixed sequence: stop, rewind, frequency, pan and volume, then the
// play call. Frequency, pan and volume show 0 when the settings are zero.
Strings RestartCalls(const std::string& name, const std::string& play) {
    return {name + " Stop", name + " Rewind", name + " Frequency 0", name + " Pan 0", name + " Volume 0", name + " " + play};
}

// A collection bound to a fake device, with one item holding a few samples.
struct BoundItem {
    std::shared_ptr<SoundLog> log = std::make_shared<SoundLog>();
    FakeDevice device{log};
    TWaveCollection collection;
    // item can refer to the entry Add returns because members are built in declaration order, and
    // collection comes before it.
    TWaveCollectionItem& item = collection.Add();

    // With restore false the item is bound but not initialized, for tests that run RestoreBuffers
    // themselves. The log is cleared last so setup calls such as MakeBuffer are not compared.
    explicit BoundItem(bool restore = true) {
        const auto image = wave_fixtures::Riff({{"fmt ", wave_fixtures::PcmFormat(1, 8000, 8)}, {"data", wave_fixtures::Filled(8)}});
        TBytesViewStream stream(image);
        item.Wave().ReadRiffData(stream);
        collection.BindSoundDevice(&device);
        if (restore) collection.RestoreBuffers();
        log->calls.clear();
    }
    // The fake device makes FakeBuffers, so the downcast lets a test finish or inspect one copy.
    FakeBuffer& Copy(std::size_t i) { return static_cast<FakeBuffer&>(*item.ExtraBuffers().at(i)); }
};

}  // namespace

// The first idle copy is reused in place. Otherwise, if there is no limit (0) or fewer copies than
// the limit, a new copy is appended. Otherwise the first copy restarts and moves to the end: with
// three busy copies at limit 2, A is taken and the order becomes B, C, A.
TEST(WavePlayback, CopyChoiceForOneMorePlay) {
    struct Case {
        const char* name;
        std::vector<bool> copiesPlaying;
        int maxPlayingCount;
        std::string chosen;
        Strings orderAfter;
    };
    const Case cases[] = {
        {"no copy yet", {}, 0, "copy0", {"copy0"}},
        {"no copy yet, limit 1", {}, 1, "copy0", {"copy0"}},
        {"first idle copy is reused", {true, false, false}, 0, "B", {"A", "B", "C"}},
        {"idle copy found whatever the limit", {true, false}, 1, "B", {"A", "B"}},
        {"all busy, no limit", {true, true}, 0, "copy0", {"A", "B", "copy0"}},
        {"all busy, below the limit", {true, true}, 3, "copy0", {"A", "B", "copy0"}},
        {"all busy at the limit: oldest restarts at the end", {true, true, true}, 3, "A", {"B", "C", "A"}},
        {"one copy busy at limit 1", {true}, 1, "A", {"A"}},
        {"more copies than a lowered limit", {true, true, true}, 2, "A", {"B", "C", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = std::make_shared<SoundLog>();
        FakeBuffer mainBuffer(log, "main");
        ExtraBufferList copies;
        for (std::size_t i = 0; i < c.copiesPlaying.size(); ++i) {
            auto copy = std::make_unique<FakeBuffer>(log, std::string(1, static_cast<char>('A' + i)));
            // Playing a copy beforehand makes it busy. The log is cleared afterwards, so only the
            // chosen copy's restart is compared.
            if (c.copiesPlaying[i]) copy->Play(false);
            copies.push_back(std::move(copy));
        }
        log->calls.clear();

        SoundBuffer* playing = StartPlaying(mainBuffer, copies, PlaySettings{false, c.maxPlayingCount, 0, 0, 0});
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(NameOf(playing), c.chosen);
        EXPECT_EQ(Names(copies), c.orderAfter);
        EXPECT_EQ(log->calls, RestartCalls(c.chosen, "Play"));
        EXPECT_TRUE(playing->IsPlaying());
    }
}

// A looped item restarts its main buffer with a looping play each time. It makes no copies and
// never asks IsPlaying, even when told to wait.
TEST(WavePlayback, LoopedItemRestartsItsMainBufferAndNeverOverlaps) {
    BoundItem bound;
    bound.item.ChangeLooped(true);
    bound.log->calls.clear();
    bound.item.PlayWave(false);
    bound.item.PlayWave(true);  // a looped item never waits
    Strings expected = RestartCalls("main", "Play(loop)");
    const Strings again = expected;
    expected.insert(expected.end(), again.begin(), again.end());
    EXPECT_EQ(bound.log->calls, expected);
    EXPECT_TRUE(bound.item.ExtraBuffers().empty());
    EXPECT_EQ(bound.log->isPlayingQueries, 0);
}

// With a limit of 2, the first play makes copy0 with the item's settings and the second makes
// copy1. The third finds both busy at the limit, so copy0 restarts behind copy1. Once copy0 has
// finished, the next play reuses it in place, and three buffers stay live.
TEST(WavePlayback, ItemPassesItsSettingsAndLimitsItsCopies) {
    BoundItem bound;
    bound.item.SetFrequency(22050);
    bound.item.SetPan(-300);
    bound.item.SetVolume(-1000);
    bound.item.ChangeMaxPlayingCount(2);
    bound.item.PlayWave(false);
    EXPECT_EQ(bound.log->calls, (Strings{"copy0 Stop", "copy0 Rewind", "copy0 Frequency 22050", "copy0 Pan -300",
                                         "copy0 Volume -1000", "copy0 Play"}));
    bound.item.PlayWave(false);
    bound.item.PlayWave(false);
    EXPECT_EQ(Names(bound.item.ExtraBuffers()), (Strings{"copy1", "copy0"}));
    EXPECT_FALSE(bound.item.MainBuffer()->IsPlaying());

    bound.Copy(0).Finish();
    bound.item.PlayWave(false);
    EXPECT_EQ(Names(bound.item.ExtraBuffers()), (Strings{"copy1", "copy0"}));
    EXPECT_EQ(bound.log->live, 3);
}

// With playingQueries set to 3, PlayWave(true) returns only after the copy has stopped, having
// made at least four IsPlaying queries.
TEST(WavePlayback, WaitReturnsOnceTheChosenCopyHasStopped) {
    BoundItem bound;
    bound.log->playingQueries = 3;
    bound.item.PlayWave(true);
    EXPECT_FALSE(bound.Copy(0).IsPlaying());
    EXPECT_GE(bound.log->isPlayingQueries, 4);
}

// Three ways to stay silent. Without RestoreBuffers, the item is not initialized. Without a wave,
// restore initializes it but makes no main buffer. If the device refuses the format, MakeBuffer is
// tried once at restore and later plays do not ask again.
TEST(WavePlayback, NothingPlaysUntilInitializedWithSamplesOnADeviceThatTakesTheWave) {
    {
        BoundItem bound(/*restore=*/false);
        bound.item.PlayWave(false);
        EXPECT_TRUE(bound.log->calls.empty());
        EXPECT_FALSE(bound.item.Initialized());
    }
    {
        BoundItem bound;
        bound.item.ChangeWave(nullptr);
        bound.collection.RestoreBuffers();
        EXPECT_TRUE(bound.item.Initialized());
        EXPECT_EQ(bound.item.MainBuffer(), nullptr);
        bound.item.PlayWave(false);
        EXPECT_TRUE(bound.log->calls.empty());
    }
    {
        // A format the device refuses: the item stays silent and the device is not asked again.
        BoundItem bound(/*restore=*/false);
        bound.log->playable = false;
        bound.collection.RestoreBuffers();
        bound.item.PlayWave(false);
        bound.item.PlayWave(false);
        EXPECT_EQ(bound.log->calls, (Strings{"device MakeBuffer"}));
        EXPECT_TRUE(bound.item.Initialized());
        EXPECT_EQ(bound.item.MainBuffer(), nullptr);
    }
}

// A wave assigned after a restore that made no buffer gets its main buffer on the first play, and
// that play also makes one copy.
TEST(WavePlayback, MainBufferIsMadeOnTheFirstPlayWhenTheRestoreMadeNone) {
    BoundItem bound(/*restore=*/false);
    bound.item.ChangeWave(nullptr);
    bound.collection.RestoreBuffers();
    const TWave wave = wave_fixtures::ReadWave(wave_fixtures::Riff({{"data", wave_fixtures::Filled(4)}}));
    bound.item.ChangeWave(&wave);
    bound.log->calls.clear();
    bound.item.PlayWave(false);
    ASSERT_NE(bound.item.MainBuffer(), nullptr);
    EXPECT_EQ(bound.log->calls.front(), "device MakeBuffer");
    EXPECT_EQ(bound.item.ExtraBuffers().size(), 1u);
}

// StopWave stops the main buffer first, then the copies in list order.
TEST(WavePlayback, StopWaveStopsTheMainBufferAndEveryCopy) {
    BoundItem bound;
    bound.item.PlayWave(false);
    bound.item.PlayWave(false);
    bound.log->calls.clear();
    bound.item.StopWave();
    EXPECT_EQ(bound.log->calls, (Strings{"main Stop", "copy0 Stop", "copy1 Stop"}));
}

// Setting Looped to its current value does nothing, and a playing copy keeps playing. A real
// change stops the main buffer and every copy.
TEST(WavePlayback, ChangingLoopedStopsEverythingButTheSameValueDoesNothing) {
    BoundItem bound;
    bound.item.PlayWave(false);
    bound.log->calls.clear();
    bound.item.ChangeLooped(false);
    EXPECT_TRUE(bound.log->calls.empty());
    EXPECT_TRUE(bound.Copy(0).IsPlaying());
    bound.item.ChangeLooped(true);
    EXPECT_EQ(bound.log->calls, (Strings{"main Stop", "copy0 Stop"}));
    EXPECT_TRUE(bound.item.Looped());
}

// Only a change of value frees the copies. The main buffer survives, so the live count falls from
// 3 to 1.
TEST(WavePlayback, ChangingMaxPlayingCountFreesTheCopiesOfAnInitializedItem) {
    BoundItem bound;
    bound.item.PlayWave(false);
    bound.item.PlayWave(false);
    ASSERT_EQ(bound.log->live, 3);

    bound.item.ChangeMaxPlayingCount(-5);  // stored as 0, its current value: nothing happens
    EXPECT_EQ(bound.item.MaxPlayingCount(), 0);
    EXPECT_EQ(bound.log->live, 3);
    EXPECT_TRUE(bound.Copy(1).IsPlaying());

    bound.item.ChangeMaxPlayingCount(4);
    EXPECT_EQ(bound.item.MaxPlayingCount(), 4);
    EXPECT_TRUE(bound.item.ExtraBuffers().empty());
    EXPECT_EQ(bound.log->live, 1);
    EXPECT_NE(bound.item.MainBuffer(), nullptr);
}

// ReleaseBuffers frees every buffer, unbinds the device and clears Initialized; PlayWave then does
// nothing. The outer log pointer keeps the log alive, so the end can check that destroying the
// item leaves no live buffer.
TEST(WavePlayback, ReleasingOrDestroyingFreesEveryBuffer) {
    auto log = std::make_shared<SoundLog>();
    {
        BoundItem bound;
        log = bound.log;
        bound.item.PlayWave(false);
        bound.collection.ReleaseBuffers();
        EXPECT_EQ(log->live, 0);
        EXPECT_FALSE(bound.item.Initialized());
        EXPECT_EQ(bound.collection.BoundSoundDevice(), nullptr);
        bound.item.PlayWave(false);
        EXPECT_EQ(log->live, 0);

        bound.collection.BindSoundDevice(&bound.device);
        bound.collection.RestoreBuffers();
        bound.item.PlayWave(false);
        // Two live buffers: the main buffer from the restore and the copy the play made.
        EXPECT_EQ(log->live, 2);
    }
    EXPECT_EQ(log->live, 0);
}
