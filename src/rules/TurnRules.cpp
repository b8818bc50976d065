/*
 * Answers a turn's questions from card codes and captured piles alone, changing neither desk nor
 * player. The pile searches share one matching test, and the two announcement functions share one
 * order and one sake-cup filter, so each short form agrees with its longer one.
 */
#include "rules/TurnRules.h"

#include <algorithm>
#include <utility>

#include "rules/Yaku.h"

namespace koikoi::rules {

namespace {

// The front card stands for its whole pile, and the empty check must come before it is read. With
// skipPairs a pile of two is refused, while piles of one, three or more still match.
bool takes(const Pile& pile, CardCode card, bool skipPairs) {
    return !pile.empty() && isSameMonth(pile.front(), card) && !(skipPairs && pile.size() == 2);
}

}  // namespace

std::vector<int> candidatePiles(std::span<const Pile> desk, CardCode card,
                                bool skipPairs) {
    std::vector<int> out;
    for (size_t k = 0; k < desk.size(); ++k)
        if (takes(desk[k], card, skipPairs)) out.push_back(static_cast<int>(k));
    return out;
}

// The return value counts all matches, even beyond two. Entries of firstTwo that were not found
// stay untouched, so read firstTwo[1] only when the result is at least 2.
int firstCandidatePiles(std::span<const Pile> desk, CardCode card, bool skipPairs,
                        int (&firstTwo)[2]) {
    int count = 0;
    for (size_t k = 0; k < desk.size(); ++k) {
        if (!takes(desk[k], card, skipPairs)) continue;
        if (count < 2) firstTwo[count] = static_cast<int>(k);
        ++count;
    }
    return count;
}

// Tips use no pair skipping, unlike the pile searches: a pile of two still marks the hand card.
// Hand order is kept.
std::vector<CardCode> tippedCards(std::span<const CardCode> hand,
                                         std::span<const Pile> desk) {
    std::vector<CardCode> out;
    for (CardCode card : hand) {
        const bool matches = std::any_of(desk.begin(), desk.end(), [card](const Pile& pile) {
            return !pile.empty() && isSameMonth(pile.front(), card);
        });
        if (matches) out.push_back(card);
    }
    return out;
}

std::vector<int> completingAnnouncements(const GainStates& states, bool jianJiu) {
    const auto completing = [&states](int yaku) {
        return states[static_cast<size_t>(yaku)] == CardState::Completing;
    };
    std::vector<int> out;
    bool lightAnnounced = false;
    for (int yaku : kAnnouncementOrder) {
        if (!completing(yaku)) continue;
        const bool light = std::find(kLightsBestFirst.begin(), kLightsBestFirst.end(),
                                     yaku) != kLightsBestFirst.end();
        // exchange returns the old flag and sets it, so the first completing light passes and
        // later ones are dropped. As the order lists lights best first, four lights and three
        // lights completing together announce only the four.
        if (light && std::exchange(lightAnnounced, true)) continue;
        if (isJianJiuYaku(yaku) && !jianJiu) continue;
        out.push_back(yaku);
    }
    return out;
}

// Needs no grouping of the lights: dropping the lesser ones can shorten the list but never empty
// it. The sake-cup filter does matter, as it can remove the sole entry.
bool announcesAny(const GainStates& states, bool jianJiu) {
    for (int yaku : kAnnouncementOrder)
        if (states[static_cast<size_t>(yaku)] == CardState::Completing && (jianJiu || !isJianJiuYaku(yaku)))
            return true;
    return false;
}

int announcementCount(int yaku, const Player& player) {
    switch (yaku) {
        case kPoint:
            return static_cast<int>(player.point.size());
        case kStrip:
            return static_cast<int>(player.strip.size());
        case kSkin:
            return static_cast<int>(player.skin.size());
        default:
            return -1;
    }
}

}  // namespace koikoi::rules
