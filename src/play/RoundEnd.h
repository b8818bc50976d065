#pragma once
// The end of a round on the table: the winner, the statistics, the win or
// lose banners, the darkened table and the score scroll opening, then the
// score sheet line by line with its total booked to the winner's match
// points, the next button and, in time, the rating prompt.
#include <functional>
#include <optional>

#include "rules/Scoring.h"
#include "storage/RoundBooking.h"
#include "play/MainScene.h"
#include "play/MatchHooks.h"
#include "table/ScoreView.h"

namespace koikoi::play {

class TurnFlow;

class RoundEnd {
public:
    RoundEnd(MainScene& scene, TurnFlow& turns, table::ScoreView& score, storage::Prefs& prefs, MatchHooks& hooks);
    ~RoundEnd();
    RoundEnd(const RoundEnd&) = delete;
    RoundEnd& operator=(const RoundEnd&) = delete;

    // Called once the sheet's next button is shown (the autoplay presses it).
    std::function<void()> sheetDone;

    // The round is decided: statistics and points booked at once, then the
    // banners, the scroll and the sheet line by line.
    void gameFinish();
    // The sheet of a round that ended before `match` was saved, shown again
    // (not booked again) and its round's end logged as its total shows. A
    // keeper of the match saves a round's end before booking it, and books
    // it as it resumes if a kill came in between.
    void resumeSheet(const rules::Match& match);
    // Called once the round's statistics and points are booked.
    std::function<void()> roundBooked;
    // Books the round just ended (statistics, history, rating counter) in
    // the table's stead, so that a keeper of the match books it once only;
    // true when the rating prompt is due at its sheet. Unset: the table
    // books the round itself and counts the sheet when it is complete.
    std::function<bool(const rules::Match&)> roundBooker;

    // The match-point labels show both players' points in the match.
    void showEarn();
    void showEarn(const std::array<float, 2>& earn);
    // The scroll closes: the ends move in and fade (used by the next round and a rematch).
    void closeScroll(float duration);

    storage::Streaks streaks;
    // The last round's result as the table shows it (winner, cause, the
    // score on the sheet, the points after it).
    const rules::RoundResult& result() const { return result_; }
    bool sheetShown = false;      // the last round's sheet is complete
    bool rateShown = false;       // the rating prompt opened at the last sheet
    bool matchBooked = false;     // the match's last round is booked: the match counts

private:
    std::string resultWords() const;
    // The banners, the scroll and the sheet line by line.
    void showRoundEnd();
    void showLines();

    rules::RoundResult result_;
    std::optional<QueuedEvent> ended_;  // the round's end, logged when the sheet shows its total
    bool bookedOutside_ = false;       // roundBooker booked this round, rating counter included
    bool rateDue_ = false;             // … and asked for the rating prompt at its sheet

    MainScene& s_;
    TurnFlow& turns_;
    table::ScoreView& v_;
    storage::Prefs& prefs_;
    MatchHooks& hooks_;
};

}  // namespace koikoi::play
