#pragma once
// How a class describes itself to the archive reader: its published properties (name, kind,
// setter, getter for objects) and the defined binary properties it claims through
// DefineStreamedProperties. The reader knows no class by name; every readable class fills
// such a table.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velkaris::assets {

class TStream;
class TPersistent;

enum class PropertyKind { Integer, Boolean, String, Object };

struct PublishedProperty {
    std::string_view name;
    PropertyKind kind = PropertyKind::Integer;

    // The setter of the property's kind; a published property without one is read-only.
    // Integer: the value sign-extended to 32 bits.
    std::function<void(TPersistent&, std::int32_t)> setInteger;
    // Integer types with a table of names (TColor): the value of an identifier, or nothing
    // when the table has no such name. Absent for plain integers.
    std::function<std::optional<std::int32_t>(std::string_view)> integerFromIdent;
    // Boolean.
    std::function<void(TPersistent&, bool)> setBoolean;
    // String: text already converted to single-byte text.
    std::function<void(TPersistent&, const std::string&)> setString;
    // Object: the current value (may be null).
    std::function<TPersistent*(TPersistent&)> getObject;
    // Object: given no object (TagNil). Absent when the property takes no nil.
    std::function<void(TPersistent&)> setObjectNil;
};

// The reader's side of DefineStreamedProperties.
class TFiler {
public:
    using BinaryReader = std::function<void(TStream&)>;
    virtual ~TFiler() = default;
    // Claims name as a defined binary property. hasData tells a writer whether to store it.
    virtual void DefineBinaryProperty(std::string_view name, BinaryReader reader, bool hasData) = 0;
};

class TPersistent {
public:
    virtual ~TPersistent() = default;
    virtual std::string_view ClassName() const = 0;
    virtual std::span<const PublishedProperty> PublishedProperties() const { return {}; }
    virtual void DefineStreamedProperties(TFiler&) {}
};

// A named object at the root of a stream. Only a component with a non-empty name gives its
// name to wrapped read errors; other objects give their class name.
class TComponent : public TPersistent {
public:
    const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Told when the whole stream has been read into it.
    virtual void Loaded() {}

private:
    std::string name_;
};

// What the reader needs of a collection: append an item of its item class, remove all items,
// and hold change notifications back while it reads.
class TCollectionBase : public TPersistent {
public:
    virtual TPersistent& AppendNewItem() = 0;
    virtual void FreeAllItems() = 0;
    virtual int ItemCount() const = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
};

}  // namespace velkaris::assets
