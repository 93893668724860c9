#pragma once
// The pictures of main.dxg: screens, panels, buttons, highlights, digits and pointers, each
// drawn to the rectangles the game's input handling tests.

#include "tools/sampledata/Picture.h"
#include "tools/sampledata/Scene.h"
#include "tools/sampledata/Text.h"

namespace velkaris::sampledata {

// Menu screens (MenuArt.cpp).
Image MainMenuBackground(Fonts& fonts, const PieceSet& pieces);
Image MenuEntry(Fonts& fonts, std::string_view label);
Image IntroPicture(Fonts& fonts);
Image InfoScreen(Fonts& fonts, const PieceSet& pieces);
Image AboutScreen(Fonts& fonts, const PieceSet& pieces);
Image EditorAboutPicture(Fonts& fonts, const PieceSet& pieces);  // 385 x 100

// Highlights and pointers (HighlightArt.cpp).
Image HotButton();
Image HotPageButton();
Image HotLevelEntry();
Image HotSlotRow();
Image PointerArrow();
Image PointerHand();
Image PointerGo();

// Play screen (HudArt.cpp).
Image LevelPad(Fonts& fonts);
Image TimePad(Fonts& fonts);
Image StepsPad(Fonts& fonts);
Image MenuPad(Fonts& fonts);
Image UndoButton(Fonts& fonts, bool lit);
Picture BigDigits(Fonts& fonts);    // "num2"
Picture SmallDigits(Fonts& fonts);  // "timer"
Image GameMenu(Fonts& fonts);
Image WinPanel(Fonts& fonts);

// Level list, save slots and options (PanelArt.cpp).
Image LevelSelectScreen(Fonts& fonts);
Image SlotPanel(Fonts& fonts, bool withSave);
Image OptionsPanel(Fonts& fonts);
Image OptionRow(Fonts& fonts, std::string_view label, bool checked);
Image RadioMark();

ArchiveArt MainArchive(Fonts& fonts, const PieceSet& pieces);

}  // namespace velkaris::sampledata
