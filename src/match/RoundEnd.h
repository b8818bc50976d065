#pragma once
// The end of a round on the table: the winner, the statistics, the win or
// lose banners, the darkened table and the score scroll opening, then the
// score sheet line by line with its total booked to the winner's match
// points, the next button and, in time, the rating prompt.
#include <functional>

#include "rules/Scoring.h"
#include "storage/RoundBooking.h"
#include "match/MainScene.h"
#include "match/MatchHooks.h"
#include "table/ScoreView.h"

namespace koikoi::match {

class GameLog;
class TurnFlow;

class RoundEnd {
public:
    RoundEnd(MainScene& scene, TurnFlow& turns, table::ScoreView& score, Prefs& prefs, MatchHooks& hooks);
    ~RoundEnd();
    RoundEnd(const RoundEnd&) = delete;
    RoundEnd& operator=(const RoundEnd&) = delete;

    GameLog* log = nullptr;
    // Called once the sheet's next button is shown (the autoplay presses it).
    std::function<void()> sheetDone;

    // The round is decided: statistics and points booked at once, then the
    // banners, the scroll and the sheet line by line.
    void gameFinish();

    // The match-point labels show both players' `earn`.
    void showEarn();
    // The scroll closes: the ends move in and fade (used by the next round and a rematch).
    void closeScroll(float duration);

    Streaks streaks;
    cards::RoundScore lastScore;  // the last round's score, as the sheet shows it
    bool sheetShown = false;      // the last round's sheet is complete
    bool rateShown = false;       // the rating prompt opened at the last sheet
    bool matchBooked = false;     // the match's last round is booked: the match counts

private:
    cards::RoundEnding ending() const;
    std::string resultWords() const;
    void showLines();

    MainScene& s_;
    TurnFlow& turns_;
    table::ScoreView& v_;
    Prefs& prefs_;
    MatchHooks& hooks_;
};

}  // namespace koikoi::match
