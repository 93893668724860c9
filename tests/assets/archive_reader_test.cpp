// The container reader against a small family of test classes that use every property kind.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ArchiveBuilder.h"
#include "assets/ComponentReader.h"
#include "assets/Errors.h"
#include "assets/Stream.h"

namespace velkaris::assets {
namespace {

using test::ArchiveBuilder;
using test::Bytes;

// A class with one integer property. Its table is a function-local static made by an immediately
// invoked lambda, so the span it returns stays valid after the call.
class TestSub final : public TPersistent {
public:
    std::string_view ClassName() const override { return "TTestSub"; }
    std::span<const PublishedProperty> PublishedProperties() const override {
        static const PublishedProperty table[] = {[] {
            PublishedProperty p;
            p.name = "Value";
            p.setInteger = [](TPersistent& self, std::int32_t v) { static_cast<TestSub&>(self).value = v; };
            return p;
        }()};
        return table;
    }
    int value = 0;
};

// This is the item class the collection appends. "Name" is its only property, so any other path
// inside an item fails, which the nested-error test depends on.
class TestItem final : public TPersistent {
public:
    std::string_view ClassName() const override { return "TTestItem"; }
    std::span<const PublishedProperty> PublishedProperties() const override {
        static const PublishedProperty table[] = {[] {
            PublishedProperty p;
            p.name = "Name";
            p.kind = PropertyKind::String;
            p.setString = [](TPersistent& self, const std::string& v) { static_cast<TestItem&>(self).name = v; };
            return p;
        }()};
        return table;
    }
    std::string name;
};

// Update calls nest. changes goes up only when EndUpdate brings updateCount back to zero, so a
// reader that brackets item reading once, with balanced calls, leaves changes 1 and updateCount 0.
class TestCollection final : public TCollectionBase {
public:
    std::string_view ClassName() const override { return "TTestCollection"; }
    // Each item sits behind its own unique_ptr, so the returned reference stays valid when the
    // vector grows.
    TPersistent& AppendNewItem() override { return *items.emplace_back(std::make_unique<TestItem>()); }
    void FreeAllItems() override { items.clear(); }
    int ItemCount() const override { return static_cast<int>(items.size()); }
    void BeginUpdate() override { ++updateCount; }
    void EndUpdate() override {
        if (--updateCount == 0) ++changes;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item->name);
        return names;
    }
    std::vector<std::unique_ptr<TestItem>> items;
    int updateCount = 0;
    int changes = 0;
};

// Each optional stays empty unless its setter ran, which lets tests tell "not set" apart from a
// stored zero or false.
class TestRoot final : public TComponent {
public:
    std::string_view ClassName() const override { return "TTestRoot"; }
    std::span<const PublishedProperty> PublishedProperties() const override {
        static const std::vector<PublishedProperty> table = MakeTable();
        return table;
    }
    // The defined "Blob" property copies the value's bytes and records where its stream stood
    // afterwards. With blobReadsPastEnd set, it then asks for one more byte, which must fail.
    void DefineStreamedProperties(TFiler& filer) override {
        filer.DefineBinaryProperty(
            "Blob",
            [this](TStream& s) {
                // s.Size() is the length of this value alone: for a 3-byte Binary, 3 bytes are
                // read and blobPosition ends at 3.
                blob.assign(static_cast<std::size_t>(s.Size()), 0);
                s.ReadBuffer(blob.data(), blob.size());
                blobPosition = s.Position();
                if (blobReadsPastEnd) s.ReadU8();
            },
            true);
    }
    // Tests use this flag to check that Loaded runs after a successful read and not after one that
    // failed.
    void Loaded() override { loaded = true; }

    std::optional<std::int32_t> count;
    std::optional<std::int32_t> colour;
    std::optional<bool> flag;
    std::optional<std::string> text;
    TestSub sub;
    // Set by the nil setter. Afterwards getObject returns null, so paths through "Sub" no longer
    // lead anywhere.
    bool subIsNil = false;
    TestCollection items;
    Bytes blob;
    std::int64_t blobPosition = -1;
    bool blobReadsPastEnd = false;
    bool loaded = false;

private:
    static TestRoot& Self(TPersistent& p) { return static_cast<TestRoot&>(p); }
    // Seven entries with fixed indices. Only Colour has integerFromIdent, which maps "clRed" alone
    // to 0xFF, so identifiers for Count fail. "Fixed" has a name and nothing else, so it is
    // treated as read-only.
    static std::vector<PublishedProperty> MakeTable() {
        std::vector<PublishedProperty> t(7);
        t[0].name = "Count";
        t[0].setInteger = [](TPersistent& s, std::int32_t v) { Self(s).count = v; };
        t[1].name = "Colour";
        t[1].setInteger = [](TPersistent& s, std::int32_t v) { Self(s).colour = v; };
        t[1].integerFromIdent = [](std::string_view id) -> std::optional<std::int32_t> {
            if (id == "clRed") return 0xFF;
            return std::nullopt;
        };
        t[2].name = "Flag";
        t[2].kind = PropertyKind::Boolean;
        t[2].setBoolean = [](TPersistent& s, bool v) { Self(s).flag = v; };
        t[3].name = "Text";
        t[3].kind = PropertyKind::String;
        t[3].setString = [](TPersistent& s, const std::string& v) { Self(s).text = v; };
        t[4].name = "Sub";
        t[4].kind = PropertyKind::Object;
        t[4].getObject = [](TPersistent& s) -> TPersistent* { return Self(s).subIsNil ? nullptr : &Self(s).sub; };
        t[4].setObjectNil = [](TPersistent& s) { Self(s).subIsNil = true; };
        t[5].name = "Items";
        t[5].kind = PropertyKind::Object;
        t[5].getObject = [](TPersistent& s) -> TPersistent* { return &Self(s).items; };
        t[6].name = "Fixed";  // no setter: read-only
        return t;
    }
};

// Default header plus an unnamed TTestRoot. Tests append entries to it and then either call Finish
// or leave the stream cut short.
ArchiveBuilder Archive() { return ArchiveBuilder().Begin("TTestRoot"); }

void Read(const Bytes& bytes, TestRoot& root) {
    TMemoryStream stream(bytes);
    ReadComponentWithHeader(stream, root);
}

// Runs the read and returns the error's kind and message ("" when it succeeds).
std::pair<std::string, std::string> ReadError(const Bytes& bytes, TestRoot& root) {
    // Only assets Exception is caught. Any other exception escapes and fails the test, and success
    // returns an empty pair that matches no Failure.
    try {
        Read(bytes, root);
    } catch (const Exception& e) {
        return {std::string(e.KindName()), e.Message()};
    }
    return {};
}

std::pair<std::string, std::string> ReadError(const Bytes& bytes) {
    TestRoot root;
    return ReadError(bytes, root);
}

std::pair<std::string, std::string> Failure(std::string kind, std::string message) {
    return {std::move(kind), std::move(message)};
}

// The message a failing entry is wrapped in. It names the root class because Archive() gives the
// root no name, followed by the full path.
std::pair<std::string, std::string> Wrapped(std::string path, std::string message) {
    return Failure("EReadError", "Error reading TTestRoot." + path + ": " + message);
}

TEST(ArchiveHeader, RejectsAnythingButTheComponentResourceMarker) {
    // Each case lacks the 0xFF marker, ends before the 16-bit type is whole, or has a type other
    // than 10. For example, the bytes 10, 1 read low byte first as 0x010A = 266. Every case gives
    // EInvalidImage, not EReadError.
    const std::vector<Bytes> bad = {
        {},
        {0xFF},
        {0xFF, 11},
        {0xFF, 10},
        {0xFE, 10, 0, 0, 0, 0, 0, 0, 0, 0, 'T', 'P', 'F', '0'},
        {0xFF, 11, 0, 0, 0, 0, 0, 0, 0, 0, 'T', 'P', 'F', '0'},
        {0xFF, 10, 1, 0, 0, 0, 0, 0, 0, 0, 'T', 'P', 'F', '0'},
    };
    for (const Bytes& bytes : bad) {
        EXPECT_EQ(ReadError(bytes), Failure("EInvalidImage", "Invalid stream format")) << bytes.size();
    }
}

TEST(ArchiveHeader, AShortHeaderWithTheMarkerFailsAtTheSignature) {
    // Here the marker and type 10 (bytes 10, 0) are complete, so the input ends in the part that
    // follows. That is reported as a read error, not as an invalid format.
    EXPECT_EQ(ReadError(Bytes{0xFF, 10, 0}), Failure("EReadError", "Stream read error"));
}

TEST(ArchiveHeader, SkipsNamesUpToSeventySixCharactersWhateverFlagsAndSizeHold) {
    // Names from empty up to 76 characters, with flags and size all ones: the header's contents
    // are skipped without being checked.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{27}, std::size_t{76}}) {
        const Bytes bytes = ArchiveBuilder()
                                .Header(std::string(length, 'N'), 0xFFFF, 0xFFFFFFFF)
                                .Root("TTestRoot")
                                .Path("Count").Int8(7)
                                .Finish()
                                .Data();
        TestRoot root;
        Read(bytes, root);
        EXPECT_EQ(root.count, 7) << length;
        EXPECT_TRUE(root.loaded);
    }
}

TEST(ArchiveHeader, NeedsTheComponentSignature) {
    const Bytes wrong = ArchiveBuilder().Header().Raw("TPF1").Short("TTestRoot").Short("").Finish().Data();
    // A wrong signature reports "Invalid stream format" with kind EReadError, unlike the header's
    // EInvalidImage. A signature that is cut off is a plain read error.
    EXPECT_EQ(ReadError(wrong), Failure("EReadError", "Invalid stream format"));
    const Bytes cut = ArchiveBuilder().Header().Raw("TP").Data();
    EXPECT_EQ(ReadError(cut), Failure("EReadError", "Stream read error"));
}

TEST(ArchiveHeader, ReadsThePrefixAndGivesTheRootItsName) {
    // The byte and tagged Int16 before the class name are consumed, and the class name is not
    // checked against TTestRoot. Only the root name is taken over.
    const Bytes bytes = ArchiveBuilder()
                            .Header()
                            .Signature()
                            .U8(0xF2)
                            .Int16(300)
                            .Short("TAnyClass")
                            .Short("RootName")
                            .Path("Count").Int8(1)
                            .Finish()
                            .Data();
    TestRoot root;
    Read(bytes, root);
    EXPECT_EQ(root.Name(), "RootName");
    EXPECT_EQ(root.count, 1);
}

TEST(ArchiveReader, LeavesTheStreamJustAfterTheLastByteConsumed) {
    Bytes bytes = Archive().Path("Count").Int8(1).Finish().Data();
    const auto end = static_cast<std::int64_t>(bytes.size());
    // 5000 trailing bytes follow the archive; the reader must stop at the last End without reading
    // into them.
    bytes.resize(bytes.size() + 5000, 0xAB);
    TMemoryStream stream(bytes);
    TestRoot root;
    ReadComponentWithHeader(stream, root);
    EXPECT_EQ(stream.Position(), end);
}

TEST(ArchiveValues, IntegersAreSignExtended) {
    struct Case {
        ArchiveBuilder value;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {ArchiveBuilder().Int8(-1), -1},
        {ArchiveBuilder().Int8(127), 127},
        {ArchiveBuilder().Int16(-32768), -32768},
        {ArchiveBuilder().Int32(-2147483647 - 1), -2147483647 - 1},
        {ArchiveBuilder().Int32(0x7FFFFFFF), 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        TestRoot root;
        // Each case's value bytes come from a separate builder and are spliced in after the path
        // with Raw.
        Read(Archive().Path("Count").Raw(c.value.Data()).Finish().Data(), root);
        EXPECT_EQ(root.count, c.expected);
    }
}

TEST(ArchiveValues, StringTagsAllGiveSingleByteText) {
    struct Case {
        ArchiveBuilder value;
        std::string expected;
    };
    // Every string form ends as single-byte text. é becomes 0xE9 and € becomes 0x80, while a
    // character outside the code page becomes '?', for UTF-8 and UTF-16 input alike.
    const std::vector<Case> cases = {
        {ArchiveBuilder().String("short"), "short"},
        {ArchiveBuilder().LongString(std::string(300, 'x')), std::string(300, 'x')},
        {ArchiveBuilder().Utf8String("caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"), "caf\xE9 \x80 ?"},
        {ArchiveBuilder().WideString(u"caf\u00E9 \u20AC \u4E2D"), "caf\xE9 \x80 ?"},
        {ArchiveBuilder().LongString(""), ""},
    };
    for (const Case& c : cases) {
        TestRoot root;
        Read(Archive().Path("Text").Raw(c.value.Data()).Finish().Data(), root);
        EXPECT_EQ(root.text, c.expected);
    }
}

TEST(ArchiveValues, BooleansTakeTheirTagsAndIdentifiersInAnyCase) {
    struct Case {
        ArchiveBuilder value;
        bool expected;
    };
    // The True and False tags work, and so do identifiers matched without regard to case.
    const std::vector<Case> cases = {
        {ArchiveBuilder().True(), true},
        {ArchiveBuilder().False(), false},
        {ArchiveBuilder().Ident("TRUE"), true},
        {ArchiveBuilder().Ident("false"), false},
    };
    for (const Case& c : cases) {
        TestRoot root;
        Read(Archive().Path("Flag").Raw(c.value.Data()).Finish().Data(), root);
        EXPECT_EQ(root.flag, c.expected);
    }
}

TEST(ArchiveValues, IdentifiersNeedATableOfNames) {
    TestRoot root;
    Read(Archive().Path("Colour").Ident("clRed").Finish().Data(), root);
    EXPECT_EQ(root.colour, 0xFF);
    // "clPink" is missing from Colour's table, and Count has no table at all, so both report an
    // invalid value under their own path.
    EXPECT_EQ(ReadError(Archive().Path("Colour").Ident("clPink").Finish().Data()),
              Wrapped("Colour", "Invalid property value"));
    EXPECT_EQ(ReadError(Archive().Path("Count").Ident("clRed").Finish().Data()),
              Wrapped("Count", "Invalid property value"));
}

TEST(ArchiveValues, TagsAPropertyKindDoesNotTakeAreInvalid) {
    struct Case {
        std::string path;
        ArchiveBuilder value;
    };
    const std::vector<Case> cases = {
        {"Flag", ArchiveBuilder().Int8(1)},
        {"Flag", ArchiveBuilder().Ident("yes")},
        {"Flag", ArchiveBuilder().Nil()},
        {"Count", ArchiveBuilder().True()},
        {"Count", ArchiveBuilder().String("1")},
        {"Text", ArchiveBuilder().Int8(1)},
        {"Text", ArchiveBuilder().Ident("abc")},
        {"Sub", ArchiveBuilder().Ident("Other")},
        {"Sub", ArchiveBuilder().Collection().End()},
        {"Items", ArchiveBuilder().Nil()},
        {"Items", ArchiveBuilder().Ident("Other")},
        {"Blob", ArchiveBuilder().String("bytes")},
        {"Count", ArchiveBuilder().End()},
        {"Count", ArchiveBuilder().ListBegin()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadError(Archive().Path(c.path).Raw(c.value.Data()).Finish().Data()),
                  Wrapped(c.path, "Invalid property value"))
            << c.path;
    }
    // Kinds no class of the archives has, and bytes that are no tag at all.
    for (std::uint8_t tag : {5, 11, 15, 16, 17, 19, 21, 255}) {
        for (const char* path : {"Count", "Flag", "Text", "Sub", "Items", "Blob"}) {
            EXPECT_EQ(ReadError(Archive().Path(path).U8(tag).Raw(Bytes(16, 0)).Data()),
                      Wrapped(path, "Invalid property value"))
                << path << " " << int(tag);
        }
    }
}

TEST(ArchiveValues, NilEmptiesAnObjectPropertyThatTakesIt) {
    TestRoot root;
    Read(Archive().Path("Sub").Nil().Finish().Data(), root);
    EXPECT_TRUE(root.subIsNil);
    // The nil object can no longer be reached by a path.
    EXPECT_EQ(ReadError(Archive().Path("Sub").Nil().Path("Sub.Value").Int8(1).Finish().Data()),
              Wrapped("Sub.Value", "Invalid property path"));
}

TEST(ArchivePaths, WalkObjectPropertiesWithoutRegardToCase) {
    TestRoot root;
    // Both the object segment and the property name match whatever their case.
    Read(Archive().Path("sub.VALUE").Int8(9).Path("COUNT").Int8(2).Finish().Data(), root);
    EXPECT_EQ(root.sub.value, 9);
    EXPECT_EQ(root.count, 2);
}

TEST(ArchivePaths, ReportTheSegmentThatFails) {
    // The message names the first segment that fails. "Count.Value" and "Sub.Value.X" fail because
    // Count and Value are not objects, so no further segment can be looked up in them.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Missing", "Property Missing does not exist"},
        {"Nope.Value", "Property Nope does not exist"},
        {"Sub.Nope", "Property Nope does not exist"},
        {"Count.Value", "Invalid property path"},
        {"Sub.Value.X", "Invalid property path"},
        {"Fixed", "Property is read-only"},
    };
    for (const auto& [path, message] : cases) {
        EXPECT_EQ(ReadError(Archive().Path(path).Int8(1).Finish().Data()), Wrapped(path, message)) << path;
    }
}

TEST(ArchiveValues, MessagesFromTheFileAreNeverFormatStrings) {
    // The path is repeated in the message character for character; the % directives are not
    // expanded.
    EXPECT_EQ(ReadError(Archive().Path("%s%d%n").Int8(1).Finish().Data()),
              Wrapped("%s%d%n", "Property %s%d%n does not exist"));
}

TEST(ArchiveDefinedProperties, ReaderSeesExactlyTheValueBytes) {
    TestRoot root;
    // The blob reader sees only the three value bytes, and the next entry, Count, is still read
    // from the right place.
    Read(Archive().Path("Blob").Binary({1, 2, 3}).Path("Count").Int8(4).Finish().Data(), root);
    EXPECT_EQ(root.blob, (Bytes{1, 2, 3}));
    EXPECT_EQ(root.blobPosition, 3);
    EXPECT_EQ(root.count, 4);

    TestRoot pastEnd;
    pastEnd.blobReadsPastEnd = true;
    // Reading past the value's end fails wrapped under "Blob", and the bytes already copied stay
    // in blob.
    EXPECT_EQ(ReadError(Archive().Path("Blob").Binary({1, 2, 3}).Path("Count").Int8(4).Finish().Data(), pastEnd),
              Wrapped("Blob", "Stream read error"));
    EXPECT_EQ(pastEnd.blob, (Bytes{1, 2, 3})) << "what was read before the failure stays";
}

TEST(ArchiveDefinedProperties, AValueLargerThanTheReadBufferArrivesWholeAndInPlace) {
    // Starts inside one buffer fill, runs past several, and is followed by an entry that must be
    // read from just after it.
    const Bytes big = test::CountingBytes(3 * 4096 + 17);
    // The 4000-byte string moves the blob's start into the middle of a 4096-byte fill, and the
    // blob is three buffers plus 17 bytes long.
    Bytes bytes = Archive()
                      .Path("Text").LongString(std::string(4000, 't'))
                      .Path("Blob").Binary(big)
                      .Path("Count").Int8(4)
                      .Finish()
                      .Data();
    const auto end = static_cast<std::int64_t>(bytes.size());
    bytes.resize(bytes.size() + 100, 0xAB);
    TMemoryStream stream(bytes);
    TestRoot root;
    ReadComponentWithHeader(stream, root);
    EXPECT_EQ(root.blob, big);
    EXPECT_EQ(root.count, 4);
    EXPECT_EQ(stream.Position(), end);
}

TEST(ArchiveLengths, ALengthTheFileCannotHoldFailsBeforeAllocating) {
    struct Case {
        std::string path;
        ValueTag tag;
        std::uint32_t length;
    };
    const std::vector<Case> cases = {
        {"Blob", ValueTag::Binary, 0xFFFFFFFF},
        {"Blob", ValueTag::Binary, 0x80000000},
        {"Blob", ValueTag::Binary, 4},
        {"Text", ValueTag::LongString, 0xFFFFFFFF},
        {"Text", ValueTag::Utf8String, 0x80000000},
        // 2 * 0x80000000 wraps to 0 in 32 bits; 2 * 2 = 4 is one byte more than is left.
        {"Text", ValueTag::WideString, 0x80000000},
        {"Text", ValueTag::WideString, 2},
    };
    for (const Case& c : cases) {
        // Only "abc" follows the length, and no Finish is added, so 3 bytes remain. Any length
        // above 3, including ones that would need a huge allocation, must fail as a read error.
        const Bytes bytes = Archive().Path(c.path).Tag(c.tag).U32(c.length).Raw("abc").Data();
        EXPECT_EQ(ReadError(bytes), Wrapped(c.path, "Stream read error")) << c.path << " " << c.length;
    }
}

TEST(ArchiveLengths, AFileThatEndsInsideAnEntryFailsWithReadError) {
    const Bytes full = Archive().Path("Text").LongString("hello").Path("Count").Int32(5).Finish().Data();
    const std::size_t afterHeader = ArchiveBuilder().Begin("TTestRoot").Data().size();
    // Every prefix from the first entry's path up to one byte short of the whole is tried. The
    // message may be wrapped, so it is only searched for "Stream read error".
    for (std::size_t cut = afterHeader; cut < full.size(); ++cut) {
        const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        const auto [kind, message] = ReadError(prefix);
        EXPECT_EQ(kind, "EReadError") << cut;
        EXPECT_NE(message.find("Stream read error"), std::string::npos) << cut << ": " << message;
    }
}

TEST(ArchiveCollections, ReadItemsWithAndWithoutOrderValues) {
    TestRoot root;
    root.items.AppendNewItem();  // replaced by the stored items
    // The Int8, Int16 and Int32 values before ListBegin are order values that are read and
    // skipped. The third item has no entries and keeps an empty name, and the item added
    // beforehand is dropped.
    Read(Archive()
             .Path("Items")
             .Collection()
             .Item().Path("Name").String("a").End()
             .Int8(5).Item().Path("Name").String("b").End()
             .Int16(6).Item().End()
             .Int32(7).Item().Path("Name").String("d").End()
             .End()
             .Finish()
             .Data(),
         root);
    EXPECT_EQ(root.items.Names(), (std::vector<std::string>{"a", "b", "", "d"}));
    EXPECT_EQ(root.items.changes, 1);
    EXPECT_EQ(root.items.updateCount, 0);
}

TEST(ArchiveCollections, AnEmptyCollectionLeavesTheItems) {
    TestRoot root;
    static_cast<TestItem&>(root.items.AppendNewItem()).name = "kept";
    // A collection with no items leaves the existing items in place instead of clearing them.
    Read(Archive().Path("Items").Collection().End().Finish().Data(), root);
    EXPECT_EQ(root.items.Names(), (std::vector<std::string>{"kept"}));
}

TEST(ArchiveCollections, ErrorsInsideItemsAreWrappedPerLevelAndKeepWhatWasRead) {
    TestRoot root;
    const auto error = ReadError(Archive()
                                     .Path("Items")
                                     .Collection()
                                     .Item().Path("Name").String("first").End()
                                     .Item().Path("Name").String("second").Path("PatternWidth").Int8(1).End()
                                     .End()
                                     .Finish()
                                     .Data(),
                                 root);
    // The item's own wrapped message is nested inside the outer one. Both appended items remain,
    // and the update bracket is closed even though the read fails.
    EXPECT_EQ(error, Wrapped("Items", "Error reading TTestItem.PatternWidth: Property PatternWidth does not exist"));
    EXPECT_EQ(root.items.Names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(root.items.changes, 1) << "held-back notifications are given once, also on failure";
    EXPECT_EQ(root.items.updateCount, 0);
}

TEST(ArchiveCollections, ItemsMustOpenWithListBegin) {
    TestRoot root;
    // Int8(1) stands where ListBegin is expected.
    EXPECT_EQ(ReadError(Archive().Path("Items").Collection().Int8(1).Int8(2).End().Finish().Data(), root),
              Wrapped("Items", "Invalid property value"));
    EXPECT_EQ(root.items.ItemCount(), 1) << "the item was appended before its list was checked";
}

TEST(ArchiveReader, ANamedRootGivesItsNameToWrappedErrors) {
    // A named root puts its name, not its class name, at the start of wrapped messages.
    const Bytes bytes = ArchiveBuilder().Header().Root("TTestRoot", "Main").Path("Missing").Int8(1).Finish().Data();
    EXPECT_EQ(ReadError(bytes).second, "Error reading Main.Missing: Property Missing does not exist");
}

TEST(ArchiveReader, ChildObjectsCannotBeMade) {
    // The first End closes the root's properties. A child entry (class TChild, name "c", with its
    // two Ends) follows, and then the root's closing End. The reader cannot create the child, so
    // Loaded is never called.
    const Bytes bytes = Archive().End().Short("TChild").Short("c").End().End().End().Data();
    TestRoot root;
    EXPECT_EQ(ReadError(bytes, root), Failure("EReadError", "Class TChild not found"));
    EXPECT_FALSE(root.loaded);
}

}  // namespace
}  // namespace velkaris::assets
