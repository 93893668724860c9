#pragma once
// The buttons of the screens: which rectangle highlights which button, where each highlight is
// drawn, and the rectangles the click handler tests.

#include <optional>
#include <span>
#include <string_view>

#include "game/ButtonRect.h"

namespace velkaris::game {

// Values of HoverButton.
inline constexpr int HoverLevelList = 1;
inline constexpr int HoverLoadGame = 2;
inline constexpr int HoverOptions = 3;
inline constexpr int HoverAbout = 4;
inline constexpr int HoverInfo = 5;
inline constexpr int HoverExit = 6;
inline constexpr int HoverLevelSelectBack = 7;
inline constexpr int HoverLevelSelectPlay = 8;
inline constexpr int HoverLevelPage1 = 9;
inline constexpr int HoverLevelPage2 = 10;
inline constexpr int HoverInfoBack = 16;
inline constexpr int HoverAboutBack = 17;
inline constexpr int kLastHoverButton = 18;

struct Highlight {
    std::string_view picture;
    int x = 0;
    int y = 0;
};

// The highlight drawn for HoverButton 1 to 18; nothing for any other value.
std::optional<Highlight> HighlightOf(int hoverButton);

// The HoverButton values a screen's pointer moves can set, in the order they are tested.
inline constexpr int kMainMenuHovers[] = {HoverLevelList, HoverLoadGame, HoverOptions,
                                           HoverAbout,     HoverInfo,     HoverExit};
inline constexpr int kLevelSelectHovers[] = {HoverLevelSelectBack, HoverLevelSelectPlay, HoverLevelPage1,
                                             HoverLevelPage2};
inline constexpr int kInfoHovers[] = {HoverInfoBack};
inline constexpr int kAboutHovers[] = {HoverAboutBack};

// The first of the values whose rectangle holds the point, or 0.
int HoverAt(std::span<const int> values, int x, int y);

// Main menu entries; the same rectangles light them up.
inline constexpr ButtonRect kLevelListButton{292, 472, 272, 307};
inline constexpr ButtonRect kLoadGameButton{292, 472, 318, 353};
inline constexpr ButtonRect kOptionsButton{292, 472, 363, 398};
inline constexpr ButtonRect kAboutButton{292, 472, 409, 444};
inline constexpr ButtonRect kInfoButton{292, 472, 454, 489};
inline constexpr ButtonRect kExitButton{292, 472, 498, 533};

// The level-select screen. Clicks inside the list area go to the entries.
inline constexpr ButtonRect kLevelListArea{32, 758, 25, 392};
inline constexpr ButtonRect kLevelSelectBackButton{102, 291, 529, 570};
inline constexpr ButtonRect kLevelSelectPlayButton{504, 692, 530, 572};
inline constexpr ButtonRect kLevelPage1Button{307, 348, 449, 490};
inline constexpr ButtonRect kLevelPage2Button{447, 489, 449, 490};

// The load screen: the slot panel opened from the main menu.
inline constexpr ButtonRect kLoadScreenBackButton{440, 585, 454, 506};
inline constexpr ButtonRect kLoadScreenLoadButton{214, 322, 454, 506};

inline constexpr ButtonRect kInfoBackButton{319, 500, 538, 582};
inline constexpr ButtonRect kAboutBackButton{308, 480, 531, 580};

inline constexpr ButtonRect kOptionsCancelButton{403, 564, 468, 517};
inline constexpr ButtonRect kOptionsOkButton{229, 390, 468, 517};

}  // namespace velkaris::game
