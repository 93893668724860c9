/*
 * Builds the notebook's palettes from picture collections and finds a page by its name.
 * AppendPalette walks the items in order, giving each named item a button placed below the last.
 * Each button's glyph is one MakeGlyph scales out of the item's own bitmap file image.
 */
#include "editor/model/Palette.h"

#include "assets/Dib.h"
#include "assets/Stream.h"

namespace velkaris::editor {

std::optional<std::size_t> KindPageIndex(std::string_view page) noexcept
{
    for (std::size_t index = 0; index < kKindPages.size(); ++index) {
        if (kKindPages[index].Page == page) {
            return index;
        }
    }
    return std::nullopt;
}

void AppendPalette(std::vector<Palette>& palettes, std::string_view scrollBox, const assets::TPictureCollection& items)
{
    Palette& palette = palettes.emplace_back(Palette{std::string(scrollBox), {}});
    int top = kPaletteFirstTop;
    for (int index = 0; index < items.ItemCount(); ++index) {
        const assets::TPictureCollectionItem& item = items.ItemAt(index);
        // Unnamed items get no button, yet captions keep the item index: with only items 0 and 2
        // named, the captions are "0" and "2" and the tops 6 and 86.
        if (item.Name().empty()) {
            continue;
        }
        PaletteButton& button = palette.Buttons.emplace_back();
        button.Name = std::string(scrollBox) + "sb" + std::to_string(index);
        button.Caption = std::to_string(index);
        button.Top = top;
        top += kPaletteButtonStep;
        button.Glyph = MakeGlyph(item.Picture());
        // Reached only when MakeGlyph returned, so a button whose glyph threw stays unclickable.
        button.Clickable = true;
    }
}

std::optional<assets::RgbImage> MakeGlyph(const assets::TPicture& picture)
{
    const assets::TGraphic* graphic = picture.Graphic();
    if (graphic == nullptr || graphic->Empty()) {
        return std::nullopt;
    }
    assets::TMemoryStream fileImage;
    graphic->WriteToStream(fileImage);
    fileImage.SetPosition(0);
    assets::TDIB scratch;
    scratch.LoadFromStream(fileImage);
    const assets::RgbImage source = scratch.ToRgbImage();

    assets::RgbImage glyph{kGlyphSize, kGlyphSize,
                           std::vector<std::uint32_t>(kGlyphSize * kGlyphSize, kButtonFaceRgb)};
    // Nearest neighbour, each glyph pixel taking the source pixel under its centre.
    const auto sourceOf = [](int at) { return (2 * at + 1) * kGlyphSourceSize / (2 * kGlyphScaledSize); };
    for (int y = 0; y < kGlyphScaledSize && sourceOf(y) < source.height; ++y) {
        const std::size_t sourceRow = static_cast<std::size_t>(sourceOf(y)) * static_cast<std::size_t>(source.width);
        for (int x = 0; x < kGlyphScaledSize && sourceOf(x) < source.width; ++x) {
            glyph.pixels[static_cast<std::size_t>(y * kGlyphSize + x)] =
                source.pixels[sourceRow + static_cast<std::size_t>(sourceOf(x))];
        }
    }
    return glyph;
}

}  // namespace velkaris::editor
