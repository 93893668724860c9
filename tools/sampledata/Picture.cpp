/*
 * Cuts pictures into patterns and builds them, either from one finished image or as a row of
 * separately drawn patterns.
 */
#include "tools/sampledata/Picture.h"

namespace velkaris::sampledata {

Image Picture::Pattern(int k) const {
    if (patternWidth <= 0 || patternHeight <= 0) {
        return image;
    }
    // Patterns run row by row. With 4 columns, k = 6 is column 2 of row 1.
    const int columns = image.Width() / patternWidth;
    return image.Crop((k % columns) * patternWidth, (k / columns) * patternHeight, patternWidth, patternHeight);
}

Picture PatternStrip(std::string name, int patternWidth, int patternHeight, int count,
                     const std::function<void(Image&, int)>& draw, PixelRules rules) {
    Picture picture;
    picture.name = std::move(name);
    picture.patternWidth = patternWidth;
    picture.patternHeight = patternHeight;
    picture.rules = rules;
    picture.image = Image(patternWidth * count, patternHeight);
    for (int k = 0; k < count; ++k) {
        // Each pattern is drawn on its own blank image and then copied in, so a draw call can't
        // spill into its neighbours.
        Image pattern(patternWidth, patternHeight);
        draw(pattern, k);
        picture.image.Draw(pattern, k * patternWidth, 0);
    }
    return picture;
}

Picture SinglePicture(std::string name, Image image, PixelRules rules) {
    Picture picture;
    picture.name = std::move(name);
    picture.image = std::move(image);
    picture.rules = rules;
    return picture;
}

}  // namespace velkaris::sampledata
