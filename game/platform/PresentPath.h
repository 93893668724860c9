#pragma once
// How a frame reaches the screen. A renderer lets graphics hardware scale the picture up to the
// window; where no hardware does it, a renderer is a software rasterizer drawing every pixel of a
// desktop-sized window for each frame shown, and our own scaler onto the window's surface, sending
// only what changed, costs a small part of that.
//
// The path is chosen before the window is made, from what the machine offers, so that the one
// window is made for it: a renderer drawing through GL wants a window made for GL, and one made
// without would be made anew for it. Finding out what a renderer runs on by making one would also
// cost a software rasterizer's whole start-up on exactly the machines that end up without it.

#include <filesystem>
#include <optional>
#include <string_view>

namespace velkaris::game {

enum class PresentPath { Renderer, WindowSurface };

// The GL implementation names one of the software rasterizers that stand in for missing hardware.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// The path for the renderer that could be made: rendererName is SDL's name for it (null when none
// could be made), glRenderer the GL implementation's own name when it draws through GL (else null).
PresentPath PathForRenderer(const char* rendererName, const char* glRenderer);

// A graphics device this process may render on: a DRM render node in the device folder (on Linux
// /dev/dri) that it can open for reading and writing. Without one, GL draws in software.
bool HasRenderNode(const std::filesystem::path& deviceFolder);

// The path to make the window for: the user's framebuffer-acceleration setting where given; else
// the renderer only where there is graphics hardware and SDL's render-driver setting does not ask
// for its software renderer.
PresentPath PathBeforeWindow(std::optional<bool> userAcceleration, bool renderNode, std::string_view renderDriver);

}  // namespace velkaris::game
