#pragma once
// The end of a round: who won, the statistics written at that moment, the
// score with its doublings, the booking into the match and the lines of the
// score sheet as data (the table draws them; nothing is computed twice).
#include <array>
#include <string>
#include <vector>

#include "cards/Player.h"
#include "storage/Prefs.h"

namespace koikoi::cards {

// How the round ended. Indexes are seats: 0 the human, 1 the computer.
struct RoundEnding {
    int activePlayer = 0;     // who stopped, or who holds the dealt-hand yaku
    int qin = 0;              // the dealer
    bool isLiuJu = false;     // ran out of cards
    bool isQinQuan = false;   // the dealer's privilege (set with isLiuJu)
    bool isHandFour = false;  // four cards of one month dealt in a hand
    bool isBang = false;      // four pairs of months dealt in a hand
};

// The dealer after exhaustion, otherwise the active player.
int decideWinner(const RoundEnding& ending);

// The human's current runs of won and lost rounds, kept in memory by the
// table and mirrored to "cur_win_count" / "cur_lose_count".
struct Streaks {
    int winCount = 0;
    int loseCount = 0;
    static Streaks load(const Prefs& prefs);
};

// Writes the statistics of a finished round: rounds played, the runs, the
// winner's koi-koi calls, and the yaku found in the human's piles (whoever
// won). Reads the sake-cup rule from `prefs`.
void recordRoundStatistics(Prefs& prefs, Streaks& streaks, int winner, const Player& human,
                           const Player& winnerPlayer);

// One line of the score sheet.
struct SheetLine {
    std::string captionKey;       // localization key of the caption
    std::vector<CardCode> cards;  // the cards shown, in order (may be empty)
    int points = 0;               // the value; 0 for a doubling line
    bool doubling = false;        // the value reads "×2" instead of points

    bool operator==(const SheetLine&) const = default;
};

// The value column of a line: "×2" for a doubling, else the points followed
// by the localized points unit with no space ("6Pts").
std::string sheetValueText(const SheetLine& line, const std::string& pointsUnit);

struct RoundScore {
    int score = 0;                 // base points
    int times = 1;                 // 1, 2 or 4
    int total = 0;                 // score * times
    std::vector<SheetLine> lines;  // in the sheet's order, without the total line
};

// Scores the winner's piles. The house rules (sake cup, seven-point doubling,
// doubling after the loser's koi-koi) are read from `prefs` now.
RoundScore scoreRound(const Player& winner, const Player& loser, const RoundEnding& ending,
                      const Prefs& prefs);

struct Booking {
    int rounds = 3;          // length of the match
    bool lastRound = false;  // this round ended the match
};

// Books a round's total: the signed entry of the history, the human's best and
// summed scores, and at the match's last round the matches played and the best
// match total. The winner's `earn` is added by the table when the sheet shows
// the total. A round number outside 1..12 is logged and leaves the history alone.
Booking bookRound(Prefs& prefs, std::array<int, 12>& scoreHistory, int gameCount, bool humanWon,
                  int total);

// Counts a completed score sheet for the rating prompt; true when the prompt
// should show now (31st sheet or later, won by the human, never shown before),
// in which case it is marked as shown.
bool countSheetForRating(Prefs& prefs, bool humanWon);

}  // namespace koikoi::cards
