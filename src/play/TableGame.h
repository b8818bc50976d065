#pragma once
// The whole game on the table: the table screen's controller (MainScene,
// which deals), the turns, the round's end with its score sheet, the match's
// progression, the hand input and the event log, wired together. The
// screens build one of these for the table screen; tests, tools and
// benchmarks build one headless.
#include <functional>
#include <memory>
#include <ostream>

#include "rules/GameLog.h"
#include "play/HandInput.h"
#include "play/MainScene.h"
#include "play/MatchFlow.h"
#include "play/MatchHooks.h"
#include "play/RoundEnd.h"
#include "play/TurnFlow.h"
#include "table/ScoreView.h"

namespace koikoi::play {

class TableGame {
public:
    TableGame(engine::Engine& engine, storage::Prefs& prefs, base::Random& random, TableServices services, MatchHooks hooks);
    ~TableGame();
    TableGame(const TableGame&) = delete;
    TableGame& operator=(const TableGame&) = delete;

    // Writes every game event to `out` from now on (nullptr: no log).
    void setLog(std::ostream* out);
    // The human's side is played by the computer's Normal rules; the score
    // sheet's button and the result table's rematch are pressed after a pause.
    void setAutoplay(bool on);
    // Lays the table out again for the screen's present size: labels,
    // plates, the sheet and every card at rest (a card in motion lands
    // where its motion was headed, then rests where the new layout says).
    void relayout();
    bool autoplay() const { return autoplay_; }
    // Called each time a match's result table is shown.
    std::function<void()> onMatchOver;
    // Called whenever the table starts waiting for the human (the dealer
    // pick, a hand card, a table card to choose, the koi-koi answer) and at
    // each round's end once it is booked, before its sheet (the sheet's
    // button waits on that same match), with the match as it stands: a
    // match saved here resumes exactly, and its log joined to the log cut
    // here is the uninterrupted table's.
    std::function<void(const rules::Match&)> onDecisionPoint;
    // Lays the table straight out to `saved` (hands, piles, captured piles
    // and their plates, scores, labels, koi-koi marks) with no deal, and
    // carries on from its phase: the computer's turn if it is its, the
    // wait for the human otherwise, the sheet of a round that ended. False
    // (and the table unchanged) for a match that has ended.
    bool resume(const rules::Match& saved);
    // With autoplay: a new match after each result (false: the result stays).
    bool autoRematch = true;
    int matchesFinished = 0;
    int roundsFinished = 0;

    MainScene& scene() { return *scene_; }
    TurnFlow& turns() { return *turns_; }
    RoundEnd& roundEnd() { return *roundEnd_; }
    MatchFlow& match() { return *match_; }
    HandInput& input() { return *input_; }
    table::ScoreView& score() { return *score_; }
    MatchHooks& hooks() { return hooks_; }

    // The first turn of a dealt round (MainScene hands over here).
    void beginTurns();

private:
    void decisionPoint();
    // The sprites where `scene_->match()` has them, at once.
    void layOutMatch();
    void autoplayDealerChoice();

    engine::Engine& engine_;
    MatchHooks hooks_;
    std::unique_ptr<MainScene> scene_;
    std::unique_ptr<table::ScoreView> score_;
    std::unique_ptr<TurnFlow> turns_;
    std::unique_ptr<RoundEnd> roundEnd_;
    std::unique_ptr<MatchFlow> match_;
    std::unique_ptr<HandInput> input_;
    std::unique_ptr<rules::GameLog> log_;
    engine::FrameHandlerId startHandler_{};
    bool autoplay_ = false;
    bool choicePending_ = false;
};

}  // namespace koikoi::play
