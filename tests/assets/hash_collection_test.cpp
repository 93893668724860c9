// The name index, item positions and whole-collection loads of THashCollection.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ArchiveBuilder.h"
#include "assets/Errors.h"
#include "assets/HashCollection.h"
#include "assets/Stream.h"

namespace velkaris::assets {
namespace {

using test::ArchiveBuilder;
using test::Bytes;

// Records its name into a vector shared with the collection when it is destroyed, so tests can see
// which items were freed and in what order.
class TestHashItem final : public THashCollectionItem {
public:
    explicit TestHashItem(THashCollection& collection, std::vector<std::string>& destroyed)
        : THashCollectionItem(collection), destroyed_(destroyed) {}
    ~TestHashItem() override { destroyed_.push_back(Name()); }
    std::string_view ClassName() const override { return "TTestHashItem"; }

private:
    // Refers to the collection's destroyed field, so the collection must outlive its items.
    std::vector<std::string>& destroyed_;
};

class TestHashCollection final : public THashCollection {
public:
    // Runs in the derived destructor, before the destroyed member is torn down, so the item
    // destructors still push into a live vector.
    ~TestHashCollection() override { FreeAllItems(); }
    std::string_view ClassName() const override { return "TTestHashCollection"; }

    THashCollectionItem& AddNamed(const std::string& name) {
        // Add links the new unnamed item into bucket 0, and ChangeName then moves it to its name's
        // bucket.
        THashCollectionItem& item = Add();
        item.ChangeName(name);
        return item;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < ItemCount(); ++i) names.push_back(Item(i).Name());
        return names;
    }
    // Names along a bucket's chain from its head.
    std::vector<std::string> Chain(int bucket) const {
        // Follows NextInBucket from the head, so the names come newest link first.
        std::vector<std::string> names;
        for (const THashCollectionItem* item = BucketHead(bucket); item != nullptr; item = item->NextInBucket()) {
            names.push_back(item->Name());
        }
        return names;
    }

    std::vector<std::string> destroyed;
    // Returned by DeviceReady; loads call MakeDeviceResources only while this is true.
    bool ready = false;
    // Counts MakeDeviceResources calls, so tests can tell whether a load asked the device.
    int resourcesMade = 0;

protected:
    // Called by Add and by loads, so every item made shares the destroyed vector.
    std::unique_ptr<THashCollectionItem> CreateItem() override {
        return std::make_unique<TestHashItem>(*this, destroyed);
    }
    // Must match the class name the archives start with, and it appears in load error messages.
    std::string_view RootClassName() const override { return "TTestCollectionComponent"; }
    bool DeviceReady() const override { return ready; }
    void MakeDeviceResources() override { ++resourcesMade; }
};

// Every item sits in the chain of its name, at its own position, with mirrored links.
void ExpectIndexConsistent(const TestHashCollection& c) {
    // Each bucket's chain is walked from its head: every item must record that bucket, hash to it,
    // and point back to the item before it.
    int linked = 0;
    for (int b = 0; b < kNameIndexBuckets; ++b) {
        const THashCollectionItem* previous = nullptr;
        for (const THashCollectionItem* item = c.BucketHead(b); item != nullptr; item = item->NextInBucket()) {
            EXPECT_EQ(item->BucketIndex(), b);
            EXPECT_EQ(HashItemName(item->Name()), b);
            EXPECT_EQ(item->PrevInBucket(), previous);
            previous = item;
            ++linked;
        }
    }
    // The count of linked items matching ItemCount shows no item was left out of the chains.
    EXPECT_EQ(linked, c.ItemCount());
    // Cached positions must follow every insert, delete and move.
    for (int i = 0; i < c.ItemCount(); ++i) EXPECT_EQ(c.Item(i).CachedIndex(), i);
}

TEST(HashItemName, MatchesTheDocumentedBuckets) {
    // Pins HashItemName for fixed names; main, Main and MAIN share one bucket, and the empty name
    // lands in 0.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},      {"a", 16},     {"win", 16},         {"main", 22},         {"Main", 22},
        {"MAIN", 22}, {"downbtn", 72}, {"goobject", 74}, {std::string(16, 'x'), 240}, {std::string(17, 'a'), 210},
    };
    for (const auto& [name, bucket] : cases) EXPECT_EQ(HashItemName(name), bucket) << name;
}

TEST(HashItemName, FoldsOnlyAsciiLetters) {
    // 0xC4 and 0xE4 are one letter in two cases in the Western code page; they stay apart.
    EXPECT_NE(HashItemName("\xC4x"), HashItemName("\xE4x"));
    EXPECT_TRUE(SameItemName("Ball", "bALL"));
    EXPECT_FALSE(SameItemName("\xC4", "\xE4"));
    EXPECT_FALSE(SameItemName("ball", "balls"));
    // "[" and "{" differ by the same bit as letter cases, but are not letters and must not match.
    EXPECT_FALSE(SameItemName("[", "{"));
}

TEST(HashCollection, NewItemsAreAppendedIntoBucketZeroAtTheHead) {
    TestHashCollection c;
    THashCollectionItem& first = c.Add();
    THashCollectionItem& second = c.Add();
    EXPECT_EQ(first.CachedIndex(), 0);
    EXPECT_EQ(second.CachedIndex(), 1);
    // IDs are handed out one after another.
    EXPECT_EQ(second.ID(), first.ID() + 1);
    // The empty name hashes to bucket 0, and each new item is linked at the head.
    EXPECT_EQ(c.BucketHead(0), &second);
    EXPECT_EQ(second.NextInBucket(), &first);
    // The empty name finds the newest still unnamed item, and nothing once all are named.
    EXPECT_EQ(c.IndexOfName(""), 1);
    second.ChangeName("b");
    EXPECT_EQ(c.IndexOfName(""), 0);
    first.ChangeName("a");
    EXPECT_EQ(c.IndexOfName(""), -1);
    ExpectIndexConsistent(c);
}

TEST(HashCollection, FindsNamesWithoutRegardToCaseNewestLinkFirst) {
    TestHashCollection c;
    c.AddNamed("main");
    c.AddNamed("win");
    c.AddNamed("Win");
    EXPECT_EQ(c.IndexOfName("MAIN"), 0);
    // Both spellings live in one chain; the later item sits nearer the head, so its position 2 is
    // found.
    EXPECT_EQ(c.IndexOfName("win"), 2);
    EXPECT_EQ(c.IndexOfName("Xyz"), -1);
    EXPECT_EQ(c.FindItem("Xyz"), nullptr);
    EXPECT_EQ(c.FindItem("wIN"), &c.Item(2));
    // "a" and "win" share bucket 16; the chain is newest first.
    c.AddNamed("a");
    // Three names in bucket 16, newest link first.
    EXPECT_EQ(c.Chain(16), (std::vector<std::string>{"a", "Win", "win"}));
    ExpectIndexConsistent(c);
}

TEST(HashCollection, RenamingRelinksAtTheHeadUnlessTheNameIsUnchanged) {
    TestHashCollection c;
    THashCollectionItem& ball = c.AddNamed("Ball");
    c.AddNamed("bAll");
    const int bucket = HashItemName("ball");
    EXPECT_EQ(c.Chain(bucket), (std::vector<std::string>{"bAll", "Ball"}));
    // An unchanged name leaves the links alone.
    ball.ChangeName("Ball");  // same text: stays where it is
    EXPECT_EQ(c.Chain(bucket), (std::vector<std::string>{"bAll", "Ball"}));
    // A case-only change still relinks at the head, so IndexOfName now finds this item first.
    ball.ChangeName("ball");  // only the case differs: moves to the head
    EXPECT_EQ(c.Chain(bucket), (std::vector<std::string>{"ball", "bAll"}));
    EXPECT_EQ(c.IndexOfName("BALL"), 0);
    ball.ChangeName("other");
    EXPECT_EQ(c.Chain(bucket), (std::vector<std::string>{"bAll"}));
    ExpectIndexConsistent(c);
}

TEST(HashCollection, DeletingFromTheMiddleKeepsPositionsRight) {
    TestHashCollection c;
    for (const char* name : {"one", "two", "three", "four"}) c.AddNamed(name);
    // Deleting position 1 frees exactly that item and shifts the later ones down one.
    c.Delete(1);
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"one", "three", "four"}));
    EXPECT_EQ(c.Item(1).CachedIndex(), 1);
    EXPECT_EQ(c.Item(2).CachedIndex(), 2);
    EXPECT_EQ(c.FindItem("four"), &c.Item(2));
    EXPECT_EQ(c.IndexOfName("two"), -1);
    EXPECT_EQ(c.destroyed, (std::vector<std::string>{"two"}));
    ExpectIndexConsistent(c);
}

TEST(HashCollection, FreeAllItemsDestroysTheLastFirstAndEmptiesTheBuckets) {
    TestHashCollection c;
    for (const char* name : {"a", "b", "c"}) c.AddNamed(name);
    c.FreeAllItems();
    // Items are freed from the last position to the first.
    EXPECT_EQ(c.destroyed, (std::vector<std::string>{"c", "b", "a"}));
    for (int b = 0; b < kNameIndexBuckets; ++b) EXPECT_EQ(c.BucketHead(b), nullptr);
}

TEST(HashCollection, MoveToIndexShiftsTheItemsBetween) {
    TestHashCollection c;
    for (const char* name : {"a", "b", "c", "d"}) c.AddNamed(name);
    // Moving position 0 to 2 shifts b and c down by one; d stays where it is.
    c.Item(0).MoveToIndex(2);
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"b", "c", "a", "d"}));
    // The reverse case: d moves to the front and the rest shift up.
    c.Item(3).MoveToIndex(0);
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(c.IndexOfName("a"), 3);
    ExpectIndexConsistent(c);
}

TEST(HashCollection, BadPositionsRaiseListIndexOutOfBounds) {
    TestHashCollection c;
    for (const char* name : {"a", "b", "c", "d", "e"}) c.AddNamed(name);
    const auto message = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const EListError& e) {
            return e.what();
        }
        return "no error";
    };
    // Each message carries the rejected index.
    EXPECT_EQ(message([&] { c.Item(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(message([&] { c.Item(5); }), "List index out of bounds (5)");
    EXPECT_EQ(message([&] { c.Delete(5); }), "List index out of bounds (5)");
    EXPECT_EQ(message([&] { c.Item(1).MoveToIndex(5); }), "List index out of bounds (5)");
    EXPECT_EQ(message([&] { c.Item(1).MoveToIndex(-1); }), "List index out of bounds (-1)");
    // None of the failed calls changed the order.
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST(HashCollection, CopyFromTakesTheNameOfHashItemsOnly) {
    TestHashCollection c;
    THashCollectionItem& target = c.AddNamed("target");
    const THashCollectionItem& source = c.AddNamed("Source");
    // Copying the name also relinks target at the head of the new name's chain.
    target.CopyFrom(source);
    EXPECT_EQ(target.Name(), "Source");
    EXPECT_EQ(c.Chain(HashItemName("source")).front(), "Source");
    try {
        // A source that is not a hash item raises, and the message uses both ClassName results.
        target.CopyFrom(c);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TTestHashCollection to a TTestHashItem");
    }
}

TEST(HashCollection, DisplayTextIsTheNameOrTheClassName) {
    TestHashCollection c;
    THashCollectionItem& item = c.Add();
    // An unnamed item shows its class name.
    EXPECT_EQ(item.DisplayText(), "TTestHashItem");
    item.ChangeName("ball");
    EXPECT_EQ(item.DisplayText(), "ball");
}

// Builds an archive whose root class matches RootClassName, with a List collection of two items
// that each set only Name.
Bytes TwoItemArchive(std::string_view first, std::string_view second) {
    return ArchiveBuilder()
        .Begin("TTestCollectionComponent")
        .Path("List")
        .Collection()
        .Item().Path("Name").String(first).End()
        .Item().Path("Name").String(second).End()
        .End()
        .Finish()
        .Data();
}

TEST(HashCollectionLoad, ReplacesAllItemsAndAsksTheDeviceOnlyWhenReady) {
    TestHashCollection c;
    c.AddNamed("old");
    TMemoryStream stream(TwoItemArchive("win", "Win"));
    // Loading drops the existing item and creates one item per archive entry, in order.
    c.ReadFromStream(stream);
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"win", "Win"}));
    EXPECT_EQ(c.IndexOfName("win"), 1) << "the last of equal names wins";
    EXPECT_EQ(c.resourcesMade, 0);

    c.ready = true;
    // Rewinds so the same archive is read a second time.
    stream.SetPosition(0);
    c.ReadFromStream(stream);
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"win", "Win"}));
    // Only the load done while ready made resources.
    EXPECT_EQ(c.resourcesMade, 1);
    ExpectIndexConsistent(c);
}

TEST(HashCollectionLoad, AFailedLoadKeepsWhatWasReadAndMakesNoResources) {
    TestHashCollection c;
    c.ready = true;
    c.AddNamed("old");
    // The second item names a property that does not exist, so the load fails partway through that
    // item.
    const Bytes bytes = ArchiveBuilder()
                            .Begin("TTestCollectionComponent")
                            .Path("List")
                            .Collection()
                            .Item().Path("Name").String("first").End()
                            .Item().Path("Name").String("second").Path("Looped").True().End()
                            .End()
                            .Finish()
                            .Data();
    TMemoryStream stream(bytes);
    try {
        c.ReadFromStream(stream);
        FAIL();
    } catch (const EReadError& e) {
        // The error nests the collection property path around the item property path.
        EXPECT_STREQ(e.what(),
                     "Error reading TTestCollectionComponent.List: "
                     "Error reading TTestHashItem.Looped: Property Looped does not exist");
    }
    // Items read before the failure remain, including the one whose later property failed, and no
    // resources were made despite ready.
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(c.resourcesMade, 0);
    ExpectIndexConsistent(c);
}

TEST(HashCollectionLoad, AListGivenNilFailsBeforeAnyLaterEntry) {
    TestHashCollection c;
    // List is given nil instead of a collection.
    const Bytes bytes = ArchiveBuilder().Begin("TTestCollectionComponent").Path("List").Nil().Finish().Data();
    TMemoryStream stream(bytes);
    EXPECT_THROW(c.ReadFromStream(stream), EReadError);
}

TEST(HashCollectionLoad, ReadFromFileOpensTheFileBeforeDroppingItems) {
    TestHashCollection c;
    c.AddNamed("kept");
    const std::string missing = "/nonexistent/dir/main.dxw";
    try {
        c.ReadFromFile(missing);
        FAIL();
    } catch (const EFOpenError& e) {
        // The file is opened first, so a missing file leaves the existing items untouched.
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
    }
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"kept"}));

    const auto path = std::filesystem::temp_directory_path() / "velkaris_hash_collection_test.dxw";
    {
        const Bytes bytes = TwoItemArchive("a", "b");
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    c.ReadFromFile(path.string());
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"a", "b"}));
    // A second read of the same file replaces the items rather than adding to them.
    c.ReadFromFile(path.string());
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"a", "b"}));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace velkaris::assets
