#pragma once
// Program folders for editor tests: image archives written by the test, item by item, and the
// point on the drawing surface that lies in a given cell.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/DibUnit.h"
#include "assets/JpegImage.h"
#include "board/Board.h"
#include "tests/assets/ArchiveBuilder.h"
#include "tests/assets/DibDataBuilder.h"
#include "tests/support/TempFolder.h"

namespace velkaris::editor::testing {

using test::Bytes;

// The graphic classes the editor registers at start, for as long as a test holds this.
struct EditorGraphicUnits {
    EditorGraphicUnits() { assets::RegisterJpegImageFormats(); }
    ~EditorGraphicUnits() { assets::GraphicFormatRegistry::Instance().RemoveGraphicClass("TJPEGImage"); }
    assets::DibUnit Dib;
};

// Picture data of a 24-bit bitmap whose pixel (x, y) is rgb(x, y) (0xRRGGBB).
inline Bytes DibPicture(int width, int height, const std::function<std::uint32_t(int, int)>& rgb)
{
    assets::testing::DibFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitCount = 24;
    const int stride = (width * 3 + 3) / 4 * 4;
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = rgb(x, row);
            fields.pixels.push_back(static_cast<std::uint8_t>(colour));
            fields.pixels.push_back(static_cast<std::uint8_t>(colour >> 8));
            fields.pixels.push_back(static_cast<std::uint8_t>(colour >> 16));
        }
        fields.pixels.resize(fields.pixels.size() + static_cast<std::size_t>(stride - width * 3));
    }
    test::ArchiveBuilder data;
    data.Short("TDIB").Raw(assets::testing::BuildDibData(fields));
    return data.Data();
}

inline Bytes PlainDibPicture(int width = 92, int height = 70, std::uint32_t rgb = 0x336699)
{
    return DibPicture(width, height, [rgb](int, int) { return rgb; });
}

// Picture data of JPEG bytes.
inline Bytes JpegPicture(const Bytes& jpeg)
{
    test::ArchiveBuilder data;
    data.Short("TJPEGImage").Raw(assets::testing::WithLength(jpeg));
    return data.Data();
}

struct ArchiveItem {
    std::string Name;
    Bytes PictureData;  // none: an empty picture
    std::int32_t PatternWidth = 0;
    std::int32_t PatternHeight = 0;
};

inline Bytes ImageArchive(const std::vector<ArchiveItem>& items)
{
    test::ArchiveBuilder archive;
    archive.Begin("TPictureCollectionComponent").Path("List").Collection();
    for (const ArchiveItem& item : items) {
        archive.Item();
        if (!item.Name.empty()) {
            archive.Path("Name").String(item.Name);
        }
        if (item.PatternWidth != 0) {
            archive.Path("PatternHeight").Int32(item.PatternHeight).Path("PatternWidth").Int32(item.PatternWidth);
        }
        if (!item.PictureData.empty()) {
            archive.Path("Picture.Data").Binary(item.PictureData);
        }
        archive.End();
    }
    return archive.End().Finish().Data();
}

// A program folder with a dxg/ and a level/ folder.
class ProgramFolder {
public:
    ProgramFolder()
    {
        std::filesystem::create_directories(folder_.Path() / "dxg");
        std::filesystem::create_directories(folder_.Path() / "level");
    }
    // "<folder>/", as the editor takes it.
    std::string Prefix() const { return folder_.Prefix(); }
    std::filesystem::path Path(const std::string& relative) const { return folder_.Path() / relative; }

    void WriteArchive(const std::string& fileName, const std::vector<ArchiveItem>& items) const
    {
        WriteBytes("dxg/" + fileName, ImageArchive(items));
    }
    // Every archive the editor reads, each with one plain named picture.
    void WritePlainArchives() const
    {
        for (const char* name : {"land.dxg", "ball.dxg", "anm.dxg", "objectball.dxg", "surface.dxg"}) {
            WriteArchive(name, {{"piece", PlainDibPicture()}});
        }
    }
    void WriteBytes(const std::string& relative, const Bytes& bytes) const
    {
        std::ofstream(Path(relative), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    velkaris::testing::TempFolder folder_;
};

// A point of the drawing surface inside cell [i][j] of a board the editor reset: the middle of
// the cell's diamond, moved from board pixels to the surface.
inline std::pair<std::int32_t, std::int32_t> SurfacePointIn(const board::Board& board, std::int32_t i, std::int32_t j)
{
    const board::TPoint top = board.CellShapes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].TopCorner;
    return {top.X - board.ViewOffsetX, top.Y + board::kHalfCellHeight - board.ViewOffsetY};
}

}  // namespace velkaris::editor::testing
