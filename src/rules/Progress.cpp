// The twelve progress checks of Player and the order the table runs them in.
#include "rules/Progress.h"

#include <utility>

namespace koikoi::rules {
namespace {

// A yaku the opponent can block: complete at `complete` cards; one short and
// dead once the opponent holds `block` of the cards.
CardState blockableState(int n, int o, int last, int lastOpp, int complete, int block) {
    // For a pair this is 1, so its first card is already one short and GettingOne and MoreThanZero
    // cannot occur.
    const int oneShort = complete - 1;
    if (n <= 0) return CardState::None;
    if (n < oneShort) {
        // With complete = 5, going from 0 to 1 reads GettingOne, and the next check at 1 reads
        // MoreThanZero.
        if (n == 1) return last == 0 ? CardState::GettingOne : CardState::MoreThanZero;
        return CardState::MoreThanZero;
    }
    if (n == oneShort) {
        // Just arrived at one short. For a three-card yaku with block 1, going from 1 to 2 reads
        // MissingOne if the opponent has none of the cards, and Uncompleting if it has one.
        if (last < oneShort) return o < block ? CardState::MissingOne : CardState::Uncompleting;
        if (o < block) return CardState::MissOne;
        // Still one short and blocked: if the opponent's count grew since the last check the block
        // is news, otherwise it is old.
        return lastOpp < o ? CardState::Uncompleting : CardState::Completeless;
    }
    // A jump counts too: from 1 to 3 in one step is Completing. A count above complete reads
    // Completed, even when it has just grown.
    if (n == complete && last < complete) return CardState::Completing;
    return CardState::Completed;
}

// Seed, ribbon and plain: nobody can block them, and every card past the
// minimum is worth a point, so each one reads Completing.
CardState countState(int n, int last, int complete) {
    if (n <= 0) return CardState::None;
    // Unlike the blockable yaku, two cards gained at once from zero still read GettingOne.
    if (n <= complete - 2) return last == 0 ? CardState::GettingOne : CardState::MoreThanZero;
    if (n == complete - 1) return last < complete - 1 ? CardState::MissingOne : CardState::MissOne;
    // With complete = 5, 4 to 5 and 5 to 6 both read Completing, while 6 to 6 reads Completed.
    return last < n ? CardState::Completing : CardState::Completed;
}

// Reads the remembered values, stores the new ones and returns the state.
CardState step(int n, int o, int& last, int& lastOpp, int complete, int block) {
    // Both memories move on whatever state comes back, so a check that is skipped once compares
    // with older counts the next time.
    const int l = std::exchange(last, n);
    const int lo = std::exchange(lastOpp, o);
    return blockableState(n, o, l, lo, complete, block);
}

CardState stepCount(int n, int& last, int complete) {
    const int l = std::exchange(last, n);
    return countState(n, l, complete);
}

// The opponent's count, or 0 without an opponent.
template <typename F>
int opp(const Player* opponent, F count) {
    // Each block value passed below is at least 1, so without an opponent nothing reads as
    // blocked.
    return opponent ? count(*opponent) : 0;
}

}  // namespace

CardState Player::checkThreeLightState() {
    // The rain light counts for neither side. Four other lights exist and three are needed, so the
    // yaku is dead once the opponent holds 2. A fourth light reads Completed here and is left to
    // the four-light check to announce.
    const int o = opp(opponent, [](const Player& p) { return p.GetThreeLightCount(); });
    return step(GetThreeLightCount(), o, lastThreeLight, lastOppThreeLight, 3, 2);
}

CardState Player::checkFourLightState() {
    // All four lights besides the rain light are needed, so a single one with the opponent blocks
    // it.
    const int o = opp(opponent, [](const Player& p) { return p.GetFourLightCount(); });
    return step(GetFourLightCount(), o, lastFourLight, lastOppFourLight, 4, 1);
}

CardState Player::checkRainFourLight() {
    // The own count is 0 without the rain light and jumps when it arrives: with two other lights,
    // from 0 to 3, which reads MissingOne. The opponent's whole light pile is counted, since with
    // five lights and four needed, 2 of them block.
    const int o = opp(opponent, [](const Player& p) { return p.GetFiveLightCount(); });
    return step(GetRainFourLightCount(), o, lastRainFourLight, lastOppRainFourLight, 4, 2);
}

CardState Player::checkFiveLight() {
    const int o = opp(opponent, [](const Player& p) { return p.GetFiveLightCount(); });
    return step(GetFiveLightCount(), o, lastFiveLight, lastOppFiveLight, 5, 1);
}

CardState Player::checkZhuLuDie() {
    const int o = opp(opponent, [](const Player& p) { return p.GetZhuLuDieCount(); });
    return step(GetZhuLuDieCount(), o, lastZhuLuDie, lastOppZhuLuDie, 3, 1);
}

CardState Player::checkChiDuan() {
    const int o = opp(opponent, [](const Player& p) { return p.GetChiDuanCount(); });
    return step(GetChiDuanCount(), o, lastChiDuan, lastOppChiDuan, 3, 1);
}

CardState Player::checkQingDuan() {
    const int o = opp(opponent, [](const Player& p) { return p.GetQingDuanCount(); });
    return step(GetQingDuanCount(), o, lastQingDuan, lastOppQingDuan, 3, 1);
}

CardState Player::checkHuaJianJiu() {
    // One card of the pair with the opponent is enough to block. If that card is the sake cup,
    // both pairs are blocked.
    const int o = opp(opponent, [](const Player& p) { return p.GetHuaJianJiuCount(); });
    return step(GetHuaJianJiuCount(), o, lastHuaJianJiu, lastOppHuaJianJiu, 2, 1);
}

CardState Player::checkYueJianJiu() {
    const int o = opp(opponent, [](const Player& p) { return p.GetYueJianJiuCount(); });
    return step(GetYueJianJiuCount(), o, lastYueJianJiu, lastOppYueJianJiu, 2, 1);
}

CardState Player::checkPoint() {
    return stepCount(static_cast<int>(point.size()), lastPointCount, 5);
}

CardState Player::checkStrip() {
    return stepCount(static_cast<int>(strip.size()), lastStripCount, 5);
}

CardState Player::checkSkin() {
    // Up to 8 plain cards are in progress, 9 is one short, and from 10 on each step that adds
    // cards reads Completing.
    return stepCount(static_cast<int>(skin.size()), lastSkinCount, 10);
}

void checkProgress(Player& player, bool jianJiuEnabled, GainStates& states) {
    // Each check touches only its own remembered fields, so no result depends on the order of the
    // calls.
    states[kFiveLight] = player.checkFiveLight();
    states[kFourLight] = player.checkFourLightState();
    states[kRainLight] = player.checkRainFourLight();
    states[kThreeLight] = player.checkThreeLightState();
    states[kZhuLuDie] = player.checkZhuLuDie();
    states[kPoint] = player.checkPoint();
    if (jianJiuEnabled) {
        states[kHuaJianJiu] = player.checkHuaJianJiu();
        states[kYueJianJiu] = player.checkYueJianJiu();
    }
    states[kChiDuan] = player.checkChiDuan();
    states[kQingDuan] = player.checkQingDuan();
    states[kStrip] = player.checkStrip();
    states[kSkin] = player.checkSkin();
}

void checkProgress(std::array<Player, 2>& players, bool jianJiuEnabled,
                   std::array<GainStates, 2>& gainStates) {
    // Both players are checked because a capture by one can block the other: a MissOne then turns
    // into Uncompleting.
    for (std::size_t i = 0; i < players.size(); ++i)
        checkProgress(players[i], jianJiuEnabled, gainStates[i]);
}

bool hasCompleting(const GainStates& states, bool jianJiuEnabled) {
    for (int yaku = 0; yaku < kYakuCount; ++yaku) {
        // With the rule off, checkProgress leaves the pair entries alone, so an old Completing
        // could still stand there.
        if (isJianJiuYaku(yaku) && !jianJiuEnabled) continue;
        // Completed does not count, so a yaku the player already continued on raises no new
        // question until something is gained.
        if (states[static_cast<std::size_t>(yaku)] == CardState::Completing) return true;
    }
    return false;
}

ProgressLook progressLook(CardState state) {
    switch (state) {
        case CardState::None:
            return ProgressLook::Empty;
        case CardState::GettingOne:
        case CardState::MoreThanZero:
        // A blocked yaku is one short by count but shown as merely in progress, because the last
        // card is out of reach.
        case CardState::Uncompleting:
        case CardState::Completeless:
            return ProgressLook::InProgress;
        case CardState::MissingOne:
        case CardState::MissOne:
            return ProgressLook::OneShort;
        case CardState::Completing:
        case CardState::Completed:
            return ProgressLook::Complete;
    }
    // The switch covers all nine states; this return serves only a value outside the enum.
    return ProgressLook::Empty;
}

}  // namespace koikoi::rules
