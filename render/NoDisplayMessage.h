#pragma once
// Both programs say in one line, in the same words, that there is no display to show them on.

#include <string>
#include <string_view>

namespace velkaris::render {

// The one line said when there is no display to show the program on, naming what it shows ("game",
// "editor") and the display missing: the X display or Wayland socket the environment gives (null
// or empty when it gives none).
std::string NoDisplayMessage(std::string_view shown, const char* display, const char* waylandDisplay);

// The same line when the program was asked for a way to show itself (a platform, a driver) that
// could not be used: it names what was asked for and the reason the toolkit gave.
std::string NoPlatformMessage(std::string_view shown, std::string_view platform, std::string_view reason);

}  // namespace velkaris::render
