/*
 * Moves cards in and out of one player's hand and captured piles, and counts from those piles how
 * far each yaku has come. Nothing is cached: each count and test reads the piles anew, so a
 * capture or loss shows at the next call. The progress checks build on the Get counts and add the
 * memory of the previous check.
 */
#include "rules/Player.h"

#include <algorithm>

#include "base/Log.h"

namespace koikoi::cards {

bool contains(const Player::Pile& pile, CardCode card) {
    return std::find(pile.begin(), pile.end(), card) != pile.end();
}

namespace {

// Walks the set, not the pile, so each card of the yaku counts at most once.
template <std::size_t N>
int countOf(const Player::Pile& pile, const std::array<CardCode, N>& set) {
    int n = 0;
    for (CardCode c : set) n += contains(pile, c) ? 1 : 0;
    return n;
}

int nonRainLights(const Player::Pile& light) {
    return static_cast<int>(light.size()) - (contains(light, kRainLightCard) ? 1 : 0);
}

}  // namespace

// `id`, `opponent` and the observer also survive, so a new round needs no new wiring.
void Player::reset() {
    hand.clear();
    light.clear();
    strip.clear();
    skin.clear();
    point.clear();
    koikoiCount = 0;
    haveKoiKoi = false;
    lastThreeBright = lastFourBright = lastRainFourBright = lastFiveBright = 0;
    lastPointCount = lastStripCount = lastSkinCount = 0;
    lastZhuLuDie = lastChiDuan = lastQingDuan = lastHuaJianJiu = lastYueJianJiu = 0;
    lastOppThreeBright = lastOppFourBright = lastOppRainFourBright = lastOppFiveBright = 0;
    lastOppZhuLuDie = lastOppChiDuan = lastOppQingDuan = 0;
    lastOppHuaJianJiu = lastOppYueJianJiu = 0;
}

// An invalid kind falls through to the plain pile, so callers always get a real pile.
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

// The cast only shares the switch above: pileFor() writes nothing, and the result leaves as const
// again.
const Player::Pile& Player::pileOf(CardType kind) const {
    return const_cast<Player*>(this)->pileFor(kind);
}

void Player::GainCard(CardCode card) {
    if (!isDeckCard(card)) {
        logWarning("player ", id, ": ignored capture of a card code outside the deck: ", card);
        return;
    }
    const CardType kind = getType(card);
    Pile& pile = pileFor(kind);
    if (contains(pile, card)) {
        logWarning("player ", id, ": ignored second capture of card ", card);
        return;
    }
    pile.push_back(card);
    // Told after the append, so the observer already finds the card in the pile; a third card
    // reports slot 2.
    if (observer_) observer_->onCardGained(*this, card, kind, static_cast<int>(pile.size()) - 1);
}

// The observer is not told. Later cards move down one slot, so slots reported earlier no longer
// match.
void Player::LostCard(CardCode card) {
    Pile& pile = pileFor(getType(card));
    auto it = std::find(pile.begin(), pile.end(), card);
    if (it != pile.end()) pile.erase(it);
}

void Player::onContinue() {
    haveKoiKoi = true;
    ++koikoiCount;
}

bool Player::holdsInHand(CardCode card) const {
    return contains(hand, card);
}

// The erase keeps the order of the remaining cards.
bool Player::removeFromHand(CardCode card) {
    auto it = std::find(hand.begin(), hand.end(), card);
    if (it == hand.end()) return false;
    hand.erase(it);
    return true;
}

int Player::GetFiveLightCount() const {
    return static_cast<int>(light.size());
}
int Player::GetFourLightCount() const {
    return nonRainLights(light);
}
// Jumps rather than climbs: three lights without the rain light count 0, and adding it makes 4.
int Player::GetRainFourLightCount() const {
    return contains(light, kRainLightCard) ? static_cast<int>(light.size()) : 0;
}
int Player::GetThreeLightCount() const {
    return nonRainLights(light);
}
// The two cards lie in different piles. The sake cup also counts for GetYueJianJiuCount(), so one
// capture can advance both yaku.
int Player::GetHuaJianJiuCount() const {
    return (contains(light, kCurtainCard) ? 1 : 0) + (contains(point, kSakeCupCard) ? 1 : 0);
}
int Player::GetYueJianJiuCount() const {
    return (contains(light, kMoonCard) ? 1 : 0) + (contains(point, kSakeCupCard) ? 1 : 0);
}
int Player::GetZhuLuDieCount() const {
    return countOf(point, kZhuLuDieCards);
}
int Player::GetChiDuanCount() const {
    return countOf(strip, kChiDuanCards);
}
int Player::GetQinDuanCount() const {
    return countOf(strip, kQinDuanCards);
}

bool Player::HaveFiveLight() const {
    return light.size() == 5;
}
// Tests the pile size because GetFourLightCount() still gives 4 when all five lights are held, and
// that hand must count as five lights only.
bool Player::HaveFourLight() const {
    return light.size() == 4 && !contains(light, kRainLightCard);
}
bool Player::HaveRainFourLight() const {
    return light.size() == 4 && contains(light, kRainLightCard);
}
// Two lights plus the rain light fail here, and match none of the other light tests either.
bool Player::HaveThreeLight() const {
    return light.size() == 3 && !contains(light, kRainLightCard);
}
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
bool Player::HaveQinDuan() const {
    return GetQinDuanCount() == 3;
}

}  // namespace koikoi::cards
