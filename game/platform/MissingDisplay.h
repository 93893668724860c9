#pragma once
// Without a display SDL does not fail: it falls back to a back-end that draws into memory, and the
// game would run on where nobody can see it. Such a back-end is taken only when it was asked for
// on purpose, as tests and headless runs do through SDL_VIDEODRIVER.

#include <string>
#include <string_view>

namespace velkaris::game {

// SDL's video back-ends that show nothing on any screen.
bool ShowsNothing(std::string_view videoDriver);

// SDL_VIDEODRIVER's value (a back-end name or a comma-separated list of them; null when unset)
// names that back-end.
bool AskedFor(std::string_view videoDriver, const char* requested);

}  // namespace velkaris::game
