#include <gtest/gtest.h>

#include <string>

#include "render/NoDisplayMessage.h"

namespace velkaris::render {
namespace {

// Both programs name the display that is missing in the same words, each naming what it shows.
TEST(NoDisplayMessage, NamesTheDisplayThatIsMissing) {
    for (const std::string shown : {"game", "editor"}) {
        SCOPED_TRACE(shown);
        const std::string start = "No display to show the " + shown + " on: ";
        const std::string neither = start + "neither DISPLAY nor WAYLAND_DISPLAY is set";
        EXPECT_EQ(NoDisplayMessage(shown, nullptr, nullptr), neither);
        EXPECT_EQ(NoDisplayMessage(shown, "", ""), neither);
        EXPECT_EQ(NoDisplayMessage(shown, ":7", nullptr), start + "cannot open X display \":7\"");
        EXPECT_EQ(NoDisplayMessage(shown, nullptr, "wayland-1"), start + "cannot open Wayland display \"wayland-1\"");
        EXPECT_EQ(NoDisplayMessage(shown, ":7", "wayland-1"),
                  start + "cannot open X display \":7\" or Wayland display \"wayland-1\"");
    }
}

}  // namespace
}  // namespace velkaris::render
