/*
 * Maps the colour identifiers stored in archives to TColor values through one fixed table,
 * searched linearly with SameItemName; the first matching entry wins. Named colours carry their
 * components in the low three bytes. System colours are kSystemColorBase plus an index. The none
 * and default entries reuse the header's constants.
 */
#include "assets/Color.h"

#include <array>

#include "assets/ItemName.h"

namespace velkaris::assets {

namespace {

// Pairs one identifier with its raw 32-bit value; the value is cast to the signed TColor only when
// it is returned.
struct ColorIdent {
    std::string_view name;
    std::uint32_t value;
};

// Example: SystemColor(15) = 0x80000000 + 15 = 0x8000000F.
constexpr std::uint32_t SystemColor(std::uint32_t index) { return kSystemColorBase + index; }

// The element count is fixed at 49. System colour indices 25 and 26 have no identifier, so the
// list jumps from 24 to 27.
constexpr std::array<ColorIdent, 49> kColorIdents = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", static_cast<std::uint32_t>(kColorNone)},
    {"clDefault", static_cast<std::uint32_t>(kColorDefault)},
    {"clScrollBar", SystemColor(0)},
    {"clBackground", SystemColor(1)},
    {"clActiveCaption", SystemColor(2)},
    {"clInactiveCaption", SystemColor(3)},
    {"clMenu", SystemColor(4)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clMenuText", SystemColor(7)},
    {"clWindowText", SystemColor(8)},
    {"clCaptionText", SystemColor(9)},
    {"clActiveBorder", SystemColor(10)},
    {"clInactiveBorder", SystemColor(11)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clHighlight", SystemColor(13)},
    {"clHighlightText", SystemColor(14)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnShadow", SystemColor(16)},
    {"clGrayText", SystemColor(17)},
    {"clBtnText", SystemColor(18)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clBtnHighlight", SystemColor(20)},
    {"cl3DDkShadow", SystemColor(21)},
    {"cl3DLight", SystemColor(22)},
    {"clInfoText", SystemColor(23)},
    {"clInfoBk", SystemColor(24)},
    {"clGradientActiveCaption", SystemColor(27)},
    {"clGradientInactiveCaption", SystemColor(28)},
}};

}  // namespace

std::optional<TColor> ColorFromIdent(std::string_view ident) noexcept {
    for (const ColorIdent& entry : kColorIdents) {
        // The cast makes system colour values, which have the top bit set, negative as TColor.
        if (SameItemName(entry.name, ident)) return static_cast<TColor>(entry.value);
    }
    return std::nullopt;
}

}  // namespace velkaris::assets
