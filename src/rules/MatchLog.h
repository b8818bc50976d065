#pragma once
// Writes a match's events as the game's event log (rules/GameLog.h). The
// table and the rules-only simulator both log through it, so their logs of
// one seed are the same apart from the times.
#include <functional>

#include "rules/GameLog.h"
#include "rules/Match.h"

namespace koikoi::rules {

class MatchLog : public MatchListener {
  public:
    // `now` gives the "t" of each line (game seconds); without it every line
    // says 0.
    explicit MatchLog(GameLog& log, std::function<double()> now = {})
        : log_(log), now_(std::move(now)) {}

    // The event's line, if its kind has one (the deal, a move, yaku, the
    // koi-koi question and answer, a round's and the match's end, its start).
    void told(const Match& after, const MatchEvent& event) override;

  private:
    double now() const { return now_ ? now_() : 0.0; }

    GameLog& log_;
    std::function<double()> now_;
};

}  // namespace koikoi::rules
