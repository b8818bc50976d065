#pragma once
// What a finished round writes into the preference store: the statistics,
// the match's score history with the best scores, and the rating counter.
#include <array>

#include "rules/Match.h"
#include "rules/Player.h"
#include "storage/Prefs.h"

namespace koikoi::storage {

// The human's current runs of won and lost rounds, kept in memory by the
// table and mirrored to "cur_win_count" / "cur_lose_count".
struct Streaks {
    int winCount = 0;
    int loseCount = 0;
    static Streaks load(const Prefs& prefs);
};

// Writes the statistics of a finished round: rounds played, the runs, the
// winner's koi-koi calls, and the yaku found in the human's piles (whoever
// won). The sake-cup yaku count only while `jianJiu` is on.
void recordRoundStatistics(Prefs& prefs, Streaks& streaks, int winner, const rules::Player& human,
                           const rules::Player& winnerPlayer, bool jianJiu);

struct Booking {
    int rounds = 3;          // length of the match
    bool lastRound = false;  // this round ended the match
};

// Books a round's total: the signed entry of the history, the human's best and
// summed scores, and at the match's last round of `rounds` the matches played
// and the best match total. The winner's `earn` is added by the table when
// the sheet shows the total. A round number outside 1..12 is logged and
// leaves the history alone.
Booking bookRound(Prefs& prefs, std::array<int, 12>& scoreHistory, int gameCount, bool humanWon,
                  int total, int rounds);

// At a match's last round (Booking::lastRound): one more match against the
// computer's strength, and one more won when the human's total is ahead (a
// tie is a loss, as on the result table).
void recordLevelMatch(Prefs& prefs, const std::array<int, 12>& scoreHistory, int gameCount,
                      int computerLevel);

// Every round: one more round against the computer's strength, and the
// round's total added to its points when the human won it.
void recordLevelRound(Prefs& prefs, int computerLevel, bool humanWon, int total);

// Counts a completed score sheet for the rating prompt; true when the prompt
// should show now (31st sheet or later, won by the human, never shown before),
// in which case it is marked as shown.
bool countSheetForRating(Prefs& prefs, bool humanWon);

// Books the round a match has just ended (phase roundOver): its statistics,
// its entry of the history with the best scores, and the rating counter, with
// the match's own house rules and length. True when the rating prompt should
// show. Booking it once only is storage/MatchKeeper's business.
bool bookRoundEnd(Prefs& prefs, const rules::Match& match);

// The player left a match before its last round was booked: it counts as a
// match played and lost against the computer's strength (its rounds played
// are booked already), so leaving a losing match does not keep it out of the
// statistics.
void bookLeftMatch(Prefs& prefs, int computerLevel);

}  // namespace koikoi::storage
