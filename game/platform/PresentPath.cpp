/*
 * Chooses how frames reach the screen. PathBeforeWindow decides before the window exists, from the
 * user's setting, a usable render node and the render-driver hint. PathForRenderer then checks the
 * renderer actually made and falls back to the window surface when it is SDL's software renderer
 * or a GL software rasterizer.
 */
#include "game/platform/PresentPath.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

#include "game/platform/AsciiCase.h"

namespace velkaris::game {

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    // Lowered first so the match ignores case: "LLVMpipe" still matches "llvmpipe".
    const std::string lower = LowerAscii(glRenderer);
    constexpr std::array<std::string_view, 3> kSoftware = {"llvmpipe", "softpipe", "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

PresentPath PathForRenderer(const char* rendererName, const char* glRenderer) {
    if (rendererName == nullptr || std::string_view(rendererName) == "software") return PresentPath::WindowSurface;
    if (glRenderer != nullptr && IsSoftwareRasterizer(glRenderer)) return PresentPath::WindowSurface;
    return PresentPath::Renderer;
}

bool HasRenderNode(const std::filesystem::path& deviceFolder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(deviceFolder, error);
    // A missing or unreadable folder counts as no hardware.
    if (error) return false;
    for (const auto& entry : entries) {
        // A node the process may not open leaves GL to draw in software all the same.
        if (entry.path().filename().string().starts_with("renderD") &&
            access(entry.path().c_str(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

PresentPath PathBeforeWindow(std::optional<bool> userAcceleration, bool renderNode, std::string_view renderDriver) {
    // An explicit setting wins, even with no render node.
    if (userAcceleration) return *userAcceleration ? PresentPath::Renderer : PresentPath::WindowSurface;
    if (!renderNode || SameIgnoringCase(renderDriver, "software")) return PresentPath::WindowSurface;
    return PresentPath::Renderer;
}

}  // namespace velkaris::game
