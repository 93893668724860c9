/*
 * Reads and writes the options file, draws the options screen and applies clicks on its buttons,
 * and plays sound effects. Two copies are kept: State.Options is what the screen edits and draws,
 * and State.SavedOptions is what was last read or written. Mode 0 of ReadWriteOptions reads into
 * both, and any other mode writes the edited copy and makes it the saved one. Both modes then
 * recompute ScrollStep and FramesPerCell from the edited copy.
 */
#include "game/Form1.h"
#include "game/platform/IniFile.h"

namespace velkaris::game {
namespace {

struct RadioMark {
    // The option whose value "1" lights the radio mark drawn at x, y.
    std::string toption::*field;
    int x;
    int y;
};

// The first scroll-speed mark sits one pixel lower than the other two.
const RadioMark kRadioMarks[] = {
    {&toption::srs_slow, 249, 300},   {&toption::srs_normal, 350, 299}, {&toption::srs_fast, 466, 299},
    {&toption::bts_slow, 249, 406},   {&toption::bts_normal, 350, 406}, {&toption::bts_fast, 466, 406},
};

// Indexed by PlaySoundEffect's argument; effect 0, "downbtn", is the sound every button click
// plays.
constexpr std::string_view kEffectSounds[] = {"downbtn", "movebtn", "goobject", "win"};

}  // namespace

void TForm1::ReadWriteOptions(int mode) {
    IniFile file(programFolder_ + std::string(kOptionFileName));
    if (mode == 0) {
        State.SavedOptions = ReadOptions(file);
        State.Options = State.SavedOptions;
    } else {
        WriteOptions(file, State.Options);
        State.SavedOptions = State.Options;
    }
    SetSpeeds(State.Options, State.ScrollStep, State.FramesPerCell);
}

void TForm1::DrawOptions() {
    if (!DXDraw1.CanDraw()) return;
    DXDraw1.FillColor(0);
    const toption& options = State.Options;
    DrawPicture("option", 209, 64);
    if (options.autosave == "1") DrawPicture("op-autosave-hot", 235, 90);
    if (options.backgroundmusic == "0") DrawPicture("op-backgroundmusic", 235, 141);
    if (options.soundeffect == "0") DrawPicture("op-soundeffect", 235, 193);
    for (const auto& mark : kRadioMarks) {
        if (options.*mark.field == "1") DrawPicture("op-radio", mark.x, mark.y);
    }
}

void TForm1::OptionsClick(int x, int y) {
    for (const auto& button : OptionButtons()) {
        // Buttons are not exclusive: each one holding the point plays the click sound and applies
        // its change.
        if (!button.rect.Contains(x, y)) continue;
        PlaySoundEffect(0);
        button.Apply(State.Options);
    }
}

void TForm1::PlaySoundEffect(int effect) {
    // The saved copy rules, so switching sound effects on the screen changes nothing until the
    // options are written.
    if (State.SavedOptions.soundeffect != "1") return;
    // An index outside the table, such as 4 or -1, plays nothing.
    if (effect < 0 || effect >= static_cast<int>(std::size(kEffectSounds))) return;
    DXWaveList1.FindByName(kEffectSounds[effect]).PlayWave(false);
}

}  // namespace velkaris::game
