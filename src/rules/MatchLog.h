#pragma once
// Writes a match's events as the game's event log (rules/GameLog.h). The
// table and the rules-only simulator both log through it, so their logs of
// one seed are the same apart from the times.
#include <functional>

#include "rules/GameLog.h"
#include "rules/Match.h"

namespace koikoi::rules {

class MatchLog : public MatchEvents {
  public:
    // `now` gives the "t" of each line (game seconds); without it every line
    // says 0.
    explicit MatchLog(match::GameLog& log, std::function<double()> now = {})
        : log_(log), now_(std::move(now)) {}

    void matchStarted(const Match& m) override;
    void dealt(const Match& m) override;
    void moved(const Match& m, bool drawn, int seat, CardCode card, int pile,
               std::span<const CardCode> captured) override;
    void yakuCompleted(const Match& m, int seat, std::span<const int> yaku) override;
    void koikoiAsked(const Match& m, int seat) override;
    void koikoiAnswered(const Match& m, int seat, bool koikoi) override;
    void roundEnded(const Match& m, const RoundResult& result) override;
    void matchEnded(const Match& m, const match::MatchTotals& totals) override;

  private:
    double now() const { return now_ ? now_() : 0.0; }

    match::GameLog& log_;
    std::function<double()> now_;
};

}  // namespace koikoi::rules
