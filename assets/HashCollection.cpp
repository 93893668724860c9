/*
 * Keeps an owning item list and a 256-bucket name index in step. Each item holds its list position
 * and its place in a doubly linked bucket chain, and every add, delete, move or rename updates
 * both. Name look-ups walk one chain and return the cached position, so positions are renumbered
 * after every list change.
 */
#include "assets/HashCollection.h"

#include <utility>

#include "assets/ComponentReader.h"
#include "assets/Errors.h"
#include "assets/Stream.h"

namespace velkaris::assets {

namespace {

[[noreturn]] void ThrowIndexOutOfBounds(int index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

// ---- THashCollectionItem ---------------------------------------------------------------------

PublishedProperty THashCollectionItem::NameProperty() {
    PublishedProperty p;
    p.name = "Name";
    p.kind = PropertyKind::String;
    p.setString = [](TPersistent& self, const std::string& text) {
        static_cast<THashCollectionItem&>(self).ChangeName(text);
    };
    return p;
}

std::span<const PublishedProperty> THashCollectionItem::PublishedProperties() const {
    // Built once on the first call and shared by every item; derived tables reuse NameProperty()
    // as their first entry.
    static const PublishedProperty table[] = {NameProperty()};
    return table;
}

void THashCollectionItem::ChangeName(std::string text) {
    if (text == name_) return;
    name_ = std::move(text);
    // Unlinking must use the old bucket index, so it runs before LinkIntoBucket recomputes the
    // index from the new name.
    UnlinkFromBucket();
    LinkIntoBucket();
}

void THashCollectionItem::MoveToIndex(int position) {
    if (position == cachedIndex_) return;
    auto& items = collection_->items_;
    if (position < 0 || position >= static_cast<int>(items.size())) ThrowIndexOutOfBounds(position);
    // The item leaves and re-enters the vector through its unique_ptr, so its address and bucket
    // links stay valid. Every position is then renumbered; for example, moving index 4 to 1 shifts
    // the old items 1 to 3 up by one.
    auto moving = std::move(items[static_cast<std::size_t>(cachedIndex_)]);
    items.erase(items.begin() + cachedIndex_);
    items.insert(items.begin() + position, std::move(moving));
    collection_->ReindexFrom(0);
}

void THashCollectionItem::CopyFrom(const TPersistent& source) {
    if (const auto* item = dynamic_cast<const THashCollectionItem*>(&source)) {
        ChangeName(item->name_);
        return;
    }
    throw EConvertError("Cannot assign a " + std::string(source.ClassName()) + " to a " + std::string(ClassName()));
}

std::string THashCollectionItem::DisplayText() const {
    return name_.empty() ? std::string(ClassName()) : name_;
}

void THashCollectionItem::LinkIntoBucket() noexcept {
    // Pushes the item onto the head of its bucket, so among equal names the most recently linked
    // one is found. The item must not already be in a chain.
    bucketIndex_ = HashItemName(name_);
    auto& head = collection_->nameIndex_[static_cast<std::size_t>(bucketIndex_)];
    if (head != nullptr) {
        head->prevInBucket_ = this;
        nextInBucket_ = head;
    }
    head = this;
}

void THashCollectionItem::UnlinkFromBucket() noexcept {
    // With no predecessor the item is the bucket head, so the head passes to its successor.
    if (prevInBucket_ != nullptr) {
        prevInBucket_->nextInBucket_ = nextInBucket_;
        if (nextInBucket_ != nullptr) nextInBucket_->prevInBucket_ = prevInBucket_;
    } else {
        auto& head = collection_->nameIndex_[static_cast<std::size_t>(bucketIndex_)];
        head = nextInBucket_;
        if (head != nullptr) head->prevInBucket_ = nullptr;
    }
    prevInBucket_ = nullptr;
    nextInBucket_ = nullptr;
}

// ---- THashCollection -------------------------------------------------------------------------

THashCollection::~THashCollection() { FreeAllItems(); }

THashCollectionItem& THashCollection::Item(int index) const {
    if (index < 0 || index >= ItemCount()) ThrowIndexOutOfBounds(index);
    return *items_[static_cast<std::size_t>(index)];
}

int THashCollection::IndexOfName(std::string_view name) const noexcept {
    // Walks only this name's bucket chain from its head and returns the stored position, so the
    // item list is never scanned.
    for (const THashCollectionItem* item = nameIndex_[static_cast<std::size_t>(HashItemName(name))];
         item != nullptr; item = item->nextInBucket_) {
        if (SameItemName(item->name_, name)) return item->cachedIndex_;
    }
    return -1;
}

THashCollectionItem* THashCollection::FindItem(std::string_view name) const noexcept {
    const int index = IndexOfName(name);
    return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)].get();
}

THashCollectionItem& THashCollection::Add() {
    auto created = CreateItem();
    THashCollectionItem& item = *created;
    items_.push_back(std::move(created));
    // Ids come from a running counter that deletions never lower, so no id is given out twice.
    item.id_ = nextId_++;
    item.cachedIndex_ = ItemCount() - 1;
    item.LinkIntoBucket();
    return item;
}

void THashCollection::Delete(int index) {
    if (index < 0 || index >= ItemCount()) ThrowIndexOutOfBounds(index);
    const auto position = static_cast<std::size_t>(index);
    // Unlinked first, so no bucket keeps a pointer to the item about to be destroyed.
    items_[position]->UnlinkFromBucket();
    // The item leaves the list before it is destroyed, so its destructor sees a consistent
    // collection.
    auto leaving = std::move(items_[position]);
    items_.erase(items_.begin() + index);
    // Only the items after the removed one shift; for example, deleting index 2 of 5 renumbers the
    // old items 3 and 4 to 2 and 3.
    ReindexFrom(index);
    leaving.reset();
}

void THashCollection::FreeAllItems() {
    while (!items_.empty()) Delete(ItemCount() - 1);
}

void THashCollection::EndUpdate() {
    // Extra calls at zero are ignored; Changed runs only when the count falls from one to zero.
    if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

const THashCollectionItem* THashCollection::BucketHead(int bucket) const noexcept {
    if (bucket < 0 || bucket >= kNameIndexBuckets) return nullptr;
    return nameIndex_[static_cast<std::size_t>(bucket)];
}

void THashCollection::ReindexFrom(int first) noexcept {
    for (std::size_t i = static_cast<std::size_t>(first); i < items_.size(); ++i) {
        items_[i]->cachedIndex_ = static_cast<int>(i);
    }
}

void THashCollection::ReadFromFile(const std::string& fileName) {
    // The file is opened before any item is freed, so a file that fails to open leaves the
    // collection as it was.
    TFileStream file(fileName);
    ReadFromStream(file);
}

void THashCollection::ReadFromStream(TStream& stream) {
    FreeAllItems();
    TCollectionRootComponent root(std::string(RootClassName()), *this);
    ReadComponentWithHeader(stream, root);
    if (DeviceReady()) MakeDeviceResources();
}

// ---- TCollectionRootComponent ----------------------------------------------------------------

std::span<const PublishedProperty> TCollectionRootComponent::PublishedProperties() const {
    static const PublishedProperty table[] = {[] {
        PublishedProperty p;
        p.name = "List";
        p.kind = PropertyKind::Object;
        p.getObject = [](TPersistent& self) -> TPersistent* {
            return &static_cast<TCollectionRootComponent&>(self).List();
        };
        // No setObjectNil: the list is fixed, so nil is no value it takes.
        return p;
    }()};
    return table;
}

}  // namespace velkaris::assets
