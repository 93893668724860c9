#pragma once
// The named pictures of an image archive: picture items with their pattern grid and colour key,
// the collection's 256-entry colour table, and the hooks through which a program's drawing side
// makes and keys the items' surfaces. Nothing here draws: the program does, from Picture(),
// ItemWidth(), ItemHeight(), PatternCount() and PatternRect().

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "assets/Color.h"
#include "assets/HashCollection.h"
#include "assets/Picture.h"

namespace velkaris::assets {

class TPictureCollection;

// One display surface of an item, kept by the program's drawing side (e.g. the game keeps its
// own surface type behind this and downcasts).
class ItemSurface {
public:
    virtual ~ItemSurface() = default;
    // Makes the surface's pixel value for color its source colour key.
    virtual void ApplyColorKey(TColor color) = 0;
};

// The drawing side a picture collection is bound to.
class PictureDevice {
public:
    virtual ~PictureDevice() = default;
    // Whether the drawing control is initialised and can make surfaces now.
    virtual bool Ready() const = 0;
    // Makes every item's surfaces (and sets their Initialized) from the items' current values.
    virtual void MakeResources(TPictureCollection& collection) = 0;
};

// One pattern of an item's grid, in picture pixels.
struct PatternRectangle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PatternRectangle&, const PatternRectangle&) = default;
};

class TPictureCollectionItem final : public THashCollectionItem {
public:
    explicit TPictureCollectionItem(THashCollection& collection);

    std::string_view ClassName() const override { return "TPictureCollectionItem"; }
    // Name, PatternHeight, PatternWidth, Picture, SkipHeight, SkipWidth, SystemMemory,
    // Transparent, TransparentColor: the order archives list them in.
    std::span<const PublishedProperty> PublishedProperties() const override;

    TPicture& Picture() noexcept { return picture_; }
    const TPicture& Picture() const noexcept { return picture_; }

    int PatternHeight() const noexcept { return patternHeight_; }
    int PatternWidth() const noexcept { return patternWidth_; }
    int SkipHeight() const noexcept { return skipHeight_; }
    int SkipWidth() const noexcept { return skipWidth_; }
    bool SystemMemory() const noexcept { return systemMemory_; }
    bool Transparent() const noexcept { return transparent_; }
    TColor TransparentColor() const noexcept { return transparentColor_; }
    void SetPatternHeight(int value) noexcept { patternHeight_ = value; }
    void SetPatternWidth(int value) noexcept { patternWidth_ = value; }
    void SetSkipHeight(int value) noexcept { skipHeight_ = value; }
    void SetSkipWidth(int value) noexcept { skipWidth_ = value; }
    void SetSystemMemory(bool value) noexcept { systemMemory_ = value; }
    void SetTransparent(bool value) noexcept { transparent_ = value; }
    // The setter of TransparentColor: a new value is stored and every existing surface re-keyed;
    // a surface that fails is passed over and the rest are still re-keyed.
    void ChangeTransparentColor(TColor value);

    // PatternWidth when above 0, else the picture's width; ItemHeight likewise.
    int ItemWidth() const;
    int ItemHeight() const;
    // None without a graphic; one (the whole picture) when the item is as large as the picture;
    // else whole columns times whole rows of the grid. A step (item size plus skip) of 0 or
    // less gives none.
    int PatternCount() const;
    // Pattern n, numbered row by row; nothing for n outside 0 to PatternCount() - 1.
    std::optional<PatternRectangle> PatternRect(int n) const;

    // Drawing side state.
    bool Initialized() const noexcept { return initialized_; }
    void SetInitialized(bool value) noexcept { initialized_ = value; }
    std::vector<std::unique_ptr<ItemSurface>>& Surfaces() noexcept { return surfaces_; }
    // Clears Initialized and frees the surfaces.
    void ReleaseSurfaces() noexcept;

private:
    struct Grid {
        std::int64_t columns = 0;
        std::int64_t rows = 0;
        std::int64_t columnStep = 0;
        std::int64_t rowStep = 0;
        std::int64_t itemWidth = 0;
        std::int64_t itemHeight = 0;
        int Count() const;
    };
    std::optional<Grid> PatternGrid() const;

    TPicture picture_;
    bool initialized_ = false;
    int patternHeight_ = 0;
    int patternWidth_ = 0;
    int skipHeight_ = 0;
    int skipWidth_ = 0;
    bool systemMemory_ = false;
    bool transparent_ = true;
    TColor transparentColor_ = 0;
    // Declared after the picture so the surfaces are destroyed first.
    std::vector<std::unique_ptr<ItemSurface>> surfaces_;
};

class TPictureCollection final : public THashCollection {
public:
    static constexpr int kColorTableEntries = 256;
    static constexpr std::size_t kColorTableBytes = 4 * kColorTableEntries;
    // Entry k: blue + 256 * green + 65536 * red + 2^24 * reserved (the bytes at 4k to 4k + 3).
    using ColorTableEntries = std::array<std::uint32_t, kColorTableEntries>;

    // ownerList: the program's list object this collection belongs to; not owned, may be null.
    explicit TPictureCollection(TPersistent* ownerList = nullptr) : ownerList_(ownerList) {}
    // Releases the surfaces, then destroys the items, the last first.
    ~TPictureCollection() override;

    std::string_view ClassName() const override { return "TPictureCollection"; }
    // Claims the binary property "ColorTable", read by LoadColorTable.
    void DefineStreamedProperties(TFiler& filer) override;

    TPersistent* OwnerList() const noexcept { return ownerList_; }
    // Throws EListError "List index out of bounds (%d)".
    TPictureCollectionItem& ItemAt(int index) const;
    // Throws EPictureCollectionError "Image '%s' not found" with name as given.
    TPictureCollectionItem& FindByName(std::string_view name) const;
    TPictureCollectionItem& AddItem() { return static_cast<TPictureCollectionItem&>(Add()); }

    const ColorTableEntries& ColorTable() const noexcept { return colorTable_; }
    void SetColorTable(const ColorTableEntries& table) noexcept { colorTable_ = table; }
    // Reads exactly 1024 bytes into the table; a shorter value keeps the bytes it had and
    // throws EReadError "Stream read error". Bytes beyond the first 1024 are left unread.
    void LoadColorTable(TStream& stream);
    // Fills the table anew: the 16 standard colours at 0 to 7 and 248 to 255, then every item's
    // picture colours, item by item, each colour not yet present into the first free entry.
    void BuildColorTable();

    // Drawing side. BindDXDraw remembers the device (not owned; it must outlive the binding);
    // RestoreSurfaces asks it to make the items' surfaces; ReleaseSurfaces frees them and
    // forgets the device.
    void BindDXDraw(PictureDevice& device) noexcept { device_ = &device; }
    PictureDevice* BoundDevice() const noexcept { return device_; }
    bool DXDrawReady() const { return device_ != nullptr && device_->Ready(); }
    void RestoreSurfaces();
    void ReleaseSurfaces() noexcept;

protected:
    std::unique_ptr<THashCollectionItem> CreateItem() override;
    std::string_view RootClassName() const override { return "TPictureCollectionComponent"; }
    bool DeviceReady() const override { return DXDrawReady(); }
    void MakeDeviceResources() override { RestoreSurfaces(); }

private:
    TPersistent* ownerList_;
    PictureDevice* device_ = nullptr;
    ColorTableEntries colorTable_{};
};

}  // namespace velkaris::assets
