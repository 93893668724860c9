#pragma once
// Faults that would come back on every frame until something changes, such as a board naming
// pictures the archives lack. The first fault of a spell is shown in the error box; every
// distinct message of the spell goes to standard error once; the rest pass without a word. The
// owner decides where a spell ends: a new board, a frame that gets through.

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "game/platform/Platform.h"

namespace velkaris::game {

class FaultReport {
public:
    // context starts each line on standard error and says what became of the fault.
    FaultReport(Platform& platform, std::string_view context) : platform_(platform), context_(context) {}

    void Report(std::string_view message);
    // The faults from here on are news again.
    void StartAfresh() noexcept;

private:
    Platform& platform_;
    std::string context_;
    std::set<std::string, std::less<>> logged_;
    bool shown_ = false;
};

}  // namespace velkaris::game
