#pragma once
// The game's five settings as stored in option.ini, the speeds derived from them, and what a
// click on the options screen does to them.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/ButtonRect.h"

namespace velkaris::game {

class IniFile;

// Each field holds its key's text: "1" on or chosen, "0" off, anything else (also empty, for a
// missing key) counts as neither.
struct toption {
    std::string autosave;
    std::string backgroundmusic;
    std::string soundeffect;
    std::string srs_slow;
    std::string srs_normal;
    std::string srs_fast;
    std::string bts_slow;
    std::string bts_normal;
    std::string bts_fast;

    bool operator==(const toption&) const = default;
};

inline constexpr std::string_view kOptionFileName = "option.ini";
inline constexpr std::string_view kOptionSection = "OPTION";

struct OptionKey {
    std::string_view name;
    std::string toption::*field;
};

// The keys in the order they are read and written.
inline const std::array<OptionKey, 9> kOptionKeys = {{
    {"autosave", &toption::autosave},
    {"backgroundmusic", &toption::backgroundmusic},
    {"soundeffect", &toption::soundeffect},
    {"srs_slow", &toption::srs_slow},
    {"srs_normal", &toption::srs_normal},
    {"srs_fast", &toption::srs_fast},
    {"bts_slow", &toption::bts_slow},
    {"bts_normal", &toption::bts_normal},
    {"bts_fast", &toption::bts_fast},
}};

// Every key of section "OPTION"; a missing file, section or key gives the empty text.
toption ReadOptions(IniFile& file);
// Writes every key in order; throws at the first key that cannot be written.
void WriteOptions(IniFile& file, const toption& options);

// Six separate tests in order, so the last "1" of a group wins; a group without "1" leaves its
// speed as it is.
void SetSpeeds(const toption& options, int& scrollStep, int& framesPerCell);

// A button of the options screen and what it does to the edited options.
struct OptionButton {
    ButtonRect rect;
    // The field a toggle flips, or the field a radio button chooses.
    std::string toption::*field;
    // For a radio button, the other two fields of its group; empty for a toggle.
    std::array<std::string toption::*, 2> others;

    bool IsToggle() const noexcept { return others[0] == nullptr; }
    // Toggle: "0" becomes "1", anything else "0". Radio: the others "0", the field "1".
    void Apply(toption& options) const;
};

// In the order they are tested.
std::span<const OptionButton> OptionButtons();

}  // namespace velkaris::game
