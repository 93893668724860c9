/*
 * Holds each sound item's playing settings and its own copy of the wave, and ties them to the
 * sound device bound to the collection. The collection's RestoreBuffers has each item make its
 * main buffer and become Initialized. PlayWave hands that buffer and the item's copies to
 * StartPlaying, and ReleaseBuffers frees every buffer and unbinds the device.
 */
#include "assets/WaveCollection.h"

#include <string>

#include "assets/Errors.h"

namespace velkaris::assets {

// ---- TWaveCollectionItem ---------------------------------------------------------------------

TWaveCollectionItem::TWaveCollectionItem(TWaveCollection& collection) : THashCollectionItem(collection) {}

TWaveCollectionItem::~TWaveCollectionItem() { ReleaseBuffers(); }

std::span<const PublishedProperty> TWaveCollectionItem::PublishedProperties() const {
    // Built once and shared by every item; each accessor casts self back to TWaveCollectionItem,
    // so the table serves only items of this class.
    static const PublishedProperty table[] = {
        NameProperty(),
        [] {
            PublishedProperty p;
            p.name = "Looped";
            p.kind = PropertyKind::Boolean;
            p.setBoolean = [](TPersistent& self, bool value) {
                static_cast<TWaveCollectionItem&>(self).ChangeLooped(value);
            };
            return p;
        }(),
        [] {
            PublishedProperty p;
            p.name = "MaxPlayingCount";
            p.kind = PropertyKind::Integer;
            p.setInteger = [](TPersistent& self, std::int32_t value) {
                static_cast<TWaveCollectionItem&>(self).ChangeMaxPlayingCount(value);
            };
            return p;
        }(),
        [] {
            PublishedProperty p;
            p.name = "Wave";
            p.kind = PropertyKind::Object;
            // Hands out the item's own wave, not a copy; a nil value instead goes through
            // ChangeWave, which also drops the buffers.
            p.getObject = [](TPersistent& self) -> TPersistent* {
                return &static_cast<TWaveCollectionItem&>(self).Wave();
            };
            p.setObjectNil = [](TPersistent& self) { static_cast<TWaveCollectionItem&>(self).ChangeWave(nullptr); };
            return p;
        }(),
    };
    return table;
}

TWaveCollection& TWaveCollectionItem::Collection() const noexcept {
    return static_cast<TWaveCollection&>(THashCollectionItem::Collection());
}

void TWaveCollectionItem::ChangeLooped(bool looped) {
    // Returning before StopWave means that setting the same value never cuts a sound that is
    // playing.
    if (looped == looped_) return;
    StopWave();
    looped_ = looped;
}

void TWaveCollectionItem::ChangeMaxPlayingCount(std::int32_t count) {
    if (count < 0) count = 0;
    if (count == maxPlayingCount_) return;
    maxPlayingCount_ = count;
    // An item that is not yet Initialized has no copies to drop. Example: -5 is stored as 0, and
    // changing 0 to 3 on an Initialized item frees its copies while the main buffer plays on.
    if (initialized_) extraBuffers_.clear();
}

void TWaveCollectionItem::ChangeWave(const TWave* wave) {
    if (wave) {
        wave_.CopyFrom(*wave);
    } else {
        wave_.Clear();
    }
    // initialized_ is left as it was, so an Initialized item makes its main buffer from the new
    // samples on its next play.
    DropBuffers();
}

void TWaveCollectionItem::CopyFrom(const TPersistent& source) {
    THashCollectionItem::CopyFrom(source);
    const auto* item = dynamic_cast<const TWaveCollectionItem*>(&source);
    // This runs only after the base has copied Name: other hash items stop here, and copying an
    // item onto itself changes nothing more.
    if (!item || item == this) return;
    ChangeLooped(item->looped_);
    ChangeMaxPlayingCount(item->maxPlayingCount_);
    ChangeWave(&item->wave_);
    frequency_ = item->frequency_;
    pan_ = item->pan_;
    volume_ = item->volume_;
}

void TWaveCollectionItem::PlayWave(bool wait) {
    if (!initialized_ || wave_.DataSize() == 0) return;
    if (!mainBuffer_) {
        SoundDevice* device = Collection().BoundSoundDevice();
        // An unbound collection, or a wave the device has already refused, returns without asking
        // the device again.
        if (silent_ || !device) return;
        MakeMainBuffer(*device);
        if (!mainBuffer_) return;
    }
    const PlaySettings settings{looped_, maxPlayingCount_, frequency_, pan_, volume_};
    SoundBuffer* playing = StartPlaying(*mainBuffer_, extraBuffers_, settings);
    // A looped buffer never stops on its own, so waiting on it would not return.
    if (wait && playing && !looped_) WaitUntilStopped(*playing);
}

void TWaveCollectionItem::StopWave() { StopAll(mainBuffer_.get(), extraBuffers_); }

void TWaveCollectionItem::RestoreBuffer(SoundDevice& device) {
    DropBuffers();
    if (wave_.DataSize() > 0) MakeMainBuffer(device);
    // Set even when the wave is empty or the device made no buffer.
    initialized_ = true;
}

void TWaveCollectionItem::MakeMainBuffer(SoundDevice& device) {
    mainBuffer_ = device.MakeBuffer(wave_);
    silent_ = mainBuffer_ == nullptr;
}

void TWaveCollectionItem::ReleaseBuffers() noexcept {
    DropBuffers();
    initialized_ = false;
}

void TWaveCollectionItem::DropBuffers() noexcept {
    // Copies first: a device may share the main buffer's samples with them.
    extraBuffers_.clear();
    mainBuffer_.reset();
    // Clearing silent_ lets the device be asked again on the next play.
    silent_ = false;
}

// ---- TWaveCollection -------------------------------------------------------------------------

TWaveCollection::~TWaveCollection() {
    // The items go while the collection is still whole, each releasing its own buffers.
    FreeAllItems();
}

TWaveCollectionItem& TWaveCollection::ItemAt(int index) const {
    return static_cast<TWaveCollectionItem&>(Item(index));
}

TWaveCollectionItem& TWaveCollection::FindByName(std::string_view name) const {
    if (THashCollectionItem* item = FindItem(name)) return static_cast<TWaveCollectionItem&>(*item);
    throw EWaveCollectionError("Wave '" + std::string(name) + "' not found");
}

TWaveCollectionItem& TWaveCollection::Add() { return static_cast<TWaveCollectionItem&>(THashCollection::Add()); }

bool TWaveCollection::SoundDeviceReady() const { return device_ != nullptr && device_->Ready(); }

void TWaveCollection::RestoreBuffers() {
    if (!device_) return;
    for (int i = 0; i < ItemCount(); ++i) ItemAt(i).RestoreBuffer(*device_);
}

void TWaveCollection::ReleaseBuffers() noexcept {
    // The items stay in the collection and only their buffers go; a later RestoreBuffers needs a
    // device bound again.
    for (int i = 0; i < ItemCount(); ++i) static_cast<TWaveCollectionItem&>(Item(i)).ReleaseBuffers();
    device_ = nullptr;
}

std::unique_ptr<THashCollectionItem> TWaveCollection::CreateItem() {
    // The constructor is private and reachable only through friendship, so the item is made with
    // new here.
    return std::unique_ptr<THashCollectionItem>(new TWaveCollectionItem(*this));
}

}  // namespace velkaris::assets
