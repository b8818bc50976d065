/*
 * Turns a finished round into changes of the stored statistics. bookRoundEnd drives the work: it
 * loads the streaks, books the round's overall counters, then those of the computer's strength,
 * then the score, and at the match's last round the match itself. Player 0 is the human
 * throughout. Nothing here checks whether a round was booked before, so a second call for the same
 * round counts it twice.
 */
#include "storage/RoundBooking.h"

#include "base/Log.h"
#include "rules/ComputerLevel.h"
#include "rules/MatchResult.h"
#include "rules/Scoring.h"
#include "rules/Yaku.h"
#include "storage/Keys.h"
#include "storage/MatchHistory.h"
#include "storage/Settings.h"

namespace koikoi::storage {

using rules::Player;
using rules::yakuFact;

Streaks Streaks::load(const Prefs& prefs) {
    return {prefs.getInt(GameInfo::kCurWinCount, 0), prefs.getInt(GameInfo::kCurLoseCount, 0)};
}

void recordRoundStatistics(Prefs& prefs, Streaks& streaks, int winner, const Player& human,
                           const Player& winnerPlayer, bool jianJiu) {
    recordAddOne(prefs, GameInfo::kGameCount);
    // A result ends one streak and lengthens the other: after four wins in a row, a loss stores 0
    // for the wins and 1 for the losses. The longest streak is compared with the count already
    // increased, so the increment has to come first.
    if (winner != 0) {
        streaks.winCount = 0;
        prefs.setInt(GameInfo::kCurWinCount, 0);
        streaks.loseCount = saturatingAdd(streaks.loseCount, 1);
        recordMax(prefs, GameInfo::kLoseStreak, streaks.loseCount);
        prefs.setInt(GameInfo::kCurLoseCount, streaks.loseCount);
    } else {
        streaks.loseCount = 0;
        prefs.setInt(GameInfo::kCurLoseCount, 0);
        streaks.winCount = saturatingAdd(streaks.winCount, 1);
        recordAddOne(prefs, GameInfo::kWinCount);
        recordMax(prefs, GameInfo::kWinStreak, streaks.winCount);
        prefs.setInt(GameInfo::kCurWinCount, streaks.winCount);
    }
    // Taken from the winner, whichever side that is.
    recordAdd(prefs, GameInfo::kKoiKoiCount, winnerPlayer.koikoiCount);

    const auto count = [&prefs](int yaku) { recordAddOne(prefs, yakuFact(yaku).statisticsKey); };
    // A negative answer means no light yaku; otherwise exactly one is counted. These combinations
    // are the human's and count in lost rounds too.
    if (const int lights = rules::lightYakuOf(human); lights >= 0) count(lights);
    if (jianJiu) {
        if (human.HaveHuaJianJiu()) count(rules::kHuaJianJiu);
        if (human.HaveYueJianJiu()) count(rules::kYueJianJiu);
    }
    if (human.HaveZhuLuDie()) count(rules::kZhuLuDie);
    if (human.HaveChiDuan()) count(rules::kChiDuan);
    if (human.HaveQingDuan()) count(rules::kQingDuan);
    if (human.HaveSeed()) count(rules::kPoint);
    if (human.HaveRibbon()) count(rules::kStrip);
    if (human.HavePlain()) count(rules::kSkin);
}

Booking bookRound(Prefs& prefs, std::array<int, 12>& scoreHistory, int gameCount, bool humanWon,
                  int total, int rounds) {
    // Rounds count from 1 and the history from index 0: round 3 won with 5 points stores 5 at
    // index 2, lost with 5 it stores -5.
    const bool inRange = gameCount >= 1 && gameCount <= static_cast<int>(scoreHistory.size());
    if (inRange)
        scoreHistory[static_cast<std::size_t>(gameCount - 1)] = humanWon ? total : -total;
    else
        base::logError("round number ", gameCount, " is outside the match history; not booked there");

    if (humanWon) {
        recordMax(prefs, GameInfo::kScore, total);
        recordAdd(prefs, GameInfo::kGainScore, total);
    }
    Booking booking;
    booking.rounds = rounds;
    booking.lastRound = booking.rounds == gameCount;
    if (booking.lastRound) {
        recordAddOne(prefs, GameInfo::kRoundCount);
        // Only won rounds add up: a history of 5, -3, 7 gives 12, not the net 9.
        int matchPoints = 0;
        for (int i = 0; i < gameCount; ++i)
            if (scoreHistory[static_cast<std::size_t>(i)] > 0)
                matchPoints = saturatingAdd(matchPoints, scoreHistory[static_cast<std::size_t>(i)]);
        recordMax(prefs, GameInfo::kTotalScore, matchPoints);
    }
    return booking;
}

namespace {
// The strength's counters, or nullptr (logged) for a level no setting stores.
const LevelStatisticsKeys* levelKeys(int computerLevel) {
    if (computerLevel < 0 || computerLevel >= static_cast<int>(kLevelStatisticsKeys.size())) {
        base::logError("computer level ", computerLevel, " has no statistics; not booked by strength");
        return nullptr;
    }
    return &kLevelStatisticsKeys[static_cast<std::size_t>(computerLevel)];
}
}  // namespace

// Needs a history that already holds the last round, so it must follow bookRound.
void recordLevelMatch(Prefs& prefs, const std::array<int, 12>& scoreHistory, int gameCount,
                      int computerLevel) {
    const LevelStatisticsKeys* keys = levelKeys(computerLevel);
    if (!keys) return;
    recordAddOne(prefs, keys->matches);
    const rules::MatchTotals totals = rules::matchTotals(scoreHistory, gameCount);
    if (totals.won) recordAddOne(prefs, keys->matchesWon);
    recordMatchHistory(prefs, {computerLevel, totals.net});
}

void recordLevelRound(Prefs& prefs, int computerLevel, bool humanWon, int total) {
    const LevelStatisticsKeys* keys = levelKeys(computerLevel);
    if (!keys) return;
    recordAddOne(prefs, keys->rounds);
    if (humanWon) recordAdd(prefs, keys->points, total);
}

// Moves only the counters of matches played; no win, streak or history entry is added.
void bookLeftMatch(Prefs& prefs, int computerLevel) {
    // Counted among the matches played as well, so the overall row equals the
    // sum of the strengths' rows.
    recordAddOne(prefs, GameInfo::kRoundCount);
    const LevelStatisticsKeys* keys = levelKeys(computerLevel);
    if (keys) recordAddOne(prefs, keys->matches);
}

bool countSheetForRating(Prefs& prefs, bool humanWon) {
    recordAddOne(prefs, kRateCount);
    // Read back after the increase, so this sheet is included. If sheet 31 is a lost round, the
    // mark stays unset and a won sheet 32 returns true; once the mark reads as set, the answer is
    // false.
    const int sheets = prefs.getInt(kRateCount, 0);
    if (sheets < 31 || !humanWon || readBoolSetting(prefs, kHaveReview, false)) return false;
    prefs.setText(kHaveReview, "True");
    return true;
}

bool bookRoundEnd(Prefs& prefs, const rules::Match& match) {
    const rules::RoundResult& r = match.lastResult();
    const bool humanWon = r.winner == 0;
    Streaks streaks = Streaks::load(prefs);
    recordRoundStatistics(prefs, streaks, r.winner, match.player(0), match.player(r.winner),
                          match.houseRules().jianJiu);
    // A working copy: bookRound enters the current round in it, recordLevelMatch then reads it
    // completed, and the match itself stays unchanged.
    std::array<int, 12> history = match.scoreHistory();
    const int rounds = match.houseRules().rounds;
    recordLevelRound(prefs, match.computerLevel(), humanWon, r.score.total);
    if (bookRound(prefs, history, r.round, humanWon, r.score.total, rounds).lastRound)
        recordLevelMatch(prefs, history, r.round, match.computerLevel());
    return countSheetForRating(prefs, humanWon);
}

}  // namespace koikoi::storage
