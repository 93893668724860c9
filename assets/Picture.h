#pragma once
// A picture: holds at most one graphic, made from the picture data of an archive by the class
// registered under the class name stored in front of the data.

#include <memory>
#include <span>
#include <string_view>

#include "assets/Graphic.h"
#include "assets/Persistent.h"

namespace velkaris::assets {

class TPicture final : public TPersistent {
public:
    std::string_view ClassName() const override { return "TPicture"; }
    // Claims the binary property "Data", read by ReadDataValue.
    void DefineStreamedProperties(TFiler& filer) override;

    // Null for an empty picture.
    TGraphic* Graphic() const noexcept { return graphic_.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic) noexcept { graphic_ = std::move(graphic); }
    void Clear() noexcept { graphic_.reset(); }
    // 0 for an empty picture.
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Reads picture data: a length byte n (0 to 63), n bytes of class name, then that class's own
    // data. An unregistered name (matched exactly, letter case included), an empty name, a
    // length above 63 or beyond the value, or an empty value leave the picture empty. An error
    // of the class's reader passes on and the picture keeps its previous graphic.
    void ReadDataValue(TStream& stream);

private:
    std::unique_ptr<TGraphic> graphic_;
};

}  // namespace velkaris::assets
