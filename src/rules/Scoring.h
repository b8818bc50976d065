#pragma once
// The end of a round: who won, and the score with its doublings and the lines
// of the score sheet as data (the table draws them; nothing is computed
// twice). What a round books into the statistics is in storage/RoundBooking.h.
#include <array>
#include <string>
#include <vector>

#include "rules/HouseRules.h"
#include "rules/Player.h"

namespace koikoi::rules {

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

// The total as one sum: "11pt × 2 × 2 = 44pt" with every doubling of the
// sheet, or "6pt" where none applies.
std::string sheetSumText(const RoundScore& score, const std::string& pointsUnit);

// Scores the winner's piles under the house rules (sake cup, seven-point
// doubling, doubling after the loser's koi-koi).
RoundScore scoreRound(const Player& winner, const Player& loser, const RoundEnding& ending,
                      const HouseRules& rules);

// The light yaku a pile holds (kFiveLight … kThreeLight), or -1.
int lightYakuOf(const Player& player);

}  // namespace koikoi::rules
