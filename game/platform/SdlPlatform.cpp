#include "game/platform/SdlPlatform.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/Errors.h"
#include "game/platform/FrameSchedule.h"
#include "game/platform/MixerSoundDevice.h"
#include "render/Surface.h"

namespace velkaris::game {
namespace {

double NowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Message boxes draw their text in the character set of the locale the environment names, and
// the game's messages (some of them Chinese) are UTF-8: without a UTF-8 locale they would show
// blank.
void PreferUtf8Locale() {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    const bool utf8 = std::setlocale(LC_CTYPE, "") != nullptr &&
                      std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_CTYPE, previous.c_str());
    if (!utf8) setenv("LC_ALL", "C.UTF-8", 1);
}

// Waiting for the refresh only smooths presenting while the display refreshes at least as often
// as frames come (a 59.94 Hz display reports 59); on a slower one it would slow the game down.
bool DisplayKeepsUpWithFrames() {
    SDL_DisplayMode mode{};
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 59;
}

}  // namespace

SdlPlatform::SdlPlatform(std::string title) : title_(std::move(title)) {
    SDL_SetMainReady();
    PreferUtf8Locale();
    // Without a sound device the game runs silently.
    sound_ = MixerSoundDevice::Open();
}

SdlPlatform::~SdlPlatform() {
    sound_.reset();
    FinalizeDisplay();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

void SdlPlatform::InitializeDisplay(int width, int height, int bitCount) {
    FinalizeDisplay();
    const auto fail = [&](const char* step) {
        const char* reason = SDL_GetError();
        std::fprintf(stderr, "%s%s%s\n", step, *reason ? ": " : "", reason);
        FinalizeDisplay();
        throw assets::Exception(DisplayModeError(width, height, bitCount));
    };
    if (bitCount != 16) fail("Unsupported colour depth");
    if (!videoStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot start the video system");
        videoStarted_ = true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Made at the desktop's size from the start: without a window manager to honour the
    // full-screen request, the window would otherwise keep the picture's size.
    SDL_DisplayMode desktop{};
    int windowWidth = width;
    int windowHeight = height;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        windowWidth = desktop.w;
        windowHeight = desktop.h;
    }
    window_.reset(SDL_CreateWindow(title_.c_str(), 0, 0, windowWidth, windowHeight,
                                   SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS));
    if (!window_) fail("Cannot make the window");
    if (DisplayKeepsUpWithFrames())
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) fail("Cannot make the renderer");
    // The picture keeps its proportions; black bars fill the rest of the screen.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    if (SDL_RenderSetLogicalSize(renderer_.get(), width, height) != 0) fail("Cannot scale");
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB565,
                                     SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture_) fail("Cannot make the display texture");
    width_ = width;
    height_ = height;
    shown_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    mustPresent_ = true;
    SDL_RaiseWindow(window_.get());
}

void SdlPlatform::FinalizeDisplay() {
    texture_.reset();
    renderer_.reset();
    window_.reset();
    width_ = height_ = 0;
}

bool SdlPlatform::CanDraw() const {
    if (!window_ || !texture_) return false;
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlPlatform::Present(const render::BackSurface& picture) {
    if (!CanDraw() || picture.Width() != width_ || picture.Height() != height_) return;
    const SDL_Surface& surface = picture.Raw();
    const auto rowBytes = static_cast<std::size_t>(width_) * sizeof(render::Pixel565);
    // An unchanged picture is already on screen; sending it again would only cost time.
    bool changed = mustPresent_;
    for (int y = 0; y < height_; ++y) {
        const render::Pixel565* row = render::PixelRow(surface, y);
        auto* shownRow = shown_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        if (std::memcmp(shownRow, row, rowBytes) != 0) {
            std::memcpy(shownRow, row, rowBytes);
            changed = true;
        }
    }
    if (!changed) return;
    mustPresent_ = false;
    SDL_UpdateTexture(texture_.get(), nullptr, shown_.data(), static_cast<int>(rowBytes));
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

void SdlPlatform::HideSystemPointer() { SDL_ShowCursor(SDL_DISABLE); }

PointerPoint SdlPlatform::PointerPosition() {
    if (!renderer_) return pointer_;
    int windowX = 0;
    int windowY = 0;
    SDL_GetMouseState(&windowX, &windowY);
    float logicalX = 0;
    float logicalY = 0;
    SDL_RenderWindowToLogical(renderer_.get(), windowX, windowY, &logicalX, &logicalY);
    // Clamped, so the screen edges that scroll the board are reachable through the bars too.
    pointer_.x = std::clamp(static_cast<int>(std::floor(logicalX)), 0, width_ - 1);
    pointer_.y = std::clamp(static_cast<int>(std::floor(logicalY)), 0, height_ - 1);
    return pointer_;
}

void SdlPlatform::ShowMessage(MessageKind kind, std::string_view text) {
    const std::string message(text);
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), message.c_str());
    Uint32 flags = SDL_MESSAGEBOX_ERROR;
    if (kind == MessageKind::Warning) flags = SDL_MESSAGEBOX_WARNING;
    if (kind == MessageKind::Information) flags = SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, title_.c_str(), message.c_str(), window_.get());
    mustPresent_ = true;
}

assets::SoundDevice* SdlPlatform::Sound() { return sound_.get(); }

bool SdlPlatform::WindowActive() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlPlatform::Dispatch(const SDL_Event& event, LoopHandlers& handlers) {
    switch (event.type) {
        case SDL_QUIT:
            handlers.CloseRequested();
            break;
        case SDL_MOUSEMOTION:
            handlers.MouseMove();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) leftButtonDown_ = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && leftButtonDown_) {
                leftButtonDown_ = false;
                handlers.Click();
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Key codes of character keys, Escape among them, are the characters' own codes.
            handlers.KeyDown(key > 0 && key < 0x10000 ? key : 0);
            break;
        }
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Whatever covered or resized the window, or reset the renderer, took the picture
            // with it.
            mustPresent_ = true;
            break;
        default:
            break;
    }
}

void SdlPlatform::Run(LoopHandlers& handlers) {
    FrameSchedule schedule(NowMs(), handlers.PlayClock());
    while (!handlers.Closed()) {
        SDL_Event event;
        while (!handlers.Closed() && SDL_PollEvent(&event)) Dispatch(event, handlers);
        if (handlers.Closed()) break;

        const bool framesRun = handlers.FrameTimer().Enabled() && WindowActive();
        const LoopStep step = schedule.Next(NowMs(), framesRun, handlers.PlayClock());
        switch (step.action) {
            case LoopStep::Action::RunFrame:
                handlers.Frame();
                break;
            case LoopStep::Action::TickPlayClock:
                handlers.PlayClockTick();
                break;
            case LoopStep::Action::Wait:
                if (SDL_WaitEventTimeout(&event, step.waitMs) == 1) Dispatch(event, handlers);
                break;
        }
    }
}

}  // namespace velkaris::game
