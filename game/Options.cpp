/*
 * Connects the options to option.ini and to the options screen. ReadOptions and WriteOptions walk
 * kOptionKeys through member pointers, and SetSpeeds turns the chosen speed fields into the scroll
 * step and frames per cell. Each entry of kButtons pairs a screen rectangle with the field it
 * changes. Apply edits only the toption passed in, not the file.
 */
#include "game/Options.h"

#include "game/platform/IniFile.h"

namespace velkaris::game {
namespace {

using Field = std::string toption::*;

// The empty braces value-initialise both member pointers of others to null, which is what IsToggle
// tests.
constexpr OptionButton Toggle(ButtonRect rect, Field field) { return {rect, field, {}}; }
constexpr OptionButton Radio(ButtonRect rect, Field field, Field other1, Field other2) {
    return {rect, field, {other1, other2}};
}

// The scroll and ball rows differ by one pixel at the slow and normal buttons.
const std::array<OptionButton, 9> kButtons = {{
    Toggle({235, 568, 90, 134}, &toption::autosave),
    Toggle({235, 568, 141, 185}, &toption::backgroundmusic),
    Toggle({235, 568, 193, 237}, &toption::soundeffect),
    Radio({250, 335, 298, 334}, &toption::srs_slow, &toption::srs_normal, &toption::srs_fast),
    Radio({350, 454, 298, 334}, &toption::srs_normal, &toption::srs_slow, &toption::srs_fast),
    Radio({466, 549, 298, 334}, &toption::srs_fast, &toption::srs_slow, &toption::srs_normal),
    Radio({249, 335, 405, 441}, &toption::bts_slow, &toption::bts_normal, &toption::bts_fast),
    Radio({350, 455, 405, 441}, &toption::bts_normal, &toption::bts_slow, &toption::bts_fast),
    Radio({466, 549, 405, 441}, &toption::bts_fast, &toption::bts_slow, &toption::bts_normal),
}};

}  // namespace

toption ReadOptions(IniFile& file) {
    toption options;
    for (const auto& key : kOptionKeys) options.*key.field = file.ReadValue(kOptionSection, key.name, "");
    return options;
}

void WriteOptions(IniFile& file, const toption& options) {
    for (const auto& key : kOptionKeys) file.WriteValue(kOptionSection, key.name, options.*key.field);
}

void SetSpeeds(const toption& options, int& scrollStep, int& framesPerCell) {
    if (options.srs_slow == "1") scrollStep = 2;
    if (options.srs_normal == "1") scrollStep = 4;
    if (options.srs_fast == "1") scrollStep = 6;
    if (options.bts_slow == "1") framesPerCell = 15;
    if (options.bts_normal == "1") framesPerCell = 10;
    if (options.bts_fast == "1") framesPerCell = 5;
}

void OptionButton::Apply(toption& options) const {
    if (IsToggle()) {
        // A toggle left empty by a missing key becomes "0" on its first click, since only "0"
        // turns into "1".
        options.*field = options.*field == "0" ? "1" : "0";
        return;
    }
    // Clearing the other two fields first leaves exactly one "1" in the group, whatever the file
    // held.
    options.*others[0] = "0";
    options.*others[1] = "0";
    options.*field = "1";
}

std::span<const OptionButton> OptionButtons() { return kButtons; }

}  // namespace velkaris::game
