/*
 * Recognises the SDL video back-ends that draw nowhere and checks whether SDL_VIDEODRIVER names
 * one, comparing names without regard to letter case.
 */
#include "game/platform/MissingDisplay.h"

#include <algorithm>
#include <array>

#include "game/platform/AsciiCase.h"

namespace velkaris::game {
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
        // Each comma-separated name is compared as it stands: "x11,dummy" matches "dummy", but "
        // dummy" with a leading space does not.
        if (SameIgnoringCase(rest.substr(0, comma), videoDriver)) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace velkaris::game
