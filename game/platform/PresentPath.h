#pragma once
// How a frame reaches the screen. A renderer lets graphics hardware scale the picture up to the
// window; where no hardware does it, a renderer is a software rasterizer drawing every pixel of a
// desktop-sized window for each frame shown, and our own scaler onto the window's surface, sending
// only what changed, costs a small part of that.

#include <string_view>

namespace velkaris::game {

enum class PresentPath { Renderer, WindowSurface };

// The GL implementation names one of the software rasterizers that stand in for missing hardware.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// The path for the renderer that could be made: rendererName is SDL's name for it (null when none
// could be made), glRenderer the GL implementation's own name when it draws through GL (else null).
PresentPath PathForRenderer(const char* rendererName, const char* glRenderer);

}  // namespace velkaris::game
