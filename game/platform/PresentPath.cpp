#include "game/platform/PresentPath.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace velkaris::game {

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 3> kSoftware = {"llvmpipe", "softpipe", "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

PresentPath PathForRenderer(const char* rendererName, const char* glRenderer) {
    if (rendererName == nullptr || std::string_view(rendererName) == "software") return PresentPath::WindowSurface;
    if (glRenderer != nullptr && IsSoftwareRasterizer(glRenderer)) return PresentPath::WindowSurface;
    return PresentPath::Renderer;
}

}  // namespace velkaris::game
