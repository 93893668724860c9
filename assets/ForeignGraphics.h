#pragma once
// Graphic classes whose data belongs to another platform. They are registered so that picture
// data naming them is recognised, and read as empty pictures: no archive of ours holds them.

#include "assets/Graphic.h"

namespace velkaris::assets {

class TEmptyForeignGraphic : public TGraphic {
public:
    bool Empty() const override { return true; }
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    // The rest of the picture data is left unread.
    void ReadPictureData(TStream&) override {}
    void WriteToStream(TStream&) const override {}
    RgbImage ToRgbImage() const override { return {}; }
};

class TMetafile final : public TEmptyForeignGraphic {
public:
    std::string_view ClassName() const override { return "TMetafile"; }
};

class TIcon final : public TEmptyForeignGraphic {
public:
    std::string_view ClassName() const override { return "TIcon"; }
};

}  // namespace velkaris::assets
