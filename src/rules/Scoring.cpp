/*
 * Decides who won a round and builds its score sheet. scoreRound returns early with a flat score
 * for rounds ended by the deal or the dealer's privilege; otherwise it adds a line and points for
 * each yaku, then the doubling lines, and multiplies last. The text functions only format that
 * result, so they show the same numbers as the sheet.
 */
#include "rules/Scoring.h"

#include "rules/Yaku.h"

namespace koikoi::rules {
namespace {

template <std::size_t N>
std::vector<CardCode> cardsOf(const std::array<CardCode, N>& set) {
    return {set.begin(), set.end()};
}

}  // namespace

// The tests run from the best light yaku down and stop at the first that holds, so the lights
// score once at most.
int lightYakuOf(const Player& p) {
    if (p.HaveFiveLight()) return kFiveLight;
    if (p.HaveFourLight()) return kFourLight;
    if (p.HaveRainFourLight()) return kRainLight;
    if (p.HaveThreeLight()) return kThreeLight;
    return -1;
}

std::string sheetValueText(const SheetLine& line, const std::string& pointsUnit) {
    if (line.doubling) return "×2";
    return std::to_string(line.points) + pointsUnit;
}

// The base score comes first, then one factor per doubling line; the total is written only when
// there is a factor.
std::string sheetSumText(const RoundScore& score, const std::string& pointsUnit) {
    std::string sum = std::to_string(score.score) + pointsUnit;
    int doublings = 0;
    for (const SheetLine& line : score.lines) {
        if (!line.doubling) continue;
        sum += " × 2";
        ++doublings;
    }
    if (doublings == 0) return sum;
    return sum + " = " + std::to_string(score.total) + pointsUnit;
}

// The dealer's privilege is set together with isLiuJu, so it too goes to the dealer, whoever was
// active.
int decideWinner(const RoundEnding& ending) {
    return ending.isLiuJu ? ending.qin : ending.activePlayer;
}

RoundScore scoreRound(const Player& winner, const Player& loser, const RoundEnding& ending,
                      const HouseRules& rules) {
    RoundScore result;
    // Points and line are added together, which keeps the base score equal to the sum of the
    // lines. Doubling lines bypass this helper and add no points.
    auto add = [&result](const char* key, std::vector<CardCode> cards, int points) {
        result.score += points;
        result.lines.push_back({key, std::move(cards), points, false});
    };
    auto addYaku = [&add](int yaku, std::vector<CardCode> cards, int points) {
        add(yakuFact(yaku).captionKey, std::move(cards), points);
    };
    // Seed, ribbon and plain: their points at the least count, one more for
    // every card beyond.
    auto addCount = [&addYaku](int yaku, const Player::Pile& pile) {
        const YakuFact& fact = yakuFact(yaku);
        const int n = static_cast<int>(pile.size());
        // With a least count of 5 worth 1 point, seven seeds give 1 + 7 - 5 = 3; four seeds give
        // no line at all.
        if (n >= fact.minCards) addYaku(yaku, pile, fact.points + n - fact.minCards);
    };

    // A round that ended without play scores a flat 6 and nothing else.
    if (ending.isQinQuan || ending.isHandFour || ending.isBang) {
        // If more than one flag is set, the first in this order names the single line.
        const char* key = ending.isQinQuan    ? "ParentalAuthority"
                          : ending.isHandFour ? "HandFour"
                                              : "Sticking";
        add(key, {}, kFlatRoundPoints);
        result.total = result.score;
        return result;
    }

    // The line shows the whole light pile, not just the cards that the yaku needs.
    if (const int lights = lightYakuOf(winner); lights >= 0)
        addYaku(lights, winner.light, yakuFact(lights).points);
    // Both sake-cup pairs can score in one round, and each then shows the cup card on its own
    // line.
    if (rules.jianJiu) {
        if (winner.HaveHuaJianJiu())
            addYaku(kHuaJianJiu, {kCurtainCard, kSakeCupCard}, yakuFact(kHuaJianJiu).points);
        if (winner.HaveYueJianJiu())
            addYaku(kYueJianJiu, {kMoonCard, kSakeCupCard}, yakuFact(kYueJianJiu).points);
    }
    if (winner.HaveZhuLuDie())
        addYaku(kZhuLuDie, cardsOf(kZhuLuDieCards), yakuFact(kZhuLuDie).points);
    if (winner.HaveQingDuan()) addYaku(kQingDuan, cardsOf(kQingDuanCards), yakuFact(kQingDuan).points);
    if (winner.HaveChiDuan()) addYaku(kChiDuan, cardsOf(kChiDuanCards), yakuFact(kChiDuan).points);
    addCount(kPoint, winner.point);
    addCount(kStrip, winner.strip);
    addCount(kSkin, winner.skin);

    // Both doublings test the base score, not a doubled one.
    if (rules.sevenPointDouble && result.score >= kSevenPointThreshold) {
        result.times *= 2;
        result.lines.push_back({"SevenDouble", {}, 0, true});
    }
    // It is the loser's koi-koi that counts here. A base of 8 with both doublings on gives times 4
    // and a total of 32; a base of 6 gets only this one and ends at 12.
    if (rules.koiDouble && loser.haveKoiKoi) {
        result.times *= 2;
        result.lines.push_back({"KoiDouble", {}, 0, true});
    }
    result.total = result.score * result.times;
    return result;
}

}  // namespace koikoi::rules
