#include "game/platform/SdlPlatform.h"

#include <SDL_opengl.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/Errors.h"
#include "game/platform/FrameSchedule.h"
#include "game/platform/MissingDisplay.h"
#include "game/platform/MixerSoundDevice.h"
#include "render/Letterbox.h"
#include "render/NoDisplayMessage.h"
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

// The GL implementation's name when the renderer just made draws through GL, else null.
const char* GlRendererName() {
    if (SDL_GL_GetCurrentContext() == nullptr) return nullptr;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
}

SDL_Rect ToSdl(const render::Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// Window events after which the window no longer shows what was sent to it: uncovered, shown,
// restored or resized, it is blank or garbage until the picture is sent again.
bool LosesPicture(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlPlatform::SdlPlatform(std::string title) : title_(std::move(title)) {
    SDL_SetMainReady();
    // SDL's framebuffer-acceleration setting, where the user gives it, says whether the window's
    // picture goes through a renderer; otherwise the machine's graphics hardware decides.
    if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) != nullptr)
        userAcceleration_ = SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE) == SDL_TRUE;
    PreferUtf8Locale();
    // Before anything else, so that a game without a display ends at once.
    StartVideo();
    // Without a sound device the game runs silently.
    soundOpening_ = std::async(std::launch::async, [] {
        auto device = MixerSoundDevice::Open();
        // SDL keeps data (its error text) for every thread that calls it, and frees it by itself
        // only for threads it made.
        SDL_TLSCleanup();
        return device;
    });
}

SdlPlatform::~SdlPlatform() {
    // A device never asked for closes here too, its opening waited for, before SDL goes.
    soundOpening_ = {};
    sound_.reset();
    FinalizeDisplay();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    // Scaled pixels stay sharp on both paths.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Our surface path does its own scaling; SDL must not put the window's surface on a renderer
    // of its own, which is the very cost that path avoids.
    if (!userAcceleration_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    width_ = width;
    height_ = height;
    const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    path_ = PathBeforeWindow(userAcceleration_, HasRenderNode("/dev/dri"), renderDriver ? renderDriver : "");
    // SDL's renderers draw through GL first, and a window made without GL would be made anew
    // for one. Where GL cannot be had, the renderer may still be SDL's software one.
    if (path_ == PresentPath::Renderer) MakeWindow(SDL_WINDOW_OPENGL);
    if (!window_ && !MakeWindow(0)) fail("Cannot make the window");
    if (path_ == PresentPath::Renderer) {
        const std::optional<PresentPath> found = MakeRenderer();
        // Hardware was there but the renderer draws in software all the same (a display server
        // without direct rendering): the same window takes the surface path, unless the user
        // asked for the renderer.
        if (!found || (*found == PresentPath::WindowSurface && !userAcceleration_)) {
            renderer_.reset();
            path_ = PresentPath::WindowSurface;
        }
    }
    // A window surface of a pixel size our scaler does not write goes through a renderer, even
    // where SDL makes the window anew for it: no common display has such pixels.
    if (path_ == PresentPath::WindowSurface && !WindowSurfaceUsable()) {
        path_ = PresentPath::Renderer;
        if (!MakeRenderer()) fail("Cannot make the renderer");
    }
    if (path_ == PresentPath::Renderer && !MakeTexture()) fail("Cannot make the display texture");
    shown_.Reset(width, height);
    SDL_RaiseWindow(window_.get());
}

void SdlPlatform::StartVideo() {
    std::string missing = render::NoDisplayMessage("game", std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        missing += std::string(" (") + SDL_GetError() + ")";
        SDL_Quit();
        throw assets::Exception(missing);
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && ShowsNothing(driver) && !AskedFor(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        SDL_Quit();
        throw assets::Exception(missing);
    }
}

std::optional<PresentPath> SdlPlatform::MakeRenderer() {
    if (DisplayKeepsUpWithFrames())
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) {
        renderer_.reset();
        return std::nullopt;
    }
    // Black bars fill the window around the picture.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    return PathForRenderer(info.name, GlRendererName());
}

bool SdlPlatform::MakeTexture() {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                     width_, height_));
    return texture_ != nullptr;
}

bool SdlPlatform::MakeWindow(Uint32 extraFlags) {
    // Made at the desktop's size from the start: without a window manager to honour the
    // full-screen request, the window would otherwise keep the picture's size.
    SDL_DisplayMode desktop{};
    int windowWidth = width_;
    int windowHeight = height_;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        windowWidth = desktop.w;
        windowHeight = desktop.h;
    }
    // Full screen is asked for once the first picture is on screen (see Present).
    window_.reset(SDL_CreateWindow(title_.c_str(), 0, 0, windowWidth, windowHeight,
                                   SDL_WINDOW_BORDERLESS | extraFlags));
    fullScreenAsked_ = false;
    return window_ != nullptr;
}

bool SdlPlatform::WindowSurfaceUsable() {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    return surface != nullptr && render::WindowScaler::Supports(*surface->format);
}

void SdlPlatform::FinalizeDisplay() {
    texture_.reset();
    renderer_.reset();
    scaler_.reset();
    window_.reset();
    width_ = height_ = 0;
}

bool SdlPlatform::CanDraw() const {
    if (!window_ || (path_ == PresentPath::Renderer && !texture_)) return false;
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlPlatform::Present(const render::BackSurface& picture) {
    return PresentChanged(picture, {{0, 0, picture.Width(), picture.Height()}});
}

bool SdlPlatform::PresentChanged(const render::BackSurface& picture, const std::vector<render::Rect>& changed) {
    if (!window_ || picture.Width() != width_ || picture.Height() != height_) return false;
    // A renderer takes its texture and scales it whole anyway.
    const bool taken = path_ == PresentPath::Renderer ? PresentThroughRenderer(picture.Raw())
                                                      : PresentOnWindowSurface(picture.Raw(), changed);
    // SDL waits up to a tenth of a second for a window manager to answer the request, the whole
    // of it where none runs. Made after the first picture, the wait no longer delays it; the
    // window already covers the desktop, so without a window manager nothing changes on screen.
    if (!fullScreenAsked_) {
        fullScreenAsked_ = true;
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return taken;
}

void SdlPlatform::ShowAgain() {
    const SDL_Surface* last = shown_.Last();
    if (last == nullptr || !CanDraw()) {
        // The next picture presented goes out whole.
        shown_.Forget();
        return;
    }
    if (path_ == PresentPath::Renderer) {
        SendThroughRenderer(*last, {0, 0, width_, height_});
        return;
    }
    SDL_Surface* surface = UsableWindowSurface();
    if (surface == nullptr) return;
    SendWholeOnWindowSurface(*last, *surface);
}

bool SdlPlatform::PresentThroughRenderer(const SDL_Surface& picture) {
    // The picture is kept even when it cannot be shown now: it is what the screen gets back.
    const std::optional<render::Rect> changed = shown_.TakeChanges(picture);
    if (!CanDraw()) {
        shown_.Forget();
        return false;
    }
    // An unchanged picture is already on screen; sending it again would only cost time.
    if (changed) SendThroughRenderer(picture, *changed);
    return true;
}

void SdlPlatform::SendThroughRenderer(const SDL_Surface& picture, const render::Rect& changed) {
    // The renderer scales its texture whole anyway: only the texture is updated in part.
    const SDL_Rect area = ToSdl(changed);
    SDL_UpdateTexture(texture_.get(), &area, render::PixelRow(picture, changed.top) + changed.left, picture.pitch);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
    const SDL_Rect box = ToSdl(render::Letterbox(width_, height_, outputWidth, outputHeight).Picture());
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &box);
    SDL_RenderPresent(renderer_.get());
}

bool SdlPlatform::PresentOnWindowSurface(const SDL_Surface& picture, const std::vector<render::Rect>& changed) {
    // Our scaler pays for every window pixel it writes: only the changed stretches of each row are
    // scaled, which for animated pictures scattered over the board is a fraction of any rectangle
    // around them. They are sent as a few rectangles, as each one sent costs a request to the
    // display server.
    const bool whole = shown_.Lost();
    std::vector<render::ChangedRun> runs;
    for (const render::Rect& area : changed) {
        const std::vector<render::ChangedRun> inArea = shown_.TakeChangedRuns(picture, area, kChangeChunk);
        runs.insert(runs.end(), inArea.begin(), inArea.end());
    }
    if (!CanDraw()) {
        // Kept for when the window shows again; until then nothing of it is on screen.
        shown_.Forget();
        return false;
    }
    if (runs.empty()) return true;
    SDL_Surface* surface = UsableWindowSurface();
    if (surface == nullptr) return false;
    if (whole || !scaler_ || !scaler_->Fits(*surface)) {
        SendWholeOnWindowSurface(picture, *surface);
        return true;
    }
    // Window surfaces are never run-length encoded, so they need no lock.
    scaler_->DrawRuns(picture, runs, *surface);
    const std::vector<SDL_Rect> sent = scaler_->WindowAreas(render::CoverRuns(runs, kSendBand, kSendGap));
    if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), sent.data(), static_cast<int>(sent.size()));
    return true;
}

SDL_Surface* SdlPlatform::UsableWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr || !render::WindowScaler::Supports(*surface->format)) {
        shown_.Forget();
        return nullptr;
    }
    return surface;
}

void SdlPlatform::SendWholeOnWindowSurface(const SDL_Surface& picture, SDL_Surface& surface) {
    // A resized window has a new surface, its bars included, and nothing of the old picture.
    if (!scaler_ || !scaler_->Fits(surface))
        scaler_.emplace(render::Letterbox(width_, height_, surface.w, surface.h), *surface.format);
    scaler_->DrawAll(picture, surface);
    const SDL_Rect all{0, 0, surface.w, surface.h};
    SDL_UpdateWindowSurfaceRects(window_.get(), &all, 1);
}

void SdlPlatform::HideSystemPointer() { SDL_ShowCursor(SDL_DISABLE); }

PointerPoint SdlPlatform::PointerPosition() {
    if (!window_) return pointer_;
    int windowX = 0;
    int windowY = 0;
    SDL_GetMouseState(&windowX, &windowY);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    // Clamped, so the screen edges that scroll the board are reachable through the bars too.
    const render::LogicalPoint logical =
        render::Letterbox(width_, height_, windowWidth, windowHeight).ToLogical(windowX, windowY);
    pointer_ = {logical.x, logical.y};
    return pointer_;
}

void SdlPlatform::ShowMessage(MessageKind kind, std::string_view text) {
    const std::string message(text);
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), message.c_str());
    Uint32 flags = SDL_MESSAGEBOX_ERROR;
    if (kind == MessageKind::Warning) flags = SDL_MESSAGEBOX_WARNING;
    if (kind == MessageKind::Information) flags = SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, title_.c_str(), message.c_str(), window_.get());
    // The box may have covered the picture, and no frame may come that would draw it again.
    ShowAgain();
}

assets::SoundDevice* SdlPlatform::Sound() {
    if (soundOpening_.valid()) sound_ = soundOpening_.get();
    return sound_.get();
}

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
            if (LosesPicture(event.window.event)) pictureLost_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The texture went with the device.
            if (renderer_ && !MakeTexture())
                std::fprintf(stderr, "Cannot make the display texture: %s\n", SDL_GetError());
            pictureLost_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            pictureLost_ = true;
            break;
        default:
            break;
    }
}

void SdlPlatform::DispatchQueued(LoopHandlers& handlers) {
    SDL_Event event;
    while (!handlers.Closed() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        Dispatch(event, handlers);
    // Once for all the events that came together: showing and resizing a window brings several.
    if (pictureLost_) {
        pictureLost_ = false;
        ShowAgain();
    }
}

void SdlPlatform::Run(LoopHandlers& handlers) {
    FrameSchedule schedule(NowMs(), handlers.PlayClock());
    // Each fetch of events from the display costs calls to the display server, even when none
    // came. While frames run, the next step is at most a frame away: the loop sleeps until it is
    // due and fetches what came meanwhile once, when it wakes. Those events are handled before
    // the step is chosen, so that it follows from what they left: a play clock switched off
    // ticks no more, a window that lost the focus runs no frame. With no frames running the loop
    // waits for events instead, so they are handled at once.
    bool eventsFetched = false;
    while (!handlers.Closed()) {
        DispatchQueued(handlers);
        if (handlers.Closed()) break;

        const double now = NowMs();
        const bool framesRun = handlers.FrameTimer().Enabled() && WindowActive();
        if (!eventsFetched && schedule.Peek(now, framesRun, handlers.PlayClock()).action != LoopStep::Action::Wait) {
            SDL_PumpEvents();
            eventsFetched = true;
            continue;
        }
        const LoopStep step = schedule.Next(now, framesRun, handlers.PlayClock());
        switch (step.action) {
            case LoopStep::Action::RunFrame:
                // The frame samples the pointer and acts on what came before it.
                handlers.Frame();
                eventsFetched = false;
                break;
            case LoopStep::Action::TickPlayClock:
                handlers.PlayClockTick();
                break;
            case LoopStep::Action::Wait: {
                if (framesRun) {
                    SDL_Delay(static_cast<Uint32>(step.waitMs));
                    eventsFetched = false;
                    break;
                }
                SDL_Event event;
                if (SDL_WaitEventTimeout(&event, step.waitMs) == 1) Dispatch(event, handlers);
                eventsFetched = true;
                break;
            }
        }
    }
}

}  // namespace velkaris::game
