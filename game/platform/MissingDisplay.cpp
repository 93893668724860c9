#include "game/platform/MissingDisplay.h"

#include <algorithm>
#include <array>

#include "game/platform/AsciiCase.h"

namespace velkaris::game {
namespace {

bool Given(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

bool ShowsNothing(std::string_view videoDriver) {
    constexpr std::array<std::string_view, 3> kInvisible = {"offscreen", "dummy", "evdev"};
    return std::any_of(kInvisible.begin(), kInvisible.end(),
                       [&](std::string_view name) { return SameIgnoringCase(name, videoDriver); });
}

bool AskedFor(std::string_view videoDriver, const char* requested) {
    if (requested == nullptr) return false;
    std::string_view rest(requested);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (SameIgnoringCase(rest.substr(0, comma), videoDriver)) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

std::string NoDisplayMessage(const char* display, const char* waylandDisplay) {
    const std::string start = "No display to show the game on: ";
    if (Given(display) && Given(waylandDisplay))
        return start + "cannot open X display \"" + display + "\" or Wayland display \"" + waylandDisplay + "\"";
    if (Given(display)) return start + "cannot open X display \"" + display + "\"";
    if (Given(waylandDisplay)) return start + "cannot open Wayland display \"" + waylandDisplay + "\"";
    return start + "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

}  // namespace velkaris::game
