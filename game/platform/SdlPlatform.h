#pragma once
// The real machine: a borderless full-screen SDL window showing the 800 x 600 picture scaled in
// proportion between black bars, the pointer mapped onto that picture, SDL message boxes and the
// SDL2_mixer sound device. Run() is the message loop. A frame is shown through a renderer where
// graphics hardware scales it, and otherwise drawn by our own scaler onto the window's surface;
// either way only the part that changed since the last frame shown is sent, and the whole picture
// again, from the copy kept of it, whenever the screen loses it. One window is made for the
// display and kept until it is given up.

#include <SDL.h>

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/Platform.h"
#include "game/platform/PresentPath.h"
#include "render/ShownPicture.h"
#include "render/WindowScaler.h"

namespace velkaris::game {

class MixerSoundDevice;

class SdlPlatform final : public Platform {
public:
    // Starts the video system. Throws with a line naming the missing display when it comes up only
    // on a back-end that shows nothing and SDL_VIDEODRIVER did not ask for that one.
    explicit SdlPlatform(std::string title);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void InitializeDisplay(int width, int height, int bitCount) override;
    void FinalizeDisplay() override;
    bool CanDraw() const override;
    bool Present(const render::BackSurface& picture) override;
    bool PresentChanged(const render::BackSurface& picture, const std::vector<render::Rect>& changed) override;
    void HideSystemPointer() override;
    PointerPoint PointerPosition() override;
    void ShowMessage(MessageKind kind, std::string_view text) override;
    assets::SoundDevice* Sound() override;

    // Runs events, the play clock and the frames until the window has closed, sleeping between
    // them. Frames come 60 a second, whatever the display's refresh, and only while the window is
    // active; the play clock ticks every 1000 ms, active or not.
    void Run(LoopHandlers& handlers);

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    void StartVideo();
    bool WindowActive() const;
    void Dispatch(const SDL_Event& event, LoopHandlers& handlers);
    // Dispatches the events already fetched from the display, without fetching more.
    void DispatchQueued(LoopHandlers& handlers);
    bool MakeWindow(Uint32 extraFlags);
    // Gives the path the renderer made for the window runs on, or null when none could be made.
    std::optional<PresentPath> MakeRenderer();
    bool WindowSurfaceUsable();
    bool MakeTexture();
    // Each takes the picture into shown_ and sends what changed by its path; false when the
    // window could not take it, and shown_ then knows nothing of the screen.
    bool PresentThroughRenderer(const SDL_Surface& picture);
    bool PresentOnWindowSurface(const SDL_Surface& picture, const std::vector<render::Rect>& changed);
    void SendThroughRenderer(const SDL_Surface& picture, const render::Rect& changed);
    // The window's surface when the scaler can draw on it; else null, and nothing is known of
    // the screen.
    SDL_Surface* UsableWindowSurface();
    void SendWholeOnWindowSurface(const SDL_Surface& picture, SDL_Surface& surface);
    // The screen lost the picture: sends the last one shown again, whole.
    void ShowAgain();

    // Width in picture pixels of the pieces in which changed rows are found and scaled, and the
    // bands of rows and the gaps within them over which the changes join to go out together.
    static constexpr int kChangeChunk = 8;
    static constexpr int kSendBand = 32;
    static constexpr int kSendGap = 32;

    std::string title_;
    // SDL's framebuffer-acceleration setting from the environment, when given.
    std::optional<bool> userAcceleration_;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    PresentPath path_ = PresentPath::Renderer;
    bool fullScreenAsked_ = false;
    // On the window-surface path, made for the surface's current size and format.
    std::optional<render::WindowScaler> scaler_;
    // What is on screen, so that a frame sends only what differs from it, and the screen gets it
    // back when it loses it.
    render::ShownPicture shown_;
    // The screen lost the picture since the events were last looked at.
    bool pictureLost_ = false;
    bool leftButtonDown_ = false;
    PointerPoint pointer_;
    // The sound device opens on a thread of its own while start-up reads the archives: finding
    // that a machine has no sound output can take a tenth of a second. Sound() waits for it.
    std::future<std::unique_ptr<MixerSoundDevice>> soundOpening_;
    std::unique_ptr<MixerSoundDevice> sound_;
};

}  // namespace velkaris::game
