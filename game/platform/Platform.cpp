/*
 * Builds the display mode failure message: 640, 480, 16 give "Display mode cannot be changed
 * (640x480 16bit)".
 */
#include "game/platform/Platform.h"

namespace velkaris::game {

std::string DisplayModeError(int width, int height, int bitCount) {
    return "Display mode cannot be changed (" + std::to_string(width) + "x" +
           std::to_string(height) + " " + std::to_string(bitCount) + "bit)";
}

}  // namespace velkaris::game
