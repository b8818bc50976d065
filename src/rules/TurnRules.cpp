#include "rules/TurnRules.h"

#include <algorithm>
#include <utility>

#include "rules/Yaku.h"

namespace koikoi::match {

using cards::CardState;

namespace {

bool takes(const cards::Pile& pile, cards::CardCode card, bool skipPairs) {
    return !pile.empty() && cards::isSameMonth(pile.front(), card) && !(skipPairs && pile.size() == 2);
}

}  // namespace

std::vector<int> candidatePiles(std::span<const cards::Pile> desk, cards::CardCode card,
                                bool skipPairs) {
    std::vector<int> out;
    for (size_t k = 0; k < desk.size(); ++k)
        if (takes(desk[k], card, skipPairs)) out.push_back(static_cast<int>(k));
    return out;
}

int firstCandidatePiles(std::span<const cards::Pile> desk, cards::CardCode card, bool skipPairs,
                        int (&firstTwo)[2]) {
    int count = 0;
    for (size_t k = 0; k < desk.size(); ++k) {
        if (!takes(desk[k], card, skipPairs)) continue;
        if (count < 2) firstTwo[count] = static_cast<int>(k);
        ++count;
    }
    return count;
}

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

std::vector<int> completingAnnouncements(const cards::GainStates& states, bool jianJiu) {
    const auto completing = [&states](int yaku) {
        return states[static_cast<size_t>(yaku)] == CardState::Completing;
    };
    std::vector<int> out;
    bool lightAnnounced = false;
    for (int yaku : cards::kAnnouncementOrder) {
        if (!completing(yaku)) continue;
        const bool light = std::find(cards::kLightsBestFirst.begin(), cards::kLightsBestFirst.end(),
                                     yaku) != cards::kLightsBestFirst.end();
        if (light && std::exchange(lightAnnounced, true)) continue;
        if (cards::isJianJiuYaku(yaku) && !jianJiu) continue;
        out.push_back(yaku);
    }
    return out;
}

int announcementCount(int yaku, const cards::Player& player) {
    switch (yaku) {
        case cards::kPoint:
            return static_cast<int>(player.point.size());
        case cards::kStrip:
            return static_cast<int>(player.strip.size());
        case cards::kSkin:
            return static_cast<int>(player.skin.size());
        default:
            return -1;
    }
}

}  // namespace koikoi::match
