/*
 * Stateless helpers that turn card codes and capture progress into what a turn needs. The table
 * questions judge a pile by the month of its front card alone and answer with pile indexes or hand
 * cards. Announcements come in two steps: the progress states become an ordered list of
 * animations, and each animation can then be asked for the number that goes with it.
 */
#include "match/TurnRules.h"

#include <algorithm>

namespace koikoi::match {

using cards::CardState;
using table::Anim;

// The results are positions in `desk`, in ascending order. The empty test must come before front()
// is read. With skipPairs a matching pile of exactly two cards is left out, while piles of one or
// three stay.
std::vector<int> candidatePiles(std::span<const cards::Pile> desk, cards::CardCode card,
                                bool skipPairs) {
    std::vector<int> out;
    for (size_t k = 0; k < desk.size(); ++k) {
        const cards::Pile& pile = desk[k];
        if (pile.empty() || !cards::isSameMonth(pile.front(), card)) continue;
        if (skipPairs && pile.size() == 2) continue;
        out.push_back(static_cast<int>(k));
    }
    return out;
}

// A tie goes to the second candidate: distances 40 and 40 give 1.
int nearerCandidate(float distanceToFirst, float distanceToSecond) {
    return distanceToFirst < distanceToSecond ? 0 : 1;
}

// Keeps the order of the hand and lists a card once, however many piles match it.
std::vector<cards::CardCode> tippedCards(std::span<const cards::CardCode> hand,
                                         std::span<const cards::Pile> desk) {
    std::vector<cards::CardCode> out;
    for (cards::CardCode card : hand) {
        const bool matches = std::any_of(desk.begin(), desk.end(), [card](const cards::Pile& pile) {
            return !pile.empty() && cards::isSameMonth(pile.front(), card);
        });
        if (matches) out.push_back(card);
    }
    return out;
}

// Only yaku in the Completing state count, so one finished earlier is not announced again. The
// list order is the announcing order.
std::vector<Anim> completingAnnouncements(const cards::GainStates& states, bool jianJiu) {
    const auto completing = [&states](int yaku) {
        return states[static_cast<size_t>(yaku)] == CardState::Completing;
    };
    std::vector<Anim> out;
    // The light yaku exclude each other here: with both four and three lights completing, only
    // fourBright is listed.
    if (completing(cards::kFiveLight)) {
        out.push_back(Anim::fiveBright);
    } else if (completing(cards::kFourLight)) {
        out.push_back(Anim::fourBright);
    } else if (completing(cards::kRainLight)) {
        out.push_back(Anim::rainFourBright);
    } else if (completing(cards::kThreeLight)) {
        out.push_back(Anim::threeBright);
    }
    if (jianJiu) {
        if (completing(cards::kYueJianJiu)) out.push_back(Anim::yueJianJiu);
        if (completing(cards::kHuaJianJiu)) out.push_back(Anim::huaJianJiu);
    }
    if (completing(cards::kZhuLuDie)) out.push_back(Anim::zhuludie);
    if (completing(cards::kChiDuan)) out.push_back(Anim::chiduan);
    if (completing(cards::kQinDuan)) out.push_back(Anim::qingduan);
    if (completing(cards::kPoint)) out.push_back(Anim::pointGet);
    if (completing(cards::kStrip)) out.push_back(Anim::stripGet);
    if (completing(cards::kSkin)) out.push_back(Anim::skinGet);
    return out;
}

// The size is read when called, so the player's piles must already hold the new captures. -1 means
// the animation has no number.
int announcementCount(Anim anim, const cards::Player& player) {
    switch (anim) {
        case Anim::pointGet: return static_cast<int>(player.point.size());
        case Anim::stripGet: return static_cast<int>(player.strip.size());
        case Anim::skinGet: return static_cast<int>(player.skin.size());
        default: return -1;
    }
}

}  // namespace koikoi::match
