/*
 * Finds a card's resting place by searching the match's piles, then applies it to the card
 * objects. placeOf turns a card's rank within its pile into indices and a position; layOut asks it
 * for each code of the deck and picks the facing, angle and sort order from the answer.
 */
#include "table/TableCards.h"

#include <algorithm>

#include "table/HandFan.h"
#include "table/PileView.h"

namespace koikoi::table {

namespace {

// The place of `code` in `cards`, or -1.
template <class Cards>
int placeIn(const Cards& cards, rules::CardCode code) {
    const auto at = std::find(cards.begin(), cards.end(), code);
    return at == cards.end() ? -1 : static_cast<int>(at - cards.begin());
}

}  // namespace

int capturedKind(rules::CardCode code) {
    switch (rules::getType(code)) {
        case rules::CardType::light: return 0;
        case rules::CardType::point: return 1;
        case rules::CardType::strip: return 2;
        default: return 3;
    }
}

CardPlace placeOf(rules::CardCode code, const rules::Match& match, const TableLayout& layout) {
    CardPlace place;
    // The first hit wins: stock, table piles, then hand and captured cards of seat 0 before those
    // of seat 1.
    if (const int i = placeIn(match.stock(), code); i >= 0) {
        place = {Rest::stock, 0, i, 0, layout.stockPosition(i)};
        return place;
    }
    // The bound is inclusive, so the overflow pile is searched after the regular slots.
    for (int k = 0; k <= rules::kOverflow; ++k) {
        const int i = placeIn(match.table()[static_cast<size_t>(k)], code);
        if (i < 0) continue;
        const Vec2 at = layout.deskPlace(k);
        // Each depth shifts the card 0.1 right and down: depth 2 on a slot at (1, 3) lies at (1.2,
        // 2.8).
        return {Rest::pile, 0, k, i, TableLayout::pileStackPosition(Vec3{at.x, at.y, 0}, i)};
    }
    for (int seat = 0; seat < 2; ++seat) {
        const rules::Player& p = match.player(seat);
        if (const int i = placeIn(p.hand, code); i >= 0) {
            const HandFan fan{&layout, seat, static_cast<int>(p.hand.size())};
            return {Rest::hand, seat, i, 0, fan.getHandCardPosition(i)};
        }
        const int kind = capturedKind(code);
        if (const int i = placeIn(p.pileOf(rules::getType(code)), code); i >= 0)
            return {Rest::captured, seat, kind, i, capturedSlot(layout, seat, kind, i)};
    }
    // Still Rest::none here, which layOut takes as leave the card alone.
    return place;
}

void layOut(const rules::Match& match, const TableLayout& layout,
            const std::function<Card&(rules::CardCode)>& cardOf) {
    for (rules::CardCode code : rules::kDeck) {
        const CardPlace at = placeOf(code, match, layout);
        Card& card = cardOf(code);
        switch (at.rest) {
            case Rest::none:
                break;
            case Rest::stock:
                card.placeAt(at.position);
                card.setSortOrder(at.index);
                break;
            case Rest::pile:
                // The flag is true for slots right of the centre; the overflow place, at x -0.032,
                // counts as left.
                card.placeFaceUp(at.position, layout.deskPlace(at.index).x > 0, layout.deskScale);
                card.setSortOrder(at.depth + 1);
                break;
            case Rest::hand: {
                // Must have the same seat and hand size as the fan in placeOf, or angle and
                // position would belong to different fans.
                const HandFan fan{&layout, at.seat, static_cast<int>(match.player(at.seat).hand.size())};
                card.placeInHand(at.position, fan.getHandCardAngle(at.index), at.seat == 0);
                card.setSortOrder(kOrderHand + at.index);
                break;
            }
            case Rest::captured:
                card.setIsBack(false);
                card.placeAt(at.position);
                card.setSortOrder(at.depth + 1);
                break;
        }
    }
}

}  // namespace koikoi::table
