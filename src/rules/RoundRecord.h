#pragma once
// The round under way, kept move by move for its replay at the sheet: from
// the deal on, each play or draw (with the table as its capture left it),
// each yaku completed, each koi-koi question and answer and the round's end,
// every one with a copy of the match as it stood just after it. A new deal
// starts the record again, so at a round's end it holds that round whole.
#include <vector>

#include "rules/Match.h"

namespace koikoi::rules {

struct ReplayStep {
    MatchEvent what;
    Match after;
};

class RoundRecord : public MatchListener {
  public:
    void told(const Match& after, const MatchEvent& event) override;

    const std::vector<ReplayStep>& steps() const { return steps_; }
    // The record holds a round from its deal to its end.
    bool complete() const;
    void clear() { steps_.clear(); }

  private:
    std::vector<ReplayStep> steps_;
};

}  // namespace koikoi::rules
