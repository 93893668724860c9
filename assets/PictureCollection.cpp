/*
 * Backs the picture items and their collection. Each item's published-property table turns archive
 * values into calls on the item's setters. The item derives its pattern grid from its picture,
 * pattern sizes and skip sizes. The collection loads or builds its 256-entry colour table and
 * hands surface work to a bound device. ReleaseSurfaces frees the surfaces and forgets the device,
 * so RestoreSurfaces does nothing until BindDXDraw is called again.
 */
#include "assets/PictureCollection.h"

#include <algorithm>
#include <climits>

#include "assets/Errors.h"
#include "assets/Stream.h"

namespace velkaris::assets {

namespace {

// The cast does no type check. Every property built below is listed only in
// TPictureCollectionItem's table, so the self handed to its setters is taken to be that item.
TPictureCollectionItem& AsPictureItem(TPersistent& self) { return static_cast<TPictureCollectionItem&>(self); }

PublishedProperty IntegerProperty(std::string_view name, void (TPictureCollectionItem::*setter)(int)) {
    PublishedProperty p;
    p.name = name;
    p.kind = PropertyKind::Integer;
    p.setInteger = [setter](TPersistent& self, std::int32_t value) { (AsPictureItem(self).*setter)(value); };
    return p;
}

PublishedProperty BooleanProperty(std::string_view name, void (TPictureCollectionItem::*setter)(bool)) {
    PublishedProperty p;
    p.name = name;
    p.kind = PropertyKind::Boolean;
    p.setBoolean = [setter](TPersistent& self, bool value) { (AsPictureItem(self).*setter)(value); };
    return p;
}

// An object property: the reader gets the item's own embedded picture to stream into, and a nil
// value clears its graphic instead of replacing the picture.
PublishedProperty PictureProperty() {
    PublishedProperty p;
    p.name = "Picture";
    p.kind = PropertyKind::Object;
    p.getObject = [](TPersistent& self) -> TPersistent* { return &AsPictureItem(self).Picture(); };
    p.setObjectNil = [](TPersistent& self) { AsPictureItem(self).Picture().Clear(); };
    return p;
}

// Goes through ChangeTransparentColor rather than a plain setter so that existing surfaces are
// re-keyed. It also lets the value be given as a colour identifier, resolved by ColorFromIdent.
PublishedProperty TransparentColorProperty() {
    PublishedProperty p;
    p.name = "TransparentColor";
    p.kind = PropertyKind::Integer;
    p.setInteger = [](TPersistent& self, std::int32_t value) { AsPictureItem(self).ChangeTransparentColor(value); };
    p.integerFromIdent = [](std::string_view ident) { return ColorFromIdent(ident); };
    return p;
}

// Entries 0 to 7 and 248 to 255 of every built table, as red, green, blue.
struct StandardColor {
    int entry;
    std::uint8_t red, green, blue;
};
constexpr StandardColor kStandardColors[] = {
    {0, 0, 0, 0},         {1, 128, 0, 0},     {2, 0, 128, 0},     {3, 128, 128, 0},
    {4, 0, 0, 128},       {5, 128, 0, 128},   {6, 0, 128, 128},   {7, 192, 192, 192},
    {248, 128, 128, 128}, {249, 255, 0, 0},   {250, 0, 255, 0},   {251, 255, 255, 0},
    {252, 0, 0, 255},     {253, 255, 0, 255}, {254, 0, 255, 255}, {255, 255, 255, 255},
};

// Same layout as the colour table's entries, with the reserved byte 0; for example, red 128, green
// 0, blue 0 gives 128 * 65536 = 0x800000.
constexpr std::uint32_t RgbQuad(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return blue + 256u * green + 65536u * red;
}

int ClampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_MAX)); }

}  // namespace

// ---- TPictureCollectionItem ------------------------------------------------------------------

TPictureCollectionItem::TPictureCollectionItem(THashCollection& collection) : THashCollectionItem(collection) {}

std::span<const PublishedProperty> TPictureCollectionItem::PublishedProperties() const {
    // Built once on the first call; the returned span points into this static array, so it stays
    // valid for the rest of the program.
    static const PublishedProperty table[] = {
        NameProperty(),
        IntegerProperty("PatternHeight", &TPictureCollectionItem::SetPatternHeight),
        IntegerProperty("PatternWidth", &TPictureCollectionItem::SetPatternWidth),
        PictureProperty(),
        IntegerProperty("SkipHeight", &TPictureCollectionItem::SetSkipHeight),
        IntegerProperty("SkipWidth", &TPictureCollectionItem::SetSkipWidth),
        BooleanProperty("SystemMemory", &TPictureCollectionItem::SetSystemMemory),
        BooleanProperty("Transparent", &TPictureCollectionItem::SetTransparent),
        TransparentColorProperty(),
    };
    return table;
}

void TPictureCollectionItem::ChangeTransparentColor(TColor value) {
    // An unchanged value returns early, so repeating the setter touches no surface.
    if (value == transparentColor_) return;
    transparentColor_ = value;
    for (const auto& surface : surfaces_) {
        try {
            surface->ApplyColorKey(value);
        } catch (...) {
            // One surface that cannot take the key must not keep the others unkeyed.
        }
    }
}

int TPictureCollectionItem::ItemWidth() const { return patternWidth_ > 0 ? patternWidth_ : picture_.Width(); }

int TPictureCollectionItem::ItemHeight() const { return patternHeight_ > 0 ? patternHeight_ : picture_.Height(); }

// Example: a 100 x 40 picture with pattern 30 x 20 and skip 5 x 0 gives steps 35 and 20, columns
// (100 + 5) / 35 = 3 and rows 40 / 20 = 2, so 6 patterns. Adding the skip to the picture size lets
// the last column fit without a trailing gap.
std::optional<TPictureCollectionItem::Grid> TPictureCollectionItem::PatternGrid() const {
    if (picture_.Graphic() == nullptr) return std::nullopt;
    const std::int64_t pictureWidth = std::max(picture_.Width(), 0);
    const std::int64_t pictureHeight = std::max(picture_.Height(), 0);
    const std::int64_t itemWidth = patternWidth_ > 0 ? patternWidth_ : pictureWidth;
    const std::int64_t itemHeight = patternHeight_ > 0 ? patternHeight_ : pictureHeight;
    // An item exactly the size of the picture is one pattern, whatever the skips are.
    if (itemWidth == pictureWidth && itemHeight == pictureHeight) return Grid{1, 1, itemWidth, itemHeight, itemWidth, itemHeight};
    Grid grid;
    grid.itemWidth = itemWidth;
    grid.itemHeight = itemHeight;
    grid.columnStep = itemWidth + skipWidth_;
    grid.rowStep = itemHeight + skipHeight_;
    if (grid.columnStep <= 0 || grid.rowStep <= 0) return std::nullopt;
    // A negative skip larger than the picture makes the numerator negative, hence the floor at 0.
    grid.columns = std::max<std::int64_t>((pictureWidth + skipWidth_) / grid.columnStep, 0);
    grid.rows = std::max<std::int64_t>((pictureHeight + skipHeight_) / grid.rowStep, 0);
    return grid;
}

int TPictureCollectionItem::Grid::Count() const {
    // Each factor is at most 1 + (picture size - item size) / step, below 2^31 + 2, so the
    // product cannot overflow 64 bits.
    return ClampToInt(columns * rows);
}

int TPictureCollectionItem::PatternCount() const {
    const auto grid = PatternGrid();
    return grid ? grid->Count() : 0;
}

std::optional<PatternRectangle> TPictureCollectionItem::PatternRect(int n) const {
    const auto grid = PatternGrid();
    if (!grid || n < 0 || n >= grid->Count()) return std::nullopt;
    // With the example grid's 3 columns, n = 4 is row 1, column 1, at left 35 and top 20, size 30
    // x 20.
    const std::int64_t row = n / grid->columns;
    const std::int64_t column = n % grid->columns;
    return PatternRectangle{static_cast<int>(column * grid->columnStep), static_cast<int>(row * grid->rowStep),
                            static_cast<int>(grid->itemWidth), static_cast<int>(grid->itemHeight)};
}

void TPictureCollectionItem::ReleaseSurfaces() noexcept {
    initialized_ = false;
    surfaces_.clear();
}

// ---- TPictureCollection ----------------------------------------------------------------------

TPictureCollection::~TPictureCollection() {
    // Frees every item's surfaces and forgets the device before any item is destroyed.
    ReleaseSurfaces();
    // Items go while the collection is still whole.
    FreeAllItems();
}

void TPictureCollection::DefineStreamedProperties(TFiler& filer) {
    filer.DefineBinaryProperty("ColorTable", [this](TStream& stream) { LoadColorTable(stream); }, true);
}

TPictureCollectionItem& TPictureCollection::ItemAt(int index) const {
    return static_cast<TPictureCollectionItem&>(Item(index));
}

TPictureCollectionItem& TPictureCollection::FindByName(std::string_view name) const {
    if (THashCollectionItem* item = FindItem(name)) return static_cast<TPictureCollectionItem&>(*item);
    throw EPictureCollectionError("Image '" + std::string(name) + "' not found");
}

// Byte i goes into entry i / 4 at bits 8 * (i % 4), lowest first; byte 6, for example, sets bits
// 16 to 23 of entry 1, its red. Each byte is masked into place, so the entries past a short value
// and the unread bytes of the last touched entry keep their old values.
void TPictureCollection::LoadColorTable(TStream& stream) {
    std::array<std::uint8_t, kColorTableBytes> bytes{};
    const std::size_t got = stream.Read(bytes.data(), bytes.size());
    // A short value still leaves its bytes in the table, as a partial copy would.
    for (std::size_t i = 0; i < got; ++i) {
        auto& entry = colorTable_[i / 4];
        const unsigned shift = 8 * static_cast<unsigned>(i % 4);
        entry = (entry & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(bytes[i]) << shift);
    }
    // The error is thrown after the partial copy, so the table has already changed when it
    // arrives.
    if (got != bytes.size()) throw EReadError(std::string(kStreamReadError));
}

// Works in a local table and assigns colorTable_ only at the end, so if reading an item's palette
// throws, the old table stays.
void TPictureCollection::BuildColorTable() {
    ColorTableEntries table{};
    std::array<bool, kColorTableEntries> used{};
    for (const StandardColor& c : kStandardColors) {
        table[static_cast<std::size_t>(c.entry)] = RgbQuad(c.red, c.green, c.blue);
        used[static_cast<std::size_t>(c.entry)] = true;
    }
    std::size_t usedCount = std::size(kStandardColors);
    const auto present = [&](std::uint32_t colour) {
        for (std::size_t k = 0; k < table.size(); ++k) {
            if (used[k] && table[k] == colour) return true;
        }
        return false;
    };
    // With the 16 standard entries taken, at most 240 item colours fit; both loops stop once all
    // 256 entries are used.
    for (int i = 0; i < ItemCount() && usedCount < table.size(); ++i) {
        const TGraphic* graphic = ItemAt(i).Picture().Graphic();
        if (graphic == nullptr) continue;
        for (std::uint32_t colour : graphic->PaletteEntries()) {
            if (usedCount == table.size()) break;
            // The top byte is cleared, so palette entries that differ only in their reserved byte
            // count as one colour.
            colour &= 0x00FFFFFFu;
            if (present(colour)) continue;
            // The free entries are 8 to 247 in order, so the first new colour lands in entry 8 and
            // the next in 9.
            const auto free = std::find(used.begin(), used.end(), false);
            const auto k = static_cast<std::size_t>(free - used.begin());
            table[k] = colour;
            used[k] = true;
            ++usedCount;
        }
    }
    colorTable_ = table;
}

void TPictureCollection::RestoreSurfaces() {
    // Without a bound device, as after ReleaseSurfaces, nothing is made.
    if (device_ != nullptr) device_->MakeResources(*this);
}

void TPictureCollection::ReleaseSurfaces() noexcept {
    for (int i = 0; i < ItemCount(); ++i) ItemAt(i).ReleaseSurfaces();
    device_ = nullptr;
}

std::unique_ptr<THashCollectionItem> TPictureCollection::CreateItem() {
    return std::make_unique<TPictureCollectionItem>(*this);
}

}  // namespace velkaris::assets
