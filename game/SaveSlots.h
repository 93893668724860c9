#pragma once
// The five save slots: each one's file in the save folder and its row on the slot panel. The
// chosen slot is kept as its row's top, which is how the panel highlights it.

#include <array>
#include <optional>
#include <string_view>

#include "game/ButtonRect.h"

namespace velkaris::game {

struct SaveSlot {
    std::string_view fileName;
    // All bounds inclusive; rows are 61 pixels high with gaps between them.
    ButtonRect row;
    int headerX = 0;
    int headerY = 0;
};

inline constexpr int kSlotCount = 5;

inline constexpr std::array<SaveSlot, kSlotCount> kSaveSlots = {{
    {"1.sav", {218, 581, 94, 154}, 243, 115},
    {"2.sav", {218, 581, 161, 221}, 243, 181},
    {"3.sav", {218, 581, 228, 288}, 243, 249},
    {"4.sav", {218, 581, 296, 356}, 243, 317},
    {"5.sav", {218, 581, 364, 424}, 243, 386},
}};

// The SlotY of slot 1, where the autosave goes.
inline constexpr int kFirstSlotY = kSaveSlots[0].row.top;

// The index of the slot whose row holds the point; nothing in a gap or off the panel.
constexpr std::optional<int> SlotRowAt(int x, int y) {
    for (int k = 0; k < kSlotCount; ++k) {
        if (kSaveSlots[static_cast<std::size_t>(k)].row.Contains(x, y)) return k;
    }
    return std::nullopt;
}

// The index of the slot a SlotY names.
constexpr std::optional<int> SlotOfY(int slotY) {
    for (int k = 0; k < kSlotCount; ++k) {
        if (kSaveSlots[static_cast<std::size_t>(k)].row.top == slotY) return k;
    }
    return std::nullopt;
}

}  // namespace velkaris::game
