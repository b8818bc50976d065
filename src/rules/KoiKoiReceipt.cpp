#include "rules/KoiKoiReceipt.h"

#include "rules/Yaku.h"

namespace koikoi::rules {
namespace {

// How many cards of each set the deck holds.
constexpr int kLightCards = 5;
constexpr int kLightsWithoutRain = 4;
constexpr int kAnimalCards = 9;
constexpr int kRibbonCards = 10;
constexpr int kPlainCards = 24;

int size(const Player::Pile& pile) { return static_cast<int>(pile.size()); }

}  // namespace

std::vector<NearYaku> opponentNearYaku(const Player& opponent, const Player& asked, const HouseRules& rules) {
    std::vector<NearYaku> near;
    // One short, and some card of the set is still out of both piles.
    auto check = [&near](int yaku, int held, int setSize, int askedHeld) {
        const int needed = yakuFact(yaku).minCards;
        if (held == needed - 1 && setSize - held - askedHeld > 0) near.push_back({yaku, held, needed});
    };
    const int lights = size(opponent.light);
    check(kFiveLight, lights, kLightCards, size(asked.light));
    check(kFourLight, opponent.GetFourLightCount(), kLightsWithoutRain, asked.GetFourLightCount());
    if (opponent.captured(kRainLightCard)) check(kRainLight, lights, kLightCards, size(asked.light));
    check(kThreeLight, opponent.GetThreeLightCount(), kLightsWithoutRain, asked.GetThreeLightCount());
    if (rules.jianJiu) {
        check(kHuaJianJiu, opponent.GetHuaJianJiuCount(), 2, asked.GetHuaJianJiuCount());
        check(kYueJianJiu, opponent.GetYueJianJiuCount(), 2, asked.GetYueJianJiuCount());
    }
    check(kZhuLuDie, opponent.GetZhuLuDieCount(), 3, asked.GetZhuLuDieCount());
    check(kQingDuan, opponent.GetQingDuanCount(), 3, asked.GetQingDuanCount());
    check(kChiDuan, opponent.GetChiDuanCount(), 3, asked.GetChiDuanCount());
    check(kPoint, size(opponent.point), kAnimalCards, size(asked.point));
    check(kStrip, size(opponent.strip), kRibbonCards, size(asked.strip));
    check(kSkin, size(opponent.skin), kPlainCards, size(asked.skin));
    return near;
}

KoiKoiReceipt makeKoiKoiReceipt(const Player& asked, const Player& opponent, const HouseRules& rules,
                                CardsLeft left) {
    KoiKoiReceipt receipt;
    // A stop now ends the round the way the stop button does: the asked
    // player is the active one, and no dealt-hand or exhaustion flag is set.
    RoundEnding stop;
    stop.activePlayer = asked.id;
    receipt.stopNow = scoreRound(asked, opponent, stop, rules);
    // The opponent stopping on their next turn, after the asked player's
    // koi-koi: the same scorer, the asked player as the loser who called.
    Player calling = asked;
    calling.haveKoiKoi = true;
    RoundEnding theirs;
    theirs.activePlayer = opponent.id;
    receipt.opponentStop = scoreRound(opponent, calling, theirs, rules);
    receipt.opponentCalls = opponent.koikoiCount;
    receipt.left = left;
    receipt.nearYaku = opponentNearYaku(opponent, asked, rules);
    receipt.koiDoublesOpponent = rules.koiDouble;
    return receipt;
}

}  // namespace koikoi::rules
