#pragma once
// Test-only writer of the archive container: resource header, "TPF0" signature, root, and
// tagged values. Fixtures spell out their bytes with it; the programs never link it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ValueTag.h"

namespace velkaris::test {

using assets::ValueTag;
using Bytes = std::vector<std::uint8_t>;

class ArchiveBuilder {
public:
    // Resource header: 0xFF, type 10, the name with its 0 byte, flags, stream size.
    ArchiveBuilder& Header(std::string_view resourceName = "TPICTURECOLLECTIONCOMPONENT", std::uint16_t flags = 0x1030,
                           std::uint32_t streamSize = 0) {
        U8(0xFF);
        U16(10);
        Raw(resourceName);
        U8(0);
        U16(flags);
        U32(streamSize);
        return *this;
    }
    ArchiveBuilder& Signature() { return Raw("TPF0"); }
    // Signature, root class name and root name: what follows are the root's property entries.
    ArchiveBuilder& Root(std::string_view className, std::string_view name = "") {
        return Signature().Short(className).Short(name);
    }
    // Header and root in one.
    ArchiveBuilder& Begin(std::string_view className) { return Header().Root(className); }
    // Ends the root's properties and its (empty) child list.
    ArchiveBuilder& Finish() { return End().End(); }

    // A property entry's path.
    ArchiveBuilder& Path(std::string_view path) { return Short(path); }

    ArchiveBuilder& Tag(ValueTag tag) { return U8(static_cast<std::uint8_t>(tag)); }
    ArchiveBuilder& End() { return Tag(ValueTag::End); }
    ArchiveBuilder& ListBegin() { return Tag(ValueTag::ListBegin); }
    ArchiveBuilder& Int8(std::int8_t v) { return Tag(ValueTag::Int8).U8(static_cast<std::uint8_t>(v)); }
    ArchiveBuilder& Int16(std::int16_t v) { return Tag(ValueTag::Int16).U16(static_cast<std::uint16_t>(v)); }
    ArchiveBuilder& Int32(std::int32_t v) { return Tag(ValueTag::Int32).U32(static_cast<std::uint32_t>(v)); }
    ArchiveBuilder& String(std::string_view s) { return Tag(ValueTag::String).Short(s); }
    ArchiveBuilder& Ident(std::string_view s) { return Tag(ValueTag::Ident).Short(s); }
    ArchiveBuilder& False() { return Tag(ValueTag::False); }
    ArchiveBuilder& True() { return Tag(ValueTag::True); }
    ArchiveBuilder& Nil() { return Tag(ValueTag::Nil); }
    ArchiveBuilder& LongString(std::string_view s) {
        return Tag(ValueTag::LongString).U32(static_cast<std::uint32_t>(s.size())).Raw(s);
    }
    ArchiveBuilder& Utf8String(std::string_view s) {
        return Tag(ValueTag::Utf8String).U32(static_cast<std::uint32_t>(s.size())).Raw(s);
    }
    ArchiveBuilder& WideString(const std::u16string& s) {
        Tag(ValueTag::WideString).U32(static_cast<std::uint32_t>(s.size()));
        for (char16_t unit : s) U16(unit);
        return *this;
    }
    ArchiveBuilder& Binary(const Bytes& data) {
        return Tag(ValueTag::Binary).U32(static_cast<std::uint32_t>(data.size())).Raw(data);
    }
    // TagCollection; follow with Item() ... End() per item, then End().
    ArchiveBuilder& Collection() { return Tag(ValueTag::Collection); }
    ArchiveBuilder& Item() { return ListBegin(); }

    ArchiveBuilder& U8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    ArchiveBuilder& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
    ArchiveBuilder& U32(std::uint32_t v) {
        return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
    }
    ArchiveBuilder& Short(std::string_view s) { return U8(static_cast<std::uint8_t>(s.size())).Raw(s); }
    ArchiveBuilder& Raw(std::string_view s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    ArchiveBuilder& Raw(const Bytes& data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }

    const Bytes& Data() const noexcept { return bytes_; }

private:
    Bytes bytes_;
};

// n bytes counting 0, 1, 2, ... (mod 256).
inline Bytes CountingBytes(std::size_t n) {
    Bytes data(n);
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i);
    return data;
}

}  // namespace velkaris::test
