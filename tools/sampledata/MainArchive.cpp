/*
 * Builds the picture list of main.dxg, in which position matters. The game reaches items 0 to 8 by
 * index and finds the rest by name, and the direction markers must sit at 32 to 35. Full-screen
 * pictures get the screen rules and the others default rules. Inserting or removing an item before
 * the markers moves them off those positions.
 */
#include "tools/sampledata/MainArt.h"
#include "tools/sampledata/PieceArt.h"

namespace velkaris::sampledata {

ArchiveArt MainArchive(Fonts& fonts, const PieceSet& pieces) {
    const PixelRules screen{true, {}};
    ArchiveArt archive{"main.dxg", {}};
    // Wraps one image as a single-picture item; name and image are moved in.
    auto add = [&](std::string name, Image image, PixelRules rules = {}) {
        archive.pictures.push_back(SinglePicture(std::move(name), std::move(image), rules));
    };
    // Items the game addresses by index: 0 to 8. Their names are for the editor and tools only.
    add("menu-backdrop", MainMenuBackground(fonts, pieces), screen);
    add("menu-levels", MenuEntry(fonts, "Select Level"));
    add("menu-load", MenuEntry(fonts, "Load Game"));
    add("menu-options", MenuEntry(fonts, "Options"));
    add("menu-about", MenuEntry(fonts, "About"));
    add("menu-info", MenuEntry(fonts, "How to Play"));
    add("exit", MenuEntry(fonts, "Exit"));
    add("info-screen", InfoScreen(fonts, pieces), screen);
    add("intro-logo", IntroPicture(fonts), screen);
    // Items found by name fill 9 to 31, so that the direction markers land on 32 to 35.
    add("cursor", PointerArrow());
    add("cursorhand", PointerHand());
    add("cursorgo", PointerGo());
    add("hotbutton", HotButton());
    add("hotbtn2", HotPageButton());
    add("undo_hot", UndoButton(fonts, true));
    add("lpad", LevelPad(fonts));
    add("tpad", TimePad(fonts));
    add("steps", StepsPad(fonts));
    add("menu", MenuPad(fonts));
    add("undo", UndoButton(fonts, false));
    // The digit strips are already Pictures of several patterns, so they are pushed as they are
    // and take items 20 and 21.
    archive.pictures.push_back(BigDigits(fonts));
    archive.pictures.push_back(SmallDigits(fonts));
    add("submenu", GameMenu(fonts));
    add("win", WinPanel(fonts));
    add("sellev", LevelSelectScreen(fonts), screen);
    add("hotsel", HotLevelEntry());
    add("loadsave", SlotPanel(fonts, true));
    add("loadnosave", SlotPanel(fonts, false));
    add("hotloadsave", HotSlotRow());
    add("option", OptionsPanel(fonts));
    add("op-autosave-hot", OptionRow(fonts, "Autosave", true));
    add("op-backgroundmusic", OptionRow(fonts, "Background Music", false));
    // Counting from 9 with cursor, op-backgroundmusic is item 31, so the markers begin at 32.
    archive.pictures.insert(archive.pictures.end(), pieces.markers.begin(), pieces.markers.end());
    // Follows the markers, so it is the only option item placed after them.
    add("op-soundeffect", OptionRow(fonts, "Sound Effects", false));
    add("op-radio", RadioMark());
    add("about", AboutScreen(fonts, pieces), screen);
    return archive;
}

}  // namespace velkaris::sampledata
