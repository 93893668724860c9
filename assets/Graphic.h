#pragma once
// The graphic classes a picture can hold, and the registry that decides which class decodes a
// picture's data by the class name stored in front of it.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkaris::assets {

class TStream;

// Pixels for the programs' drawing side: 0x00RRGGBB, top row first, width * height entries.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Takes a decoded picture one row at a time, so that no whole 32-bit copy of it need exist.
class RgbRowSink {
public:
    virtual ~RgbRowSink() = default;
    // Once, before the first row; both sizes are above zero.
    virtual void Begin(int width, int height) = 0;
    // Row y (0 is the top row): width pixels, 0x00RRGGBB. Rows come in order, each once.
    virtual void Row(int y, std::span<const std::uint32_t> pixels) = 0;
};

// Collects the rows into one image.
class RgbImageCollector final : public RgbRowSink {
public:
    void Begin(int width, int height) override;
    void Row(int y, std::span<const std::uint32_t> pixels) override;
    RgbImage Take() && { return std::move(image_); }

private:
    RgbImage image_;
};

class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual std::string_view ClassName() const = 0;
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Reads the class's own data from the stream's position (the rest of a picture's data).
    virtual void ReadPictureData(TStream& stream) = 0;
    // Writes the picture in its own file format; a bitmap writes a bitmap file image. Nothing
    // for an empty graphic.
    virtual void WriteToStream(TStream& stream) const = 0;
    // The picture's pixels, decoded; an empty image for an empty graphic.
    virtual RgbImage ToRgbImage() const = 0;
    // The same pixels as ToRgbImage, row by row; nothing at all for an empty graphic.
    virtual void DecodeRows(RgbRowSink& sink) const;
    // Colour entries (RGBQUAD values: blue + 256 * green + 65536 * red) a colour table is built
    // from: all 256 of a palette picture's table, or the graphic's palette; none for others.
    virtual std::vector<std::uint32_t> PaletteEntries() const { return {}; }
};

struct GraphicFormat {
    std::string extension;    // lower case, without the dot
    std::string description;
    std::string className;
    std::function<std::unique_ptr<TGraphic>()> create;
};

// Each program's list of graphic classes. The first registrations (metafiles, icons, bitmaps)
// exist from the moment the registry is first used; the DIB unit and the editor's JPEG support
// add theirs at program start.
class GraphicFormatRegistry {
public:
    static GraphicFormatRegistry& Instance();

    void AddFileFormat(GraphicFormat format);
    // Removes every registration of that class.
    void RemoveGraphicClass(std::string_view className);
    // Searched from the last registration made to the first; the name must match exactly,
    // letter case included. Null when no registration has the class.
    const GraphicFormat* FindByClassName(std::string_view className) const;
    const std::vector<GraphicFormat>& Formats() const noexcept { return formats_; }

private:
    GraphicFormatRegistry();
    std::vector<GraphicFormat> formats_;
};

}  // namespace velkaris::assets
