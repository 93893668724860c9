#include "game/FaultReport.h"

#include <cstdio>

namespace velkaris::game {

void FaultReport::Report(std::string_view message) {
    // A spell brings only as many messages as its cause can make (a board has at most three
    // pictures a cell), so remembering them all stays small.
    const auto [where, isNew] = logged_.emplace(message);
    if (!isNew) return;
    std::fprintf(stderr, "%s: %s\n", context_.c_str(), where->c_str());
    if (shown_) return;
    shown_ = true;
    platform_.ShowMessage(MessageKind::Error, message);
}

void FaultReport::StartAfresh() noexcept {
    logged_.clear();
    shown_ = false;
}

}  // namespace velkaris::game
