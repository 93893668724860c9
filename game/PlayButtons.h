#pragma once
// The buttons of the play screen: the HUD's, the in-game menu's, the slot panel's and the win
// panel's rectangles, and the highlights the pointer can light there.

#include "game/ButtonRect.h"

namespace velkaris::game {

// Values of HoverButton on the play screen.
inline constexpr int HoverGameMenuResume = 11;
inline constexpr int HoverGameMenuSlots = 12;
inline constexpr int HoverGameMenuSlotsToo = 13;
inline constexpr int HoverGameMenuQuit = 14;
inline constexpr int HoverGameMenuRestart = 15;
inline constexpr int HoverUndo = 18;

// The in-game menu lights its entries in this order.
inline constexpr int kGameMenuHovers[] = {HoverGameMenuRestart, HoverGameMenuResume, HoverGameMenuSlots,
                                          HoverGameMenuSlotsToo, HoverGameMenuQuit};
inline constexpr int kUndoHovers[] = {HoverUndo};

// The undo highlight reaches down to Y 593; a click acts only down to 588.
inline constexpr ButtonRect kUndoHighlightArea{331, 469, 560, 593};
inline constexpr ButtonRect kUndoButton{331, 469, 560, 588};
inline constexpr ButtonRect kHudMenuButton{728, 798, 531, 601};

inline constexpr ButtonRect kGameMenuResume{309, 488, 158, 208};
inline constexpr ButtonRect kGameMenuRestart{309, 488, 215, 265};
inline constexpr ButtonRect kGameMenuSlots{309, 488, 274, 324};
inline constexpr ButtonRect kGameMenuSlotsToo{309, 488, 332, 382};
inline constexpr ButtonRect kGameMenuQuit{309, 488, 387, 437};

inline constexpr ButtonRect kSlotPanelCancel{440, 585, 454, 506};
inline constexpr ButtonRect kSlotPanelSave{327, 435, 454, 506};
inline constexpr ButtonRect kSlotPanelLoad{214, 322, 454, 506};

inline constexpr ButtonRect kWinPanelMainMenu{220, 372, 383, 423};
inline constexpr ButtonRect kWinPanelNextLevel{425, 577, 383, 423};

}  // namespace velkaris::game
