#pragma once
// The real machine: a borderless full-screen SDL window showing the 800 x 600 picture scaled in
// proportion, the pointer mapped onto that picture, SDL message boxes and the SDL2_mixer sound
// device. Run() is the message loop.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/platform/Platform.h"
#include "render/Rgb565.h"

namespace velkaris::game {

class MixerSoundDevice;

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(std::string title);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void InitializeDisplay(int width, int height, int bitCount) override;
    void FinalizeDisplay() override;
    bool CanDraw() const override;
    void Present(const render::BackSurface& picture) override;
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

    bool WindowActive() const;
    void Dispatch(const SDL_Event& event, LoopHandlers& handlers);

    std::string title_;
    bool videoStarted_ = false;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    // The picture on screen, so that an unchanged frame is not sent to the display again.
    std::vector<render::Pixel565> shown_;
    bool mustPresent_ = true;
    bool leftButtonDown_ = false;
    PointerPoint pointer_;
    std::unique_ptr<MixerSoundDevice> sound_;
};

}  // namespace velkaris::game
