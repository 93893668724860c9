/*
 * One table pairs each HoverButton value with its highlight picture and position and with the
 * rectangle that lights it. HighlightOf and HoverAt reach the table only through EntryOf, which
 * checks the value's range, so 0 and out-of-range values give no highlight and match no point.
 */
#include "game/Buttons.h"

#include <array>

#include "game/PlayButtons.h"

namespace velkaris::game {
namespace {

// The highlight comes first, so each row below gives the picture and its top-left point, then the
// button rectangle.
struct HoverButtonEntry {
    Highlight highlight;
    ButtonRect rect;
};

// Indexed by HoverButton - 1. Some highlights sit one pixel off their neighbours on purpose:
// they match the pictures they light up.
constexpr std::array<HoverButtonEntry, kLastHoverButton> kHoverButtons = {{
    {{"hotbutton", 262, 272}, kLevelListButton},
    {{"hotbutton", 262, 318}, kLoadGameButton},
    {{"hotbutton", 262, 363}, kOptionsButton},
    {{"hotbutton", 262, 409}, kAboutButton},
    {{"hotbutton", 262, 454}, kInfoButton},
    {{"hotbutton", 262, 498}, kExitButton},
    {{"hotbutton", 77, 534}, kLevelSelectBackButton},
    {{"hotbutton", 479, 535}, kLevelSelectPlayButton},
    {{"hotbtn2", 310, 452}, kLevelPage1Button},
    {{"hotbtn2", 450, 453}, kLevelPage2Button},
    {{"hotbutton", 279, 168}, kGameMenuResume},
    {{"hotbutton", 279, 284}, kGameMenuSlots},
    {{"hotbutton", 279, 342}, kGameMenuSlotsToo},
    {{"hotbutton", 279, 397}, kGameMenuQuit},
    {{"hotbutton", 279, 225}, kGameMenuRestart},
    {{"hotbutton", 291, 543}, kInfoBackButton},
    {{"hotbutton", 274, 539}, kAboutBackButton},
    {{"undo_hot", 331, 560}, kUndoHighlightArea},
}};

// The entry of HoverButton value 1 to 18; null for any other value.
const HoverButtonEntry* EntryOf(int value) {
    // For example, 0 (nothing hovered) and 19 give null, and 18 reads index 17, the undo row. A
    // new value needs its row in this order.
    if (value < 1 || value > kLastHoverButton) return nullptr;
    return &kHoverButtons[static_cast<std::size_t>(value - 1)];
}

}  // namespace

std::optional<Highlight> HighlightOf(int hoverButton) {
    if (const HoverButtonEntry* entry = EntryOf(hoverButton)) return entry->highlight;
    return std::nullopt;
}

// Where rectangles overlap, the value listed earlier wins. A value with no entry is skipped.
// Bounds are inclusive, so with kExitButton the point (472, 533) still hits.
int HoverAt(std::span<const int> values, int x, int y) {
    for (const int value : values) {
        const HoverButtonEntry* entry = EntryOf(value);
        if (entry && entry->rect.Contains(x, y)) return value;
    }
    return 0;
}

}  // namespace velkaris::game
