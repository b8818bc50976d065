/*
 * Makes the computer's decisions: which hand card to play, which of two table cards to take, and
 * whether to go on after a yaku. GetOutCard plays at random at level 0 or below, by simple
 * matching at level 1, and above that by the highest GetMaxScore, which adds up GetCardScore for
 * the cards a play would bring in. SelectOne uses a smaller scale of its own, and isContinue
 * relies on winRate. Both players' captured piles are read through pointers and nothing is changed
 * in them.
 */
#include "rules/AI.h"

#include <algorithm>

#include "base/Log.h"

namespace koikoi::rules {

namespace {

template <typename Pred>
int countIn(std::span<const CardCode> cards, Pred pred) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), pred));
}

// Cards of `kind`'s set in the computer's hand and on the table.
template <typename Pred>
int inHandAndOnTable(const Player& me, std::span<const CardCode> desk, Pred pred) {
    return countIn(me.hand, pred) + countIn(desk, pred);
}

int size(const Player::Pile& pile) {
    return static_cast<int>(pile.size());
}

// A card laid out on a free slot: plain cards are cheapest to give away,
// lights dearest.
float layOutValue(CardCode card, bool jianJiu) {
    // A higher value means a better card to give up, because GetOutCard picks the maximum. A strip
    // from one of the two sets gets 1.6 against 2.0 for another strip, so the set card is held
    // back.
    switch (getType(card)) {
        case CardType::light:
            return 1.0f;
        case CardType::strip:
            return isChiDuan(card) || isQingDuan(card) ? 1.6f : 2.0f;
        case CardType::skin:
            return 3.0f;
        case CardType::point:
            return isZhuLuDie(card) || (jianJiu && isJunJu(card)) ? 1.6f : 2.0f;
        case CardType::invalid:
            break;
    }
    return 0.0f;
}

}  // namespace

// Reads mySelf unchecked; GetOutCard has tested it before calling.
CardCode AI::randomCard() const {
    const auto& hand = mySelf->hand;
    if (hand.empty()) return kNoCard;
    // The last card is never drawn while two or more remain.
    const int n = static_cast<int>(hand.size());
    return hand[static_cast<std::size_t>(random_->range(0, n - 1))];
}

CardCode AI::GetOutCard(std::span<const Pile> deskPiles) const {
    if (!mySelf || mySelf->hand.empty()) {
        base::logWarning("computer asked for a card with an empty hand");
        return kNoCard;
    }
    const auto& hand = mySelf->hand;
    if (level <= 0) return randomCard();

    const DeskCards desk = flattenDesk(deskPiles);
    // Follows hand order: the first card with a month partner on the table, then the first skin
    // card, then a random one. The worth of the capture plays no part.
    if (level == 1) {
        for (CardCode c : hand) {
            if (std::any_of(desk.begin(), desk.end(),
                            [c](CardCode t) { return isSameMonth(c, t); }))
                return c;
        }
        for (CardCode c : hand)
            if (isSkin(c)) return c;
        return randomCard();
    }

    // Starts below every score the formulas can give, so the first card always replaces it.
    float best = -10000.0f;
    CardCode chosen = hand.front();
    for (CardCode c : hand) {
        const float value = GetMaxScore(c, desk);
        if (value >= best) {  // among equals the later card wins
            best = value;
            chosen = c;
        }
    }
    return chosen;
}

// Scores one hand card by what it meets on the table: no partner gives its lay-out value, one or
// two partners give the better single capture, and more give the whole month together.
float AI::GetMaxScore(CardCode card, std::span<const CardCode> desk) const {
    DeskCards sameMonth;
    for (CardCode t : desk)
        if (isSameMonth(card, t)) sameMonth.push(t);

    if (sameMonth.empty()) return layOutValue(card, jianJiu());
    if (!mySelf) return 0.0f;

    const int mySkins = size(mySelf->skin);
    if (sameMonth.size() <= 2) {
        float best = -10000.0f;
        for (CardCode t : sameMonth) {
            float value;
            if (isSkin(card) && isSkin(t)) {
                const int k = mySkins;
                // Two skin cards are valued as a pair, not as two separate scores. With 7 captured
                // the result is 9; with 8 it is 2 * 8 - 5 = 11, and from there each further
                // captured card adds 2.
                value = static_cast<float>(k + 2 <= 9 ? k + 2 : 2 * k - 5);
            } else {
                value = GetCardScore(card, desk) + GetCardScore(t, desk);
            }
            if (value > best) best = value;
        }
        return best;
    }
    // All the partners are taken at once, so their scores are summed. Subtracting the skin count
    // keeps two skin cards in line with the pair formula: with 3 captured, 4 + 4 - 3 = 5, the same
    // as 3 + 2. This holds up to 7 captured.
    float value = GetCardScore(card, desk);
    for (CardCode t : sameMonth) value += GetCardScore(t, desk);
    return value - static_cast<float>(mySkins);
}

// Scores grow with what the player has already captured of the same type, so a pile near its yaku
// draws more cards to it. Without mySelf the result is 0.
float AI::GetCardScore(CardCode card, std::span<const CardCode> desk) const {
    if (!mySelf) return 0.0f;
    const Player& me = *mySelf;
    switch (getType(card)) {
        case CardType::light: {
            const int k = size(me.light);
            float value;
            // The lower scale applies once the rain light is captured or is the card being scored:
            // with two lights held it gives 9 instead of 12.
            if (me.captured(kRainLightCard) || isRainLight(card)) {
                value = static_cast<float>(k <= 2 ? 3 * k + 3 : (k == 4 ? 21 : 24));
            } else {
                value = static_cast<float>(k <= 1 ? 3 * k + 3 : 6 * k);
            }
            if ((card == kMoonCard || card == kCurtainCard) && me.captured(kSakeCupCard) &&
                jianJiu())
                value += 4.0f;
            // The card being scored lies in the hand or on the table itself, so a light counts
            // itself here and gets at least 1.5.
            return value + 1.5f * static_cast<float>(inHandAndOnTable(me, desk, isLight));
        }
        case CardType::strip: {
            const int k = size(me.strip);
            // The step changes at four strips: three held give 8, four give 12 and five give 16.
            int value = k <= 3 ? 2 * k + 2 : 4 * k - 4;
            // Once the opponent has captured one card of a set, the set can no longer be completed
            // and its bonus is dropped. Otherwise, with two of it held, the third earns 2 * 2 + 2
            // = 6 extra. The second addition counts set cards in hand and on the table, and goes
            // to any strip.
            if (!opponent || opponent->GetChiDuanCount() == 0) {
                if (isChiDuan(card)) value += 2 * me.GetChiDuanCount() + 2;
                value += inHandAndOnTable(me, desk, isChiDuan);
            }
            if (!opponent || opponent->GetQingDuanCount() == 0) {
                if (isQingDuan(card)) value += 2 * me.GetQingDuanCount() + 2;
                value += inHandAndOnTable(me, desk, isQingDuan);
            }
            return static_cast<float>(value);
        }
        case CardType::skin: {
            const int k = size(me.skin);
            // The ninth card scores 9 and the tenth 2 * 9 - 7 = 11, where the steps of 2 begin.
            return static_cast<float>(k <= 8 ? k + 1 : 2 * k - 7);
        }
        case CardType::point: {
            const int k = size(me.point);
            int value = k <= 3 ? 2 * k + 2 : 4 * k - 4;
            if (isZhuLuDie(card) && (!opponent || opponent->GetZhuLuDieCount() == 0))
                value += 2 * me.GetZhuLuDieCount() + 2;
            value += inHandAndOnTable(me, desk, isZhuLuDie);
            return static_cast<float>(value);
        }
        case CardType::invalid:
            break;
    }
    return 0.0f;
}

// Returns kNoCard for no candidates and the only one when there is just one. Two skin cards need
// no comparison, so the first is returned.
CardCode AI::SelectOne(std::span<const CardCode> candidates) const {
    if (candidates.empty()) return kNoCard;
    if (candidates.size() == 1) return candidates[0];
    if (candidates.size() > 2)
        base::logWarning("computer offered ", candidates.size(), " cards; choosing of the first two");
    const CardCode first = candidates[0];
    const CardCode second = candidates[1];
    if (isSkin(first) && isSkin(second)) return first;
    if (!mySelf) return first;

    const Player& me = *mySelf;
    // At level 0 or below the rank depends on the card type alone; above that it also depends on
    // what the player has captured.
    auto value = [&](CardCode c) -> int {
        const CardType kind = getType(c);
        if (level <= 0) {
            switch (kind) {
                case CardType::light:
                    return 3;
                case CardType::skin:
                    return 1;
                case CardType::strip:
                case CardType::point:
                    return 2;
                case CardType::invalid:
                    break;
            }
            return 0;
        }
        switch (kind) {
            case CardType::light:
                // A light falls from 8 to 3 only when at most one light and at least nine skin
                // cards are held.
                return size(me.light) > 1 || size(me.skin) <= 8 ? 8 : 3;
            case CardType::strip:
                // With two of the set captured, this card is the third, so it outranks an ordinary
                // strip at 2 or 4.
                if (isChiDuan(c) && me.GetChiDuanCount() == 2) return 5;
                if (isQingDuan(c) && me.GetQingDuanCount() == 2) return 5;
                return size(me.strip) >= 4 ? 4 : 2;
            case CardType::skin:
                return size(me.skin) < 9 ? 1 : 2;
            case CardType::point:
                if (isZhuLuDie(c)) return me.GetZhuLuDieCount() == 2 ? 5 : 2;
                if (isJunJu(c)) return 5;
                return size(me.point) >= 4 ? 4 : 2;
            case CardType::invalid:
                break;
        }
        return 0;
    };
    // On equal values the second card is taken.
    return value(first) > value(second) ? first : second;
}

// Not a probability but a count of useful cards, so it can exceed 1. It looks at hand cards that
// have a month partner on the table or later in the hand.
float AI::winRate(std::span<const Pile> deskPiles) const {
    if (!mySelf) return 0.0f;
    const Player& me = *mySelf;
    const bool option = jianJiu();
    const bool handHasSake = contains(me.hand, kSakeCupCard);
    const bool handHasViewLight = contains(me.hand, kCurtainCard) || contains(me.hand, kMoonCard);
    auto favourable = [&](CardCode x) -> int {
        int n = 0;
        switch (getType(x)) {
            case CardType::light:
                if (me.GetRainFourLightCount() > 2 || me.GetThreeLightCount() >= 2) ++n;
                if (option && (x == kCurtainCard || x == kMoonCard) && handHasSake) ++n;
                break;
            case CardType::strip:
                if (isChiDuan(x) && me.GetChiDuanCount() == 2) ++n;
                if (isQingDuan(x) && me.GetQingDuanCount() == 2) ++n;
                // Four strips are held already, so this card would be the fifth. The limits for
                // points and skin cards work alike, at the fifth and tenth card.
                if (size(me.strip) >= 4) ++n;
                break;
            case CardType::skin:
                if (size(me.skin) >= 9) ++n;
                break;
            case CardType::point:
                if (isZhuLuDie(x) && me.GetZhuLuDieCount() == 2) ++n;
                if (option && isJunJu(x) && handHasViewLight) ++n;
                if (size(me.point) >= 4) ++n;
                break;
            case CardType::invalid:
                break;
        }
        return n;
    };

    float rate = 0.0f;
    for (std::size_t i = 0; i < me.hand.size(); ++i) {
        const CardCode h = me.hand[i];
        DeskCards candidates;
        for (const Pile& pile : deskPiles)
            for (CardCode t : pile)
                if (isSameMonth(h, t)) candidates.push(t);
        for (std::size_t j = i + 1; j < me.hand.size(); ++j)
            if (isSameMonth(h, me.hand[j])) candidates.push(h);
        if (candidates.empty()) continue;
        // Added after the empty test, so a hand card does not pass as its own partner.
        candidates.push(h);
        // One card can count for several reasons. With four points and nine skin cards captured, a
        // plain point card in hand matching a skin on the table adds 1 + 1 = 2.
        for (CardCode x : candidates) rate += static_cast<float>(favourable(x));
    }
    return rate;
}

// At level 0 or below the answer depends on the opponent alone: four strips, four points, nine
// skin cards or three lights are enough to stop.
bool AI::isContinue(std::span<const Pile> desk) const {
    if (level <= 0) {
        const Player* opp = opponent;
        if (!opp) return true;
        return !(size(opp->strip) > 3 || size(opp->point) > 3 || size(opp->skin) > 8 ||
                 size(opp->light) > 2);
    }
    // At level 1 the rate is only logged, and the answer is to continue.
    const float rate = winRate(desk);
    base::logDebug("winRate = ", rate);
    if (level == 1) return true;
    // The rate is a sum of whole numbers, so 0.5 means at least one useful card.
    return rate >= 0.5f;
}

}  // namespace koikoi::rules
