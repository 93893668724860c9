/*
 * Exercises the wave collection read from sound archives built by the fixtures. It covers a new
 * item's defaults and published property order, and how archive entries fill names, settings and
 * wave data. It also checks case-insensitive lookups by name, range-checked lookups by index and
 * how errors in wave data are wrapped. The last cases cover when a load makes sound buffers on a
 * bound device, and what CopyFrom copies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/Errors.h"
#include "assets/Stream.h"
#include "assets/WaveCollection.h"
#include "FakeSound.h"
#include "WaveFixtures.h"

using namespace velkaris::assets;
using namespace wave_fixtures;

namespace {

const Bytes kFormat = PcmFormat(1, 8000, 8);

// A RIFF wave with the shared format chunk and a data chunk built by Filled from the given sample
// count.
Bytes SampleWave(std::size_t samples, std::uint8_t first = 1) { return Riff({{"fmt ", kFormat}, {"data", Filled(samples, first)}}); }

// Serialises the items into one archive and reads it into the collection through a view over those
// bytes, which stay alive for the whole read because they are local to this call.
void Load(TWaveCollection& collection, const std::vector<ItemWriter>& items) {
    const Bytes archive = SoundArchive(items);
    TBytesViewStream stream(archive);
    collection.ReadFromStream(stream);
}

}  // namespace

TEST(WaveCollection, NewItemStartsEmptyAndPublishesItsPropertiesInOrder) {
    TWaveCollection collection;
    TWaveCollectionItem& item = collection.Add();
    EXPECT_EQ(item.Name(), "");
    EXPECT_FALSE(item.Looped());
    EXPECT_EQ(item.MaxPlayingCount(), 0);
    EXPECT_EQ(item.Wave().FormatSize(), 0);
    EXPECT_EQ(item.Wave().DataSize(), 0);
    EXPECT_EQ(item.Frequency(), 0);
    EXPECT_EQ(item.Pan(), 0);
    EXPECT_EQ(item.Volume(), 0);
    EXPECT_FALSE(item.Initialized());
    EXPECT_EQ(item.MainBuffer(), nullptr);
    EXPECT_TRUE(item.ExtraBuffers().empty());
    EXPECT_EQ(item.BucketIndex(), 0);

    std::vector<std::string> names;
    for (const PublishedProperty& p : item.PublishedProperties()) names.emplace_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Looped", "MaxPlayingCount", "Wave"}));
}

TEST(WaveCollection, ArchiveFillsNameSettingsAndWave) {
    TWaveCollection collection;
    // This item is not among the three afterwards, so a load replaces the collection's items.
    collection.Add().ChangeName("old");
    Load(collection, {
                         ItemWriter().Name("main").Looped(true).MaxPlayingCount(0).Wave(SampleWave(5)),
                         ItemWriter().Name("downbtn").Looped(false).MaxPlayingCountInt8(0xFF).Wave({}).Name("downbtn"),
                         ItemWriter().Name("win").MaxPlayingCount(3).Wave(SampleWave(3)).WaveNil(),
                     });
    ASSERT_EQ(collection.ItemCount(), 3);

    const TWaveCollectionItem& music = collection.FindByName("MAIN");
    EXPECT_EQ(music.CachedIndex(), 0);
    EXPECT_TRUE(music.Looped());
    EXPECT_EQ(ToBytes(music.Wave().FormatBytes()), kFormat);
    EXPECT_EQ(ToBytes(music.Wave().DataBytes()), Filled(5));

    // An empty WAVE value gives an empty wave and the entries after it are still read; -1 is
    // stored as 0.
    const TWaveCollectionItem& button = collection.ItemAt(1);
    EXPECT_EQ(button.Name(), "downbtn");
    EXPECT_EQ(button.MaxPlayingCount(), 0);
    EXPECT_EQ(button.Wave().DataSize(), 0);

    // No wave object empties the wave read before.
    const TWaveCollectionItem& win = collection.FindByName("win");
    EXPECT_EQ(win.MaxPlayingCount(), 3);
    EXPECT_EQ(win.Wave().DataSize(), 0);
    EXPECT_EQ(win.Wave().FormatSize(), 0);
}

TEST(WaveCollection, LookupsByNameAndIndex) {
    TWaveCollection collection;
    // Two names differ only in case; the lookup of "win" finds index 2, the one read last.
    Load(collection, {ItemWriter().Name("main"), ItemWriter().Name("win"), ItemWriter().Name("Win")});
    EXPECT_EQ(&collection.FindByName("MAIN"), &collection.ItemAt(0));
    EXPECT_EQ(&collection.FindByName("win"), &collection.ItemAt(2));

    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // Each case runs a lookup that should throw; both the message and the error kind are checked,
    // the kind chosen by whether the message starts with Wave.
    const Case failures[] = {
        {"unknown name", [&] { collection.FindByName("Xyz"); }, "Wave 'Xyz' not found"},
        {"index -1", [&] { collection.ItemAt(-1); }, "List index out of bounds (-1)"},
        {"index count", [&] { collection.ItemAt(3); }, "List index out of bounds (3)"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "expected an error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.KindName(), c.message.starts_with("Wave") ? "EWaveCollectionError" : "EListError");
        }
    }
}

TEST(WaveCollection, BadWaveDataIsWrappedWithTheItemAndTheListPaths) {
    struct Case {
        const char* name;
        Bytes wave;
        std::string innermost;
    };
    // A wrong RIFF tag is rejected as invalid wave data, while seven bytes and a data chunk
    // claiming 40 bytes with only 4 present run out of input and give the read error.
    const Case cases[] = {
        {"RIFX", Riff({{"fmt ", kFormat}}, "RIFX"), "Wave is invalid"},
        {"seven bytes", Bytes(7, 'R'), "Stream read error"},
        {"data chunk longer than the value", Riff({{"data", Filled(4), 40}}), "Stream read error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWaveCollection collection;
        try {
            // A good item comes first, and the bad item sets Looped before its Wave, so both can
            // be checked after the failure.
            Load(collection, {ItemWriter().Name("good").Wave(SampleWave(2)), ItemWriter().Name("bad").Looped(true).Wave(c.wave)});
            ADD_FAILURE() << "expected EReadError";
        } catch (const EReadError& e) {
            // The innermost message is wrapped by the item's property path, then by the
            // component's List.
            EXPECT_EQ(e.Message(),
                      "Error reading TWaveCollectionComponent.List: Error reading TWaveCollectionItem.Wave.WAVE: " + c.innermost);
        }
        // What was read before the failure stays, the failing item with it.
        ASSERT_EQ(collection.ItemCount(), 2);
        EXPECT_EQ(collection.ItemAt(0).Wave().DataSize(), 2);
        EXPECT_EQ(collection.FindByName("bad").CachedIndex(), 1);
        EXPECT_TRUE(collection.ItemAt(1).Looped());
    }
}

TEST(WaveCollection, ALoadMakesBuffersOnlyWhenItSucceedsOnAReadyDevice) {
    fake_sound::FakeDevice device;
    TWaveCollection collection;
    collection.BindSoundDevice(&device);
    // With the device not ready, a successful load leaves items uninitialized.
    device.Log().ready = false;
    Load(collection, {ItemWriter().Name("a").Wave(SampleWave(2))});
    EXPECT_FALSE(collection.ItemAt(0).Initialized());

    device.Log().ready = true;
    // The device is ready now, but the second item's 3-byte wave fails the load, so no item is
    // initialized and no buffer is left live.
    EXPECT_THROW(Load(collection, {ItemWriter().Name("a").Wave(SampleWave(2)), ItemWriter().Name("b").Wave(Bytes(3, 0))}), EReadError);
    EXPECT_FALSE(collection.ItemAt(0).Initialized());
    EXPECT_EQ(device.Log().live, 0);

    // An item with no Wave entry is initialized without a main buffer, so only item a's buffer is
    // live.
    Load(collection, {ItemWriter().Name("a").Wave(SampleWave(2)), ItemWriter().Name("silence")});
    EXPECT_TRUE(collection.ItemAt(0).Initialized());
    EXPECT_NE(collection.ItemAt(0).MainBuffer(), nullptr);
    EXPECT_TRUE(collection.ItemAt(1).Initialized());
    EXPECT_EQ(collection.ItemAt(1).MainBuffer(), nullptr);
    EXPECT_EQ(device.Log().live, 1);
}

TEST(WaveCollection, CopyFromTakesTheWholeItem) {
    TWaveCollection collection;
    Load(collection, {ItemWriter().Name("main").Looped(true).MaxPlayingCount(4).Wave(SampleWave(6))});
    TWaveCollectionItem& source = collection.ItemAt(0);
    // Frequency, pan and volume are set after the load, outside the archive, and the copy still
    // gets them.
    source.SetFrequency(11025);
    source.SetPan(10);
    source.SetVolume(-20);
    TWaveCollectionItem& copy = collection.Add();
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Name(), "main");
    EXPECT_TRUE(copy.Looped());
    EXPECT_EQ(copy.MaxPlayingCount(), 4);
    EXPECT_EQ(ToBytes(copy.Wave().DataBytes()), Filled(6));
    EXPECT_EQ(copy.Frequency(), 11025);
    EXPECT_EQ(copy.Pan(), 10);
    EXPECT_EQ(copy.Volume(), -20);
    // The copy was linked last, so the name now finds it.
    EXPECT_EQ(&collection.FindByName("main"), &copy);

    try {
        // Passing the item's TWave compiles but is refused at run time with EConvertError naming
        // both classes.
        copy.CopyFrom(source.Wave());
        FAIL() << "expected EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TWave to a TWaveCollectionItem");
    }
}
