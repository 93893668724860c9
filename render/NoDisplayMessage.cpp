/*
 * Builds the one-line messages for a missing display or an unusable platform, all sharing the
 * opening that Start gives.
 */
#include "render/NoDisplayMessage.h"

namespace velkaris::render {
namespace {

// A null pointer and an empty string both count as no value.
bool Given(const char* value) { return value != nullptr && *value != '\0'; }

std::string Start(std::string_view shown) { return "No display to show the " + std::string(shown) + " on: "; }

}  // namespace

std::string NoDisplayMessage(std::string_view shown, const char* display, const char* waylandDisplay)
{
    const std::string start = Start(shown);
    // When both environment values are set, the message names both displays, X first.
    if (Given(display) && Given(waylandDisplay)) {
        return start + "cannot open X display \"" + display + "\" or Wayland display \"" + waylandDisplay + "\"";
    }
    if (Given(display)) {
        return start + "cannot open X display \"" + display + "\"";
    }
    if (Given(waylandDisplay)) {
        return start + "cannot open Wayland display \"" + waylandDisplay + "\"";
    }
    // Reached only when the environment gives neither value.
    return start + "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string NoPlatformMessage(std::string_view shown, std::string_view platform, std::string_view reason)
{
    return Start(shown) + "cannot use the platform \"" + std::string(platform) + "\" (" + std::string(reason) + ")";
}

}  // namespace velkaris::render
