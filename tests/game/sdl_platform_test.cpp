// The SDL platform on SDL's dummy video and audio drivers: the display comes up and goes in one
// window, the pointer stays on the picture, an unsupported mode gets the display's message, and a
// picture the window lost is sent again without a new frame. Which way frames reach the screen,
// and what the game says when there is no display at all.

#include "game/platform/SdlPlatform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/platform/MissingDisplay.h"
#include "render/Letterbox.h"
#include "render/Rgb565.h"
#include "render/Surface.h"
#include "render/WindowScaler.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

namespace velkaris::game {
namespace {

using velkaris::testing::TempFolder;

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        // A platform sets SDL's hints for its own run; each test starts from the environment's.
        SDL_ResetHints();
    }
};

TEST_F(SdlPlatformTest, TheDisplayComesUpAndGoes) {
    SdlPlatform platform("Velkaris 2");
    EXPECT_FALSE(platform.CanDraw());
    platform.InitializeDisplay(800, 600, 16);
    EXPECT_TRUE(platform.CanDraw());
    render::BackSurface picture(800, 600);
    picture.FillColor(0x1234);
    EXPECT_TRUE(platform.Present(picture));
    EXPECT_TRUE(platform.Present(picture)) << "the same picture is on screen already";
    picture.DrawLine(10, 10, 40, 10, 0xFFFFFF);
    EXPECT_TRUE(platform.Present(picture));
    const PointerPoint pointer = platform.PointerPosition();
    EXPECT_TRUE(pointer.x >= 0 && pointer.x < 800 && pointer.y >= 0 && pointer.y < 600);
    platform.FinalizeDisplay();
    EXPECT_FALSE(platform.CanDraw());
    EXPECT_FALSE(platform.Present(picture));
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

// Runs the loop over the events queued so far, then asks the window to close.
CountingHandlers RunQueuedEvents(SdlPlatform& platform) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    CountingHandlers handlers;
    platform.Run(handlers);
    return handlers;
}

TEST_F(SdlPlatformTest, TheLoopEndsWhenTheWindowIsAskedToClose) {
    SdlPlatform platform("Velkaris 2");
    platform.InitializeDisplay(800, 600, 16);
    const CountingHandlers handlers = RunQueuedEvents(platform);
    EXPECT_TRUE(handlers.closed);
    EXPECT_EQ(handlers.frames, 0) << "the frame timer is off";
}

// Every window SDL shows. Each window made is shown as it is made, and gets an id of its own: a
// window made and made again for another present path would count twice.
class ShownWindows {
public:
    ShownWindows() { SDL_AddEventWatch(&ShownWindows::Watch, this); }
    ~ShownWindows() { SDL_DelEventWatch(&ShownWindows::Watch, this); }
    ShownWindows(const ShownWindows&) = delete;
    ShownWindows& operator=(const ShownWindows&) = delete;

    std::size_t Count() const { return ids_.size(); }
    SDL_Window* Last() const { return SDL_GetWindowFromID(lastId_); }

private:
    static int Watch(void* self, SDL_Event* event) {
        auto& windows = *static_cast<ShownWindows*>(self);
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN) {
            windows.ids_.insert(event->window.windowID);
            windows.lastId_ = event->window.windowID;
        }
        return 1;
    }

    std::set<Uint32> ids_;
    Uint32 lastId_ = 0;
};

// Both present paths: the window surface (no graphics hardware) and a renderer (asked for).
const char* const kAccelerationSettings[] = {nullptr, "1"};

TEST_F(SdlPlatformTest, OneWindowIsMadeAndKeptOnEitherPresentPath) {
    for (const char* acceleration : kAccelerationSettings) {
        if (acceleration) setenv("SDL_FRAMEBUFFER_ACCELERATION", acceleration, 1);
        SDL_ResetHints();
        SdlPlatform platform("Velkaris 2");
        ShownWindows windows;
        platform.InitializeDisplay(800, 600, 16);
        render::BackSurface picture(800, 600);
        for (int frame = 0; frame < 3; ++frame) {
            picture.FillColor(static_cast<render::Pixel565>(0x1111 * (frame + 1)));
            platform.Present(picture);
        }
        RunQueuedEvents(platform);
        EXPECT_EQ(windows.Count(), 1u) << (acceleration ? "renderer" : "window surface");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
}

std::uint32_t WindowPixel(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// The window shows the picture of that colour scaled into its letterbox, with the picture's blue
// centre pixel at the centre (within a pixel: a renderer rounds its own way), and black bars
// where the window's proportions leave room for them.
void ExpectShows(SDL_Window* window, SDL_Color colour, const char* when) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr) << when;
    ASSERT_EQ(surface->format->BytesPerPixel, 4) << when;
    const render::Letterbox box(800, 600, surface->w, surface->h);
    const auto shownAt = [&](int logicalX, int logicalY) {
        const render::Rect at = box.ToWindow({logicalX, logicalY, 1, 1});
        return WindowPixel(*surface, at.left, at.top);
    };
    const std::uint32_t expected = SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
    EXPECT_EQ(shownAt(200, 150), expected) << when;
    EXPECT_EQ(shownAt(600, 450), expected) << when;
    const render::Rect centre = box.ToWindow({400, 300, 1, 1});
    int blue = 0;
    for (int y = centre.top - 1; y <= centre.top + 1; ++y) {
        for (int x = centre.left - 1; x <= centre.left + 1; ++x)
            blue += WindowPixel(*surface, x, y) == SDL_MapRGB(surface->format, 0, 0, 255) ? 1 : 0;
    }
    EXPECT_GT(blue, 0) << when << ": the centre";
    if (box.Picture().left > 0) {
        EXPECT_EQ(WindowPixel(*surface, 0, 0), SDL_MapRGB(surface->format, 0, 0, 0)) << when << ": bar";
    }
}

// The picture of that colour with a blue pixel at its centre, so that one scaled wrong shows.
void Paint(render::BackSurface& picture, SDL_Color colour) {
    picture.FillColor(render::Rgb565(colour.r, colour.g, colour.b));
    render::PixelRow(picture.Raw(), 300)[400] = render::Rgb565(0, 0, 255);
}

// Covers what the window shows, as a window laid over it would.
void Scribble(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x12, 0x34, 0x56));
}

void PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

// The game skips frames that would draw what is on screen already, so when the window loses its
// picture (uncovered, shown again, resized) the platform sends the last one itself.
TEST_F(SdlPlatformTest, AWindowThatLostItsPictureGetsTheLastOneAgain) {
    for (const char* acceleration : kAccelerationSettings) {
        SCOPED_TRACE(acceleration ? "renderer" : "window surface");
        if (acceleration) setenv("SDL_FRAMEBUFFER_ACCELERATION", acceleration, 1);
        SDL_ResetHints();
        SdlPlatform platform("Velkaris 2");
        ShownWindows windows;
        platform.InitializeDisplay(800, 600, 16);
        SDL_Window* window = windows.Last();
        ASSERT_NE(window, nullptr);
        const SDL_Color red{255, 0, 0, 255};
        const SDL_Color green{0, 255, 0, 255};

        render::BackSurface picture(800, 600);
        Paint(picture, red);
        platform.Present(picture);
        // The window goes full screen after its first picture, which the switch may take along.
        RunQueuedEvents(platform);
        ExpectShows(window, red, "first frame");

        Scribble(window);
        PushWindowEvent(window, SDL_WINDOWEVENT_EXPOSED);
        RunQueuedEvents(platform);
        ExpectShows(window, red, "uncovered");

        // A frame presented while the window is hidden is the one shown when it comes back.
        SDL_HideWindow(window);
        EXPECT_FALSE(platform.CanDraw());
        Paint(picture, green);
        EXPECT_FALSE(platform.Present(picture)) << "hidden";
        Scribble(window);
        SDL_ShowWindow(window);
        RunQueuedEvents(platform);
        ExpectShows(window, green, "shown again");

        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, 1280, 800);
        RunQueuedEvents(platform);
        ASSERT_EQ(SDL_GetWindowSurface(window)->w, 1280);
        ExpectShows(window, green, "resized");
        EXPECT_EQ(windows.Count(), 1u);
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
}

// A picture said to change only inside some rectangles shows as the whole picture would.
TEST_F(SdlPlatformTest, APictureChangedInsideRectanglesShowsWhole) {
    SdlPlatform platform("Velkaris 2");
    ShownWindows windows;
    platform.InitializeDisplay(800, 600, 16);
    SDL_Window* window = windows.Last();
    ASSERT_NE(window, nullptr);
    render::BackSurface picture(800, 600);
    Paint(picture, {255, 0, 0, 255});
    platform.Present(picture);
    RunQueuedEvents(platform);

    const std::vector<render::Rect> changed = {{100, 100, 50, 40}, {600, 0, 200, 30}, {300, 550, 1, 1}};
    for (const render::Rect& area : changed) {
        for (int y = area.top; y < area.top + area.height; ++y) {
            for (int x = area.left; x < area.left + area.width; ++x)
                render::PixelRow(picture.Raw(), y)[x] = static_cast<render::Pixel565>((x * 7 + y * 13) & 0xFFFF);
        }
    }
    platform.PresentChanged(picture, changed);

    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr);
    const render::WindowScaler scaler(render::Letterbox(800, 600, shown->w, shown->h), *shown->format);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> expected(
        SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, shown->format->format), &SDL_FreeSurface);
    ASSERT_NE(expected, nullptr);
    scaler.DrawAll(picture.Raw(), *expected);
    for (int y = 0; y < shown->h; ++y) {
        for (int x = 0; x < shown->w; ++x)
            ASSERT_EQ(WindowPixel(*shown, x, y), WindowPixel(*expected, x, y)) << x << ", " << y;
    }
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

TEST(PresentPathTest, ThePathIsChosenBeforeTheWindowFromTheMachineAndTheUser) {
    const struct {
        std::optional<bool> userAcceleration;
        bool renderNode;
        const char* renderDriver;
        PresentPath path;
    } cases[] = {
        {std::nullopt, false, "", PresentPath::WindowSurface},
        {std::nullopt, true, "", PresentPath::Renderer},
        {std::nullopt, true, "opengl", PresentPath::Renderer},
        // SDL asked for its software renderer: that is no hardware either.
        {std::nullopt, true, "Software", PresentPath::WindowSurface},
        // The user's framebuffer-acceleration setting decides over the machine.
        {true, false, "", PresentPath::Renderer},
        {false, true, "", PresentPath::WindowSurface},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathBeforeWindow(c.userAcceleration, c.renderNode, c.renderDriver), c.path)
            << (c.userAcceleration ? (*c.userAcceleration ? "user on" : "user off") : "user unset") << " / node "
            << c.renderNode << " / " << c.renderDriver;
    }
}

TEST(PresentPathTest, AGraphicsDeviceCountsOnlyWithARenderNodeThisProcessMayOpen) {
    TempFolder devices;
    EXPECT_FALSE(HasRenderNode(devices / "dri")) << "no device folder";
    std::filesystem::create_directory(devices / "dri");
    devices.Write("dri/card0", "");
    EXPECT_FALSE(HasRenderNode(devices / "dri")) << "a display card alone renders nothing";
    devices.Write("dri/renderD128", "");
    EXPECT_TRUE(HasRenderNode(devices / "dri"));

    // A node this user may not open, as for one outside the render group.
    chmod(devices.File("dri/renderD128").c_str(), 0);
    chmod(devices.File("dri").c_str(), 0755);
    chmod(devices.Path().c_str(), 0755);
    const std::string answer = velkaris::testing::RunUnprivileged(
        [&] { return std::string(HasRenderNode(devices / "dri") ? "node" : "none"); });
    EXPECT_EQ(answer, "none");
}

TEST(MissingDisplayTest, OnlyBackEndsThatShowNothingAndNobodyAskedForAreRefused) {
    const struct {
        const char* driver;
        const char* requested;
        bool refused;
    } cases[] = {
        {"offscreen", nullptr, true},
        {"offscreen", "", true},
        {"dummy", nullptr, true},
        {"evdev", nullptr, true},
        {"dummy", "dummy", false},
        {"dummy", "DUMMY", false},
        {"offscreen", "x11,offscreen", false},
        {"offscreen", "dummy", true},
        {"offscreen", "offscreenx", true},
        {"x11", nullptr, false},
        {"wayland", nullptr, false},
        {"KMSDRM", nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowsNothing(c.driver) && !AskedFor(c.driver, c.requested), c.refused)
            << c.driver << " / " << (c.requested ? c.requested : "unset");
    }
}

// The built game, started beside its sample data with no display and no back-end asked for, says
// so in one line and fails at once instead of playing on unseen.
TEST(MissingDisplayTest, TheGameWithoutADisplayEndsWithItsMessage) {
    TempFolder folder;
    const std::string errors = folder.File("stderr.txt");
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 60 '" VELKARIS_RUNTIME_DIR
        "/Orvandel' 2> '" + errors + "'";
    const int status = std::system(command.c_str());
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(WEXITSTATUS(status), 124) << "still running after a minute";
    const std::string said = folder.Read("stderr.txt");
    EXPECT_NE(said.find("No display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set\n"),
              std::string::npos)
        << said;
}

}  // namespace
}  // namespace velkaris::game
