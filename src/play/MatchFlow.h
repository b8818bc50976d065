#pragma once
// A match on the table: a new match when the table screen is entered, the
// next round after each score sheet with the winner dealing, the result
// table after the last round, a rematch, and the way back to the title; and
// the in-game menu's handlers that concern the table.
#include <functional>

#include "play/MainScene.h"
#include "play/MatchHooks.h"
#include "table/ScoreView.h"

namespace koikoi::play {

class RoundEnd;
class TurnFlow;

class MatchFlow {
public:
    MatchFlow(MainScene& scene, TurnFlow& turns, RoundEnd& roundEnd, table::ScoreView& score, storage::Prefs& prefs,
              MatchHooks& hooks);
    ~MatchFlow();
    MatchFlow(const MatchFlow&) = delete;
    MatchFlow& operator=(const MatchFlow&) = delete;

    // Called once the result table waits for its buttons (the autoplay presses one).
    std::function<void()> resultShown;

    void onLoaded();
    // The table as a visit finds it: nothing pending, no sheet, no banner,
    // no dialog prompt, the match values cleared.
    void clearTable();
    void loadFinish();
    void onNext();
    void onAgain();
    void hideScore();
    void showResult();
    void onRematch();
    void onQuit();
    void onCancel();
    void onConfirm();

    // True while leaving the table would throw away a match: it has begun
    // and its last round is not booked yet.
    bool leavingLosesMatch() const;

private:
    void resetMatchValues();
    // The computer's strength for the match starting now, on the opponent's
    // label; on entering the table an empty stored level is written back as Easy.
    void readStrength(bool repairEmpty);
    void fadeDealtHandBanners();
    void hideResultParts();

    MainScene& s_;
    TurnFlow& turns_;
    RoundEnd& roundEnd_;
    table::ScoreView& v_;
    storage::Prefs& prefs_;
    MatchHooks& hooks_;
    bool matchWon_ = false;
};

}  // namespace koikoi::play
