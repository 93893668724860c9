#pragma once
// One picture of an archive as drawn: its name, its whole image (all patterns side by side)
// and how it is cut into patterns and reduced to archive pixels.

#include <functional>
#include <string>
#include <vector>

#include "tools/sampledata/DibWriter.h"
#include "tools/sampledata/Image.h"

namespace velkaris::sampledata {

struct Picture {
    std::string name;
    Image image;
    int patternWidth = 0;  // 0 with patternHeight 0: one pattern, the whole picture
    int patternHeight = 0;
    PixelRules rules;

    int PatternCount() const {
        if (patternWidth <= 0 || patternHeight <= 0) {
            return 1;
        }
        return (image.Width() / patternWidth) * (image.Height() / patternHeight);
    }
    // Pattern k cut out of the image, numbered row by row.
    Image Pattern(int k) const;
};

struct ArchiveArt {
    std::string fileName;  // e.g. "main.dxg"
    std::vector<Picture> pictures;
};

// A picture of count patterns of the given size in one row, each drawn by draw(pattern, k).
Picture PatternStrip(std::string name, int patternWidth, int patternHeight, int count,
                     const std::function<void(Image&, int)>& draw, PixelRules rules = {});
Picture SinglePicture(std::string name, Image image, PixelRules rules = {});

}  // namespace velkaris::sampledata
