/*
 * Keeps one seat's cards in two forms that must agree: the piles, in capture order, and a bit mask
 * of the captured cards. GainCard and LostCard change both together, while code that writes the
 * piles directly has to call recount before it relies on captured() or the yaku counts. The yaku
 * tests combine pile sizes with that mask.
 */
#include "rules/Player.h"

#include <algorithm>

#include "base/Log.h"

namespace koikoi::rules {

bool contains(const Player::Pile& pile, CardCode card) {
    return std::find(pile.begin(), pile.end(), card) != pile.end();
}


// A code outside the deck gets no bit. A card listed twice sets one bit, though the pile size
// still counts both.
void Player::recount() {
    captured_ = 0;
    for (const Pile* pile : {&light, &strip, &skin, &point})
        for (CardCode card : *pile)
            if (isDeckCard(card)) captured_ |= cardBit(card);
}

// The seat id, opponent link and observer survive. With the remembered counts at zero, the first
// card of a new round reads as newly gained.
void Player::reset() {
    hand.clear();
    light.clear();
    strip.clear();
    skin.clear();
    point.clear();
    captured_ = 0;
    koikoiCount = 0;
    haveKoiKoi = false;
    lastThreeLight = lastFourLight = lastRainFourLight = lastFiveLight = 0;
    lastPointCount = lastStripCount = lastSkinCount = 0;
    lastZhuLuDie = lastChiDuan = lastQingDuan = lastHuaJianJiu = lastYueJianJiu = 0;
    lastOppThreeLight = lastOppFourLight = lastOppRainFourLight = lastOppFiveLight = 0;
    lastOppZhuLuDie = lastOppChiDuan = lastOppQingDuan = 0;
    lastOppHuaJianJiu = lastOppYueJianJiu = 0;
}

// An invalid kind falls through to the plain pile, so there is a pile to return for any value.
Player::Pile& Player::pileFor(CardType kind) {
    switch (kind) {
        case CardType::light:
            return light;
        case CardType::strip:
            return strip;
        case CardType::point:
            return point;
        case CardType::skin:
        case CardType::invalid:
            break;
    }
    return skin;
}

// The cast only lets both versions share one switch: pileFor changes nothing, and the result goes
// out const again.
const Player::Pile& Player::pileOf(CardType kind) const {
    return const_cast<Player*>(this)->pileFor(kind);
}

void Player::GainCard(CardCode card) {
    if (!isDeckCard(card)) {
        base::logWarning("player ", id, ": ignored capture of a card code outside the deck: ", card);
        return;
    }
    const CardType kind = getType(card);
    Pile& pile = pileFor(kind);
    if (captured(card)) {
        base::logWarning("player ", id, ": ignored second capture of card ", card);
        return;
    }
    pile.push_back(card);
    captured_ |= cardBit(card);
    // Told last, so an observer that reads the player back finds pile and bit already updated. The
    // third card of a pile gets slot 2.
    if (observer_) observer_->onCardGained(*this, card, kind, static_cast<int>(pile.size()) - 1);
}

void Player::LostCard(CardCode card) {
    Pile& pile = pileFor(getType(card));
    auto it = std::find(pile.begin(), pile.end(), card);
    if (it == pile.end()) return;
    pile.erase(it);
    // GainCard refuses duplicates, but a pile written directly may hold a second copy, and then
    // the bit has to stay.
    if (!contains(pile, card)) captured_ &= ~cardBit(card);
}

void Player::onContinue() {
    haveKoiKoi = true;
    ++koikoiCount;
}

bool Player::holdsInHand(CardCode card) const {
    return contains(hand, card);
}

// Takes out the first match only and keeps the order of the remaining cards.
bool Player::removeFromHand(CardCode card) {
    auto it = std::find(hand.begin(), hand.end(), card);
    if (it == hand.end()) return false;
    hand.erase(it);
    return true;
}


bool Player::HaveFiveLight() const {
    return light.size() == 5;
}
bool Player::HaveFourLight() const {
    return light.size() == 4 && !captured(kRainLightCard);
}
bool Player::HaveRainFourLight() const {
    return light.size() == 4 && captured(kRainLightCard);
}
// Three lights that include the rain light pass no light test, since the rain four needs a pile of
// 4.
bool Player::HaveThreeLight() const {
    return light.size() == 3 && !captured(kRainLightCard);
}
// The sake cup counts for this pair and the moon pair alike, so curtain, moon and cup together
// complete both.
bool Player::HaveHuaJianJiu() const {
    return GetHuaJianJiuCount() == 2;
}
bool Player::HaveYueJianJiu() const {
    return GetYueJianJiuCount() == 2;
}
bool Player::HaveZhuLuDie() const {
    return GetZhuLuDieCount() == 3;
}
bool Player::HaveChiDuan() const {
    return GetChiDuanCount() == 3;
}
bool Player::HaveQingDuan() const {
    return GetQingDuanCount() == 3;
}

}  // namespace koikoi::rules
