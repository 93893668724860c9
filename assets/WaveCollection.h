#pragma once
// The game's sounds: a name-indexed collection of sound items read from the sound archive, and
// the item with its playing settings, its wave and the sound buffers it plays on.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "assets/HashCollection.h"
#include "assets/Wave.h"
#include "assets/WavePlayback.h"

namespace velkaris::assets {

class TWaveCollection;

class TWaveCollectionItem final : public THashCollectionItem {
public:
    // Releases the sound buffers before the wave goes.
    ~TWaveCollectionItem() override;

    std::string_view ClassName() const override { return "TWaveCollectionItem"; }
    // Name, Looped, MaxPlayingCount, Wave, in this order.
    std::span<const PublishedProperty> PublishedProperties() const override;

    TWaveCollection& Collection() const noexcept;

    bool Looped() const noexcept { return looped_; }
    // A change stops every buffer of the item first; the same value changes nothing.
    void ChangeLooped(bool looped);
    std::int32_t MaxPlayingCount() const noexcept { return maxPlayingCount_; }
    // A negative value is stored as 0 (no limit). A change frees the copies of an Initialized
    // item (their sounds end); the main buffer stays. The same value changes nothing.
    void ChangeMaxPlayingCount(std::int32_t count);
    const TWave& Wave() const noexcept { return wave_; }
    TWave& Wave() noexcept { return wave_; }
    // Copies the given wave into the item's own; null empties it. Buffers made from the old
    // samples are released, so the next play hears the new ones.
    void ChangeWave(const TWave* wave);

    // Passed unchanged to every buffer the item plays on; 0 means the wave's own rate, centre
    // and full volume.
    std::int32_t Frequency() const noexcept { return frequency_; }
    void SetFrequency(std::int32_t frequency) noexcept { frequency_ = frequency; }
    std::int32_t Pan() const noexcept { return pan_; }
    void SetPan(std::int32_t pan) noexcept { pan_ = pan; }
    std::int32_t Volume() const noexcept { return volume_; }
    void SetVolume(std::int32_t volume) noexcept { volume_ = volume; }

    // True once the collection has been bound to a ready sound device and restored.
    bool Initialized() const noexcept { return initialized_; }
    SoundBuffer* MainBuffer() const noexcept { return mainBuffer_.get(); }
    const ExtraBufferList& ExtraBuffers() const noexcept { return extraBuffers_; }

    // From another TWaveCollectionItem: Name, Looped, MaxPlayingCount, the wave and Frequency,
    // Pan and Volume, each through its setter. Other hash items give their Name only; any other
    // source throws EConvertError "Cannot assign a <source class> to a TWaveCollectionItem".
    void CopyFrom(const TPersistent& source) override;

    // Nothing plays before the item is Initialized, while its wave has no samples or when the
    // device cannot play the wave (such an item stays silent). The main buffer is made on the first play if the device has
    // not made it yet; the buffer is then chosen by StartPlaying (WavePlayback.h). With wait set
    // the call returns once that buffer has stopped; a looped item never waits.
    void PlayWave(bool wait);
    // Stops the main buffer and every copy.
    void StopWave();

    // Device side, called through the collection: makes the main buffer (when the device can
    // play the wave) and marks the item Initialized.
    void RestoreBuffer(SoundDevice& device);
    // Stops and frees every buffer; the item is no longer Initialized.
    void ReleaseBuffers() noexcept;

private:
    friend class TWaveCollection;
    explicit TWaveCollectionItem(TWaveCollection& collection);
    void MakeMainBuffer(SoundDevice& device);
    void DropBuffers() noexcept;

    bool looped_ = false;
    std::int32_t maxPlayingCount_ = 0;
    TWave wave_;
    std::int32_t frequency_ = 0;
    std::int32_t pan_ = 0;
    std::int32_t volume_ = 0;
    bool initialized_ = false;
    std::unique_ptr<SoundBuffer> mainBuffer_;
    ExtraBufferList extraBuffers_;
    // The device could make no buffer of this wave; it is not asked again until the wave
    // changes or the buffers are restored or released.
    bool silent_ = false;
};

// The sound side drives the device binding: when its device has been initialised it calls
// BindSoundDevice and RestoreBuffers, and ReleaseBuffers when the device shuts down. A load
// (ReadFromFile, ReadFromStream) on a collection whose bound device is ready restores the new
// items itself once the whole archive has been read.
class TWaveCollection final : public THashCollection {
public:
    // ownerList: the sound list that holds the collection, not owned; may be null.
    explicit TWaveCollection(TPersistent* ownerList = nullptr) : ownerList_(ownerList) {}
    ~TWaveCollection() override;

    std::string_view ClassName() const override { return "TWaveCollection"; }
    TPersistent* OwnerList() const noexcept { return ownerList_; }

    // Throws EListError "List index out of bounds (%d)" outside 0 to count - 1.
    TWaveCollectionItem& ItemAt(int index) const;
    // The most recently linked item of that name, ignoring ASCII letter case; otherwise
    // EWaveCollectionError "Wave '<name as passed>' not found".
    TWaveCollectionItem& FindByName(std::string_view name) const;
    TWaveCollectionItem& Add();

    // The sound device the collection plays on; null unbinds. Binding makes no buffers.
    void BindSoundDevice(SoundDevice* device) noexcept { device_ = device; }
    SoundDevice* BoundSoundDevice() const noexcept { return device_; }
    // Bound to a device that has been initialised.
    bool SoundDeviceReady() const;
    // Makes every item's main buffer on the bound device and marks the items Initialized.
    void RestoreBuffers();
    // Frees every item's buffers and unbinds the device, as when the device shuts down.
    void ReleaseBuffers() noexcept;

protected:
    std::unique_ptr<THashCollectionItem> CreateItem() override;
    std::string_view RootClassName() const override { return "TWaveCollectionComponent"; }
    bool DeviceReady() const override { return SoundDeviceReady(); }
    void MakeDeviceResources() override { RestoreBuffers(); }

private:
    TPersistent* ownerList_;
    SoundDevice* device_ = nullptr;
};

}  // namespace velkaris::assets
