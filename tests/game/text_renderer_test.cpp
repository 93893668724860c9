#include "game/platform/TextRenderer.h"

#include <gtest/gtest.h>

#include "render/Rgb565.h"

namespace velkaris::game {
namespace {

TEST(TextRendererTest, TextIsDrawnWithoutBackground) {
    render::BackSurface back(120, 30);
    back.FillColor(render::Rgb565(0, 0, 255));
    TextRenderer text;
    text.Draw(back, 2, 2, "Level12 DateTime", 0xFFFFFF, 8);
    int white = 0;
    int blue = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Mostly covered by the white glyphs: red near full on the blue ground.
            white += (back.PixelAt(x, y) >> 11) >= 24;
            blue += back.PixelAt(x, y) == render::Rgb565(0, 0, 255);
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(blue, 120 * 30 / 2);
}

}  // namespace
}  // namespace velkaris::game
