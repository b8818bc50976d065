#include "rules/ComputerTurn.h"

#include "rules/Autoplay.h"

namespace koikoi::rules {

namespace {
// A slice small enough that a frame's share of time is not overrun by much:
// two or three deals of a full hand's eight candidates.
constexpr int kSlicePlayouts = 16;
}  // namespace

ComputerTurn::ComputerTurn(Match& match, int level, const MasterOptions& master) {
    if (level == kMasterLevel) {
        search_.emplace(beginMasterSearch(match, master));
    } else {
        choice_ = ruleOfThumb(match, level);
    }
}

bool ComputerTurn::step(int playouts) {
    if (decided()) return true;
    return search_->stepPlayouts(playouts);
}

bool ComputerTurn::work(std::chrono::steady_clock::duration budget) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto until = start + budget;
    bool known = decided();
    while (!known) {
        known = step(kSlicePlayouts);
        const auto now = Clock::now();
        if (limit_ > Clock::duration::zero() && searched_ + (now - start) >= limit_) {
            outOfTime_ = true;
            known = true;
        }
        if (now >= until) break;
    }
    searched_ += Clock::now() - start;
    return known;
}

}  // namespace koikoi::rules
