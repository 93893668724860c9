// The SDL platform on SDL's dummy video and audio drivers: the display comes up and goes, the
// pointer stays on the picture, and an unsupported mode gets the display's message. And which way
// frames reach the screen, by what the renderer runs on.

#include "game/platform/SdlPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "render/Surface.h"

namespace velkaris::game {
namespace {

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(SdlPlatformTest, TheDisplayComesUpAndGoes) {
    SdlPlatform platform("Velkaris 2");
    EXPECT_FALSE(platform.CanDraw());
    platform.InitializeDisplay(800, 600, 16);
    EXPECT_TRUE(platform.CanDraw());
    render::BackSurface picture(800, 600);
    picture.FillColor(0x1234);
    platform.Present(picture);
    platform.Present(picture);
    picture.DrawLine(10, 10, 40, 10, 0xFFFFFF);
    platform.Present(picture);
    const PointerPoint pointer = platform.PointerPosition();
    EXPECT_TRUE(pointer.x >= 0 && pointer.x < 800 && pointer.y >= 0 && pointer.y < 600);
    platform.FinalizeDisplay();
    EXPECT_FALSE(platform.CanDraw());
    platform.Present(picture);
}

TEST_F(SdlPlatformTest, AModeItCannotShowGetsTheDisplayMessage) {
    SdlPlatform platform("Velkaris 2");
    try {
        platform.InitializeDisplay(800, 600, 24);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Display mode cannot be changed (800x600 24bit)");
    }
    EXPECT_FALSE(platform.CanDraw());
}

TEST(PresentPathTest, OnlyGraphicsHardwareGetsTheRenderer) {
    const struct {
        const char* renderer;
        const char* gl;
        PresentPath path;
    } cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", PresentPath::WindowSurface},
        {"opengles2", "softpipe", PresentPath::WindowSurface},
        {"opengl", "Software Rasterizer", PresentPath::WindowSurface},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", PresentPath::Renderer},
        // Hardware drivers built on the same compiler name it too.
        {"opengl", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", PresentPath::Renderer},
        {"opengl", nullptr, PresentPath::Renderer},
        {"software", nullptr, PresentPath::WindowSurface},
        {nullptr, nullptr, PresentPath::WindowSurface},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathForRenderer(c.renderer, c.gl), c.path)
            << (c.renderer ? c.renderer : "no renderer") << " / " << (c.gl ? c.gl : "-");
    }
}

// With nothing but the close request in the queue, the loop ends without running a frame.
class CountingHandlers final : public LoopHandlers {
public:
    const Timer& FrameTimer() const override { return frameTimer; }
    const Timer& PlayClock() const override { return playClock; }
    bool Closed() const override { return closed; }
    void Frame() override { ++frames; }
    void PlayClockTick() override {}
    void Click() override {}
    void MouseMove() override {}
    void KeyDown(int) override {}
    void CloseRequested() override { closed = true; }

    Timer frameTimer;
    Timer playClock;
    bool closed = false;
    int frames = 0;
};

TEST_F(SdlPlatformTest, TheLoopEndsWhenTheWindowIsAskedToClose) {
    SdlPlatform platform("Velkaris 2");
    platform.InitializeDisplay(800, 600, 16);
    CountingHandlers handlers;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    platform.Run(handlers);
    EXPECT_TRUE(handlers.closed);
    EXPECT_EQ(handlers.frames, 0) << "the frame timer is off";
}

}  // namespace
}  // namespace velkaris::game
