#include "assets/DibUnit.h"

#include <memory>

#include "assets/Dib.h"

namespace velkaris::assets {

void InitializeDibUnit() {
    // Only the file format: neither program has a clipboard to offer pictures on.
    GraphicFormatRegistry::Instance().AddFileFormat(
        {"dib", "Device Independent Bitmap", "TDIB", [] { return std::unique_ptr<TGraphic>(std::make_unique<TDIB>()); }});
}

void FinalizeDibUnit() {
    GraphicFormatRegistry::Instance().RemoveGraphicClass("TDIB");
    DestroyEmptyDibImage();
}

}  // namespace velkaris::assets
