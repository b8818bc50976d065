/*
 * Turns a finished round into a winner, statistics, score lines and a match booking. Statistics on
 * yaku come from the human's piles and the score from the winner's, but both use the same Player
 * tests and size thresholds, so a changed threshold has to change in both places. House rules are
 * read from prefs at each call, and the streaks are updated in the caller's object and in prefs
 * together.
 */
#include "cards/Scoring.h"

#include "base/Log.h"
#include "storage/Keys.h"
#include "storage/Settings.h"

namespace koikoi::cards {
namespace {

// The light yaku of a pile, best first; nullptr when none holds.
struct LightYaku {
    const char* captionKey;
    const char* statisticsKey;
    int points;
};

// Stops at the first yaku that holds, so light yaku never add up: a pile meeting several tests
// counts once, at the highest value. The pointer refers to static data and stays valid after the
// call.
const LightYaku* lightYakuOf(const Player& p) {
    static constexpr LightYaku kFive{"FiveLight", GameInfo::kFiveLightCount, 15};
    static constexpr LightYaku kFour{"FourLight", GameInfo::kFourLightCount, 10};
    static constexpr LightYaku kRain{"RainyLight", GameInfo::kRainFourLightCount, 8};
    static constexpr LightYaku kThree{"ThreeLight", GameInfo::kThreeLightCount, 6};
    if (p.HaveFiveLight()) return &kFive;
    if (p.HaveFourLight()) return &kFour;
    if (p.HaveRainFourLight()) return &kRain;
    if (p.HaveThreeLight()) return &kThree;
    return nullptr;
}

template <std::size_t N>
std::vector<CardCode> cardsOf(const std::array<CardCode, N>& set) {
    return {set.begin(), set.end()};
}

}  // namespace

std::string sheetValueText(const SheetLine& line, const std::string& pointsUnit) {
    if (line.doubling) return "×2";
    return std::to_string(line.points) + pointsUnit;
}

// An exhausted round goes to the dealer whatever activePlayer holds. The dealer's privilege is set
// together with isLiuJu, so it takes this branch too.
int decideWinner(const RoundEnding& ending) {
    return ending.isLiuJu ? ending.qin : ending.activePlayer;
}

Streaks Streaks::load(const Prefs& prefs) {
    return {prefs.getInt(GameInfo::kCurWinCount, 0), prefs.getInt(GameInfo::kCurLoseCount, 0)};
}

void recordRoundStatistics(Prefs& prefs, Streaks& streaks, int winner, const Player& human,
                           const Player& winnerPlayer) {
    recordAddOne(prefs, GameInfo::kGameCount);
    // Seat 0 is the human, so any other winner is a loss. One streak grows while the other drops
    // to 0: after 3 wins, a loss leaves winCount 0 and loseCount 1.
    if (winner != 0) {
        streaks.winCount = 0;
        prefs.setInt(GameInfo::kCurWinCount, 0);
        ++streaks.loseCount;
        recordMax(prefs, GameInfo::kLoseStreak, streaks.loseCount);
        prefs.setInt(GameInfo::kCurLoseCount, streaks.loseCount);
    } else {
        streaks.loseCount = 0;
        prefs.setInt(GameInfo::kCurLoseCount, 0);
        ++streaks.winCount;
        recordAddOne(prefs, GameInfo::kWinCount);
        recordMax(prefs, GameInfo::kWinStreak, streaks.winCount);
        prefs.setInt(GameInfo::kCurWinCount, streaks.winCount);
    }
    // These are the winner's calls even when the computer won, unlike the yaku counters below,
    // which look only at the human's piles.
    prefs.setInt(GameInfo::kKoiKoiCount,
                 prefs.getInt(GameInfo::kKoiKoiCount, 0) + winnerPlayer.koikoiCount);

    if (const LightYaku* lights = lightYakuOf(human)) recordAddOne(prefs, lights->statisticsKey);
    if (readBoolSetting(prefs, kJianJiuEnabel)) {
        if (human.HaveHuaJianJiu()) recordAddOne(prefs, GameInfo::kHuaJianJiuCount);
        if (human.HaveYueJianJiu()) recordAddOne(prefs, GameInfo::kYueJianJiuCount);
    }
    if (human.HaveZhuLuDie()) recordAddOne(prefs, GameInfo::kZhuLuDieCount);
    if (human.HaveChiDuan()) recordAddOne(prefs, GameInfo::kChiDuanCount);
    if (human.HaveQinDuan()) recordAddOne(prefs, GameInfo::kQingDuanCount);
    if (human.point.size() > 4) recordAddOne(prefs, GameInfo::kPointCount);
    if (human.strip.size() > 4) recordAddOne(prefs, GameInfo::kStripCount);
    if (human.skin.size() > 9) recordAddOne(prefs, GameInfo::kSkinCount);
}

RoundScore scoreRound(const Player& winner, const Player& loser, const RoundEnding& ending,
                      const Prefs& prefs) {
    RoundScore result;
    // Adds the points to the base score and to the sheet in one step, so the score stays equal to
    // the sum of the line values.
    auto add = [&result](const char* key, std::vector<CardCode> cards, int points) {
        result.score += points;
        result.lines.push_back({key, std::move(cards), points, false});
    };

    // A round that ended without play scores a flat 6 and nothing else.
    if (ending.isQinQuan || ending.isHandFour || ending.isBang) {
        // With several flags set, the first in this order picks the caption; the score is 6 in any
        // case. Returning here leaves times at 1, so the doublings never apply to such a round.
        const char* key = ending.isQinQuan    ? "ParentalAuthority"
                          : ending.isHandFour ? "HandFour"
                                              : "Sticking";
        add(key, {}, 6);
        result.total = result.score;
        return result;
    }

    if (const LightYaku* lights = lightYakuOf(winner))
        add(lights->captionKey, winner.light, lights->points);
    // The two yaku are tested separately and share the sake cup, so a pile holding both gets two
    // lines and 10 points.
    if (readBoolSetting(prefs, kJianJiuEnabel)) {
        if (winner.HaveHuaJianJiu()) add("huajianjiu", {kCurtainCard, kSakeCupCard}, 5);
        if (winner.HaveYueJianJiu()) add("yuejianjiu", {kMoonCard, kSakeCupCard}, 5);
    }
    if (winner.HaveZhuLuDie()) add("zhuludie", cardsOf(kZhuLuDieCards), 5);
    if (winner.HaveQinDuan()) add("qingduan", cardsOf(kQinDuanCards), 5);
    if (winner.HaveChiDuan()) add("chiduan", cardsOf(kChiDuanCards), 5);
    const int points = static_cast<int>(winner.point.size());
    const int strips = static_cast<int>(winner.strip.size());
    const int skins = static_cast<int>(winner.skin.size());
    // The fifth card brings the first point and each further card one more, so 7 cards give 3.
    // Plain cards below start at the tenth in the same way.
    if (points > 4) add("Seed", winner.point, points - 4);
    if (strips > 4) add("Ribbon", winner.strip, strips - 4);
    if (skins > 9) add("Plain", winner.skin, skins - 9);

    // Both doublings test the base score, not a doubled one.
    if (readBoolSetting(prefs, k7PtDoubleEnable) && result.score >= 7) {
        // A base of 8 with both rules met gives times 4 and total 32. A base of 6 doubled to 12 by
        // the koi-koi rule still misses the seven-point one.
        result.times *= 2;
        result.lines.push_back({"SevenDouble", {}, 0, true});
    }
    if (readBoolSetting(prefs, kKoiDoubleEnable) && loser.haveKoiKoi) {
        result.times *= 2;
        result.lines.push_back({"KoiDouble", {}, 0, true});
    }
    result.total = result.score * result.times;
    return result;
}

Booking bookRound(Prefs& prefs, std::array<int, 12>& scoreHistory, int gameCount, bool humanWon,
                  int total) {
    // Rounds count from 1 and the array from 0: losing round 3 by 8 points stores -8 at index 2.
    const bool inRange = gameCount >= 1 && gameCount <= static_cast<int>(scoreHistory.size());
    if (inRange)
        scoreHistory[static_cast<std::size_t>(gameCount - 1)] = humanWon ? total : -total;
    else
        logError("round number ", gameCount, " is outside the match history; not booked there");

    if (humanWon) {
        recordMax(prefs, GameInfo::kScore, total);
        prefs.setInt(GameInfo::kGainScore, prefs.getInt(GameInfo::kGainScore, 0) + total);
    }
    Booking booking;
    booking.rounds = roundsForSelectMonth(readIntSetting(prefs, kSelectMonth));
    // Only an exact match closes the match, so the match statistics are written once, when the
    // round number reaches the chosen length.
    booking.lastRound = booking.rounds == gameCount;
    if (booking.lastRound) {
        recordAddOne(prefs, GameInfo::kRoundCount);
        // Only the human's won rounds count here: a history of 6, -8, 5 gives 11, not 3.
        int matchPoints = 0;
        for (int i = 0; i < gameCount; ++i)
            if (scoreHistory[static_cast<std::size_t>(i)] > 0)
                matchPoints += scoreHistory[static_cast<std::size_t>(i)];
        recordMax(prefs, GameInfo::kTotalScore, matchPoints);
    }
    return booking;
}

bool countSheetForRating(Prefs& prefs, bool humanWon) {
    // Lost sheets count as well, so if sheet 31 is a loss, a win on sheet 32 can still bring up
    // the prompt.
    const int sheets = prefs.getInt(kRateCount, 0) + 1;
    prefs.setInt(kRateCount, sheets);
    if (sheets < 31 || !humanWon || readBoolSetting(prefs, kHaveReview, false)) return false;
    prefs.setText(kHaveReview, "True");
    return true;
}

}  // namespace koikoi::cards
