/*
 * Reads an archive into a root object supplied by the caller. ReadComponentWithHeader skips the
 * resource header and passes the stream to ComponentStreamReader, which checks the signature and
 * reads tagged property entries through one ArchiveInput. In each entry's path, dotted segments
 * walk through object properties. The last segment is matched first against published properties,
 * then against binary properties defined through a TFiler. Values are decoded by tag and passed to
 * setters, and collections are rebuilt item by item. A failing entry is rewrapped with its owner
 * and path, and child components are rejected.
 */
#include "assets/ComponentReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AnsiText.h"
#include "assets/ArchiveInput.h"
#include "assets/Errors.h"
#include "assets/ItemName.h"
#include "assets/ValueTag.h"
#include "board/ByteImage.h"

namespace velkaris::assets {

namespace {

// At most one byte less than this is read up front to find the end of the header's name, so the
// last byte stays zero.
constexpr std::size_t kHeaderWorkArea = 80;
constexpr std::size_t kHeaderFixedBytes = 10;  // marker, type, name terminator, flags, size

[[noreturn]] void ThrowInvalidValue() { throw EReadError("Invalid property value"); }

[[noreturn]] void ThrowNoProperty(std::string_view name) {
    throw EReadError("Property " + std::string(name) + " does not exist");
}

// An object property is read into the object it already holds (or given nil), so it needs no
// setter of its own.
bool IsReadOnly(const PublishedProperty& property) {
    // A scalar property with no setter cannot be read into. A kind outside the switch falls
    // through to read-only.
    switch (property.kind) {
        case PropertyKind::Integer: return !property.setInteger;
        case PropertyKind::Boolean: return !property.setBoolean;
        case PropertyKind::String: return !property.setString;
        case PropertyKind::Object: return false;
    }
    return true;
}

// Linear search with SameItemName; the first matching published property wins.
const PublishedProperty* FindPublished(const TPersistent& object, std::string_view name) {
    for (const PublishedProperty& property : object.PublishedProperties()) {
        if (SameItemName(property.name, name)) return &property;
    }
    return nullptr;
}

// Collects the defined property a class claims for one name.
class DefinedPropertyFinder final : public TFiler {
public:
    explicit DefinedPropertyFinder(std::string_view name) : name_(name) {}
    // Only the first definition under the name is kept; later ones with the same name are ignored.
    // The third argument is unused.
    void DefineBinaryProperty(std::string_view name, BinaryReader reader, bool) override {
        if (!found_ && SameItemName(name, name_)) {
            found_ = true;
            reader_ = std::move(reader);
        }
    }
    bool Found() const noexcept { return found_; }
    const BinaryReader& Reader() const noexcept { return reader_; }

private:
    std::string_view name_;
    bool found_ = false;
    BinaryReader reader_;
};

// Names the owner in error messages: the component's name if it has one, otherwise its class name.
std::string OwnerText(const TPersistent& owner) {
    if (const auto* component = dynamic_cast<const TComponent*>(&owner); component && !component->Name().empty()) {
        return component->Name();
    }
    return std::string(owner.ClassName());
}

// Holds a collection's change notifications back for as long as it lives.
class UpdateScope {
public:
    // BeginUpdate in the constructor and EndUpdate in the destructor stay paired even when reading
    // the collection throws.
    explicit UpdateScope(TCollectionBase& collection) : collection_(collection) { collection_.BeginUpdate(); }
    ~UpdateScope() { collection_.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    TCollectionBase& collection_;
};

class ComponentStreamReader {
public:
    explicit ComponentStreamReader(TStream& stream) : input_(stream) {}

    // Follows the stream layout in order: signature, optional prefix, class name, object name,
    // property entries up to an End tag, then child entries up to another End tag. Each ReadU8
    // after a loop consumes that loop's End byte. Loaded runs only after everything has been read
    // without error.
    void ReadRoot(TComponent& root) {
        std::array<char, sizeof kComponentSignature> signature{};
        input_.ReadBytes(signature.data(), signature.size());
        if (std::memcmp(signature.data(), kComponentSignature, signature.size()) != 0) {
            throw EReadError("Invalid stream format");
        }
        ReadPrefix();
        input_.ReadShortString();  // The caller supplies the root; its stored class is not needed.
        root.SetName(input_.ReadShortString());
        while (!AtEnd()) ReadPropertyEntry(root);
        input_.ReadU8();
        while (!AtEnd()) ReadChild();
        input_.ReadU8();
        root.Loaded();
    }

private:
    // Only peeks, so the End byte is left for the caller's ReadU8 to consume.
    bool AtEnd() { return input_.PeekU8() == static_cast<std::uint8_t>(ValueTag::End); }

    std::optional<ValueTag> ReadTag() {
        const std::uint8_t tag = input_.ReadU8();
        // A byte above the highest tag value is not a known tag and yields nothing; callers report
        // that as an invalid property value.
        if (tag > static_cast<std::uint8_t>(ValueTag::Utf8String)) return std::nullopt;
        return static_cast<ValueTag>(tag);
    }

    // A byte below kPrefixMinimum starts the class name, so nothing is consumed. Otherwise the
    // prefix byte is taken, and if bit 0x02 is set an integer follows, which is read and dropped.
    void ReadPrefix() {
        const std::uint8_t prefix = input_.PeekU8();
        if (prefix < kPrefixMinimum) return;
        input_.ReadU8();
        if ((prefix & 0x02) != 0) ReadInteger();
    }

    std::int32_t ReadIntegerPayload(ValueTag tag) {
        switch (tag) {
            // Every width is sign-extended: an Int8 byte 0xFF gives -1, and an Int16 value 0x8000
            // gives -32768.
            case ValueTag::Int8: return static_cast<std::int8_t>(input_.ReadU8());
            case ValueTag::Int16: return static_cast<std::int16_t>(input_.ReadU16());
            case ValueTag::Int32: return static_cast<std::int32_t>(input_.ReadU32());
            // No other tag can carry an integer.
            default: ThrowInvalidValue();
        }
    }

    std::int32_t ReadInteger() {
        const auto tag = ReadTag();
        if (!tag) ThrowInvalidValue();
        return ReadIntegerPayload(*tag);
    }

    // The archives hold no child objects, and the reader can make no object by class name.
    void ReadChild() {
        ReadPrefix();
        const std::string className = input_.ReadShortString();
        // The class name is read first so the error message can include it; nothing of the child
        // is kept.
        throw EReadError("Class " + className + " not found");
    }

    void ReadPropertyEntry(TPersistent& owner) {
        std::string path;
        // path is declared outside the try so the error can name it. If reading the name itself
        // fails, the message shows an empty path.
        try {
            path = input_.ReadShortString();
            ReadPropertyValue(owner, path);
        } catch (const Exception& error) {
            // Each nesting level, such as an entry inside a collection item, adds its own prefix,
            // so the innermost failure ends up at the end of the message.
            throw EReadError("Error reading " + OwnerText(owner) + "." + path + ": " + error.Message());
        }
    }

    void ReadPropertyValue(TPersistent& owner, std::string_view path) {
        TPersistent* target = &owner;
        std::string_view rest = path;
        // Example: for the path Font.Color, Font is looked up on owner. It must be an object
        // property whose getter returns a non-null object, and Color is then looked up on that
        // object.
        for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
            const std::string_view segment = rest.substr(0, dot);
            const PublishedProperty* property = FindPublished(*target, segment);
            if (property == nullptr) ThrowNoProperty(segment);
            TPersistent* next = property->kind == PropertyKind::Object && property->getObject
                                    ? property->getObject(*target)
                                    : nullptr;
            if (next == nullptr) throw EReadError("Invalid property path");
            target = next;
            rest = rest.substr(dot + 1);
        }
        // For the last segment, a published property takes precedence over a defined one.
        if (const PublishedProperty* property = FindPublished(*target, rest)) {
            ReadPublished(*target, *property);
            return;
        }
        DefinedPropertyFinder finder(rest);
        // The target reports its defined properties to the finder, which keeps only the binary
        // reader registered under this name.
        target->DefineStreamedProperties(finder);
        if (!finder.Found()) ThrowNoProperty(rest);
        ReadDefined(finder.Reader());
    }

    void ReadPublished(TPersistent& target, const PublishedProperty& property) {
        // This check runs before the tag is read, so none of the value is consumed.
        if (IsReadOnly(property)) throw EReadError("Property is read-only");
        const auto tag = ReadTag();
        if (!tag) ThrowInvalidValue();
        switch (property.kind) {
            case PropertyKind::Integer: return ReadIntegerProperty(target, property, *tag);
            case PropertyKind::Boolean: return ReadBooleanProperty(target, property, *tag);
            case PropertyKind::String: return ReadStringProperty(target, property, *tag);
            case PropertyKind::Object: return ReadObjectProperty(target, property, *tag);
        }
        ThrowInvalidValue();
    }

    void ReadIntegerProperty(TPersistent& target, const PublishedProperty& property, ValueTag tag) {
        // The identifier is read in full before anything is checked. It becomes an integer only
        // through the property's own integerFromIdent.
        if (tag == ValueTag::Ident) {
            const std::string ident = input_.ReadShortString();
            if (!property.integerFromIdent) ThrowInvalidValue();
            const auto value = property.integerFromIdent(ident);
            if (!value) ThrowInvalidValue();
            property.setInteger(target, *value);
            return;
        }
        // Any other tag goes to ReadIntegerPayload, which rejects tags that carry no integer.
        property.setInteger(target, ReadIntegerPayload(tag));
    }

    void ReadBooleanProperty(TPersistent& target, const PublishedProperty& property, ValueTag tag) {
        bool value = false;
        // A boolean arrives either as a bare False or True tag, or as an identifier spelled True
        // or False in any ASCII case.
        if (tag == ValueTag::False || tag == ValueTag::True) {
            value = tag == ValueTag::True;
        } else if (tag == ValueTag::Ident) {
            const std::string ident = input_.ReadShortString();
            if (SameItemName(ident, "True")) {
                value = true;
            } else if (!SameItemName(ident, "False")) {
                ThrowInvalidValue();
            }
        } else {
            ThrowInvalidValue();
        }
        property.setBoolean(target, value);
    }

    void ReadStringProperty(TPersistent& target, const PublishedProperty& property, ValueTag tag) {
        std::string text;
        switch (tag) {
            case ValueTag::String: text = input_.ReadShortString(); break;
            // Long and UTF-8 strings carry a 32-bit byte count, and ReadText checks it against the
            // remaining data before allocating. UTF-8 text is converted to the code page.
            case ValueTag::LongString: text = input_.ReadText(input_.ReadU32()); break;
            case ValueTag::Utf8String: text = AnsiFromUtf8(input_.ReadText(input_.ReadU32())); break;
            case ValueTag::WideString: text = ReadWideString(); break;
            default: ThrowInvalidValue();
        }
        property.setString(target, text);
    }

    std::string ReadWideString() {
        const std::uint64_t count = input_.ReadU32();
        input_.RequireRemaining(2 * count);  // 64-bit: the byte count never wraps.
        std::vector<std::uint16_t> units(static_cast<std::size_t>(count));
        // The vector is sized only after the remaining-data check, so it cannot outgrow the
        // stream. Each unit is read little-endian.
        for (auto& unit : units) unit = input_.ReadU16();
        return AnsiFromUtf16(units);
    }

    void ReadObjectProperty(TPersistent& target, const PublishedProperty& property, ValueTag tag) {
        // A property with no getter counts as holding nothing.
        TPersistent* current = property.getObject ? property.getObject(target) : nullptr;
        auto* collection = dynamic_cast<TCollectionBase*>(current);
        // A collection tag is accepted only when the property already holds a collection; the
        // items are read into that existing object.
        if (tag == ValueTag::Collection && collection != nullptr) return ReadCollection(*collection);
        // A collection takes no nil: no later entry may read into a detached collection.
        if (tag == ValueTag::Nil && collection == nullptr && property.setObjectNil) {
            property.setObjectNil(target);
            return;
        }
        ThrowInvalidValue();
    }

    // If the stream's item list is empty, the existing items stay; otherwise they are all freed
    // before the first new item is appended. Each item is an optional integer order value, a
    // ListBegin tag, its property entries and an End tag. A final End closes the collection.
    void ReadCollection(TCollectionBase& collection) {
        UpdateScope heldBack(collection);
        if (!AtEnd()) collection.FreeAllItems();
        while (!AtEnd()) {
            const std::uint8_t next = input_.PeekU8();
            if (next == static_cast<std::uint8_t>(ValueTag::Int8) || next == static_cast<std::uint8_t>(ValueTag::Int16) ||
                next == static_cast<std::uint8_t>(ValueTag::Int32)) {
                ReadInteger();  // The order value only restates the position.
            }
            TPersistent& item = collection.AppendNewItem();
            if (input_.ReadU8() != static_cast<std::uint8_t>(ValueTag::ListBegin)) ThrowInvalidValue();
            while (!AtEnd()) ReadPropertyEntry(item);
            input_.ReadU8();
        }
        input_.ReadU8();
    }

    void ReadDefined(const TFiler::BinaryReader& reader) {
        const auto tag = ReadTag();
        // Comparing the optional with Binary also rejects an unknown tag byte, which yields
        // nothing.
        if (tag != ValueTag::Binary) ThrowInvalidValue();
        // ReadFramed checks the 32-bit length against the remaining data, and skips the bytes if
        // no reader was registered.
        input_.ReadFramed(input_.ReadU32(), reader);
    }

    // Lives exactly as long as the reader, so the stream is repositioned when
    // ReadComponentWithHeader returns or throws.
    ArchiveInput input_;
};

}  // namespace

// Reads up to 79 header bytes: a marker byte, a 16-bit type, a zero-terminated name, then fixed
// fields. Example: a six-character name places the component stream at headerStart + 6 + 10, where
// the ten fixed bytes are those listed beside kHeaderFixedBytes.
void ReadComponentWithHeader(TStream& stream, TComponent& root) {
    const std::int64_t headerStart = stream.Position();
    std::array<std::uint8_t, kHeaderWorkArea> header{};
    std::size_t got = 0;
    // Loops because a read may return fewer bytes than asked; it stops early at the end of a short
    // file.
    while (got < header.size() - 1) {
        const std::size_t n = stream.Read(header.data() + got, header.size() - 1 - got);
        if (n == 0) break;
        got += n;
    }
    // The type is taken before the length check; any bytes beyond got are still zero from
    // initialisation.
    const auto resourceType = board::LoadLittleEndian<std::uint16_t>(std::span(header).subspan(1));
    // A file too short to hold the marker and the resource type is no archive, even when the
    // zero fill behind its last byte would complete the type.
    if (got < 3 || header[0] != kResourceHeaderMarker || resourceType != kResourceTypeComponent) {
        throw EInvalidImage("Invalid stream format");
    }
    // The last byte of the work area is never written, so the search always finds a zero inside
    // the array.
    const auto nameEnd = std::find(header.begin() + 3, header.end(), std::uint8_t{0});
    const auto nameLength = static_cast<std::int64_t>(nameEnd - (header.begin() + 3));
    // Seeks from the recorded start rather than from the current position, since the read above
    // may have run past the header.
    stream.SetPosition(headerStart + nameLength + static_cast<std::int64_t>(kHeaderFixedBytes));

    ComponentStreamReader reader(stream);
    reader.ReadRoot(root);
}

}  // namespace velkaris::assets
