#pragma once
// Ordered collections of named items with a 256-bucket name index, the base of the picture and
// sound collections. Items are found by 0-based position or, without regard to ASCII letter
// case, by name; every item knows its own position (CachedIndex) so a name look-up never scans
// the item list.
//
// Ownership: the collection owns its items. Items are made only by the collection
// (Add / AppendNewItem, which ask the derived collection's CreateItem for an item of its item
// class) and destroyed only by it (Delete, FreeAllItems, the collection's destructor).

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ItemName.h"
#include "assets/Persistent.h"

namespace velkaris::assets {

class TStream;
class THashCollection;

class THashCollectionItem : public TPersistent {
public:
    ~THashCollectionItem() override = default;
    THashCollectionItem(const THashCollectionItem&) = delete;
    THashCollectionItem& operator=(const THashCollectionItem&) = delete;

    std::string_view ClassName() const override { return "THashCollectionItem"; }
    // Derived tables must start with NameProperty() so Name keeps its place.
    std::span<const PublishedProperty> PublishedProperties() const override;
    static PublishedProperty NameProperty();

    const std::string& Name() const noexcept { return name_; }
    // The setter of Name. The same text (letter case counts) changes nothing; any other text
    // relinks the item at the head of its new bucket, also when only the letter case changed.
    void ChangeName(std::string text);

    // Moves the item to position; every item's CachedIndex is set again. A position outside
    // 0 to count - 1 throws EListError "List index out of bounds (%d)" and changes nothing.
    virtual void MoveToIndex(int position);
    // From another THashCollectionItem: its Name, through ChangeName. Any other source throws
    // EConvertError "Cannot assign a <source class> to a <this class>".
    virtual void CopyFrom(const TPersistent& source);
    // Name, or the class name while Name is empty.
    virtual std::string DisplayText() const;

    THashCollection& Collection() const noexcept { return *collection_; }
    // The collection's running number at the moment the item joined it.
    int ID() const noexcept { return id_; }
    int CachedIndex() const noexcept { return cachedIndex_; }
    int BucketIndex() const noexcept { return bucketIndex_; }
    const THashCollectionItem* PrevInBucket() const noexcept { return prevInBucket_; }
    const THashCollectionItem* NextInBucket() const noexcept { return nextInBucket_; }

protected:
    // Only a collection's CreateItem constructs items; the collection then appends the item,
    // sets its CachedIndex and links it into bucket 0 (the bucket of the empty name).
    explicit THashCollectionItem(THashCollection& collection) : collection_(&collection) {}

private:
    friend class THashCollection;
    void LinkIntoBucket() noexcept;
    void UnlinkFromBucket() noexcept;

    THashCollection* collection_;
    std::string name_;
    int id_ = 0;
    int cachedIndex_ = -1;
    int bucketIndex_ = 0;
    THashCollectionItem* prevInBucket_ = nullptr;
    THashCollectionItem* nextInBucket_ = nullptr;
};

class THashCollection : public TCollectionBase {
public:
    THashCollection() = default;
    // Destroys every item, the last first.
    ~THashCollection() override;
    THashCollection(const THashCollection&) = delete;
    THashCollection& operator=(const THashCollection&) = delete;

    std::string_view ClassName() const override { return "THashCollection"; }

    int ItemCount() const override { return static_cast<int>(items_.size()); }
    // Throws EListError "List index out of bounds (%d)" outside 0 to count - 1.
    THashCollectionItem& Item(int index) const;
    // Position of the most recently linked item whose Name equals name without regard to
    // ASCII letter case, or -1.
    int IndexOfName(std::string_view name) const noexcept;
    // The item IndexOfName finds, or null.
    THashCollectionItem* FindItem(std::string_view name) const noexcept;

    // Appends a new item of the item class.
    THashCollectionItem& Add();
    // Destroys the item at index; the later items' CachedIndex drop by one.
    void Delete(int index);

    // TCollectionBase, for the archive reader.
    TPersistent& AppendNewItem() override { return Add(); }
    // Destroys all items, the last first; the buckets are then empty.
    void FreeAllItems() override;
    void BeginUpdate() override { ++updateCount_; }
    void EndUpdate() override;

    // Bucket heads of the name index, for tests and diagnostics.
    const THashCollectionItem* BucketHead(int bucket) const noexcept;

    // Replaces all items by those of the archive file. The file is opened first, so a file that
    // cannot be opened (EFOpenError "Cannot open file %s") keeps the items.
    void ReadFromFile(const std::string& fileName);
    // Replaces all items by those of the archive at the stream's position: frees all items (the
    // last first), reads the archive into a stream root of class RootClassName() whose List is
    // this collection, then, only when reading succeeded and DeviceReady(), calls
    // MakeDeviceResources(). Errors pass unchanged; what was read before one stays.
    void ReadFromStream(TStream& stream);

protected:
    // A new item of the collection's item class, constructed with *this; not yet appended.
    virtual std::unique_ptr<THashCollectionItem> CreateItem() = 0;
    // The class name of the stream root, e.g. "TWaveCollectionComponent".
    virtual std::string_view RootClassName() const = 0;
    // Whether the device side bound to this collection is initialised.
    virtual bool DeviceReady() const { return false; }
    // Makes the device resources of all items (after a successful load on a ready device).
    virtual void MakeDeviceResources() {}
    // Told once when held-back change notifications are released (update count back to 0).
    virtual void Changed() {}

private:
    friend class THashCollectionItem;
    void ReindexFrom(int first) noexcept;

    std::vector<std::unique_ptr<THashCollectionItem>> items_;
    std::array<THashCollectionItem*, kNameIndexBuckets> nameIndex_{};
    int nextId_ = 0;
    int updateCount_ = 0;
};

// The stream root of a collection's archive: a component with one published object property,
// List, that reaches the collection. Freeing it leaves the collection alone.
class TCollectionRootComponent final : public TComponent {
public:
    TCollectionRootComponent(std::string className, THashCollection& list)
        : className_(std::move(className)), list_(&list) {}
    std::string_view ClassName() const override { return className_; }
    std::span<const PublishedProperty> PublishedProperties() const override;
    THashCollection& List() const noexcept { return *list_; }

private:
    std::string className_;
    THashCollection* list_;
};

}  // namespace velkaris::assets
