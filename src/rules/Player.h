#pragma once
// One side of the table: the hand, the four piles of captured cards sorted by
// kind, the koi-koi state of the round, the points of the match, and the
// counts remembered between progress checks.
//
// Player is pure rules: it holds card codes only. Whatever shows the cards
// (hand fan, card motion, re-stacking of the piles) watches it through
// PlayerObserver and reads the piles; nothing here knows about pictures.
#include <array>
#include <cstdint>
#include <vector>

#include "rules/CardCode.h"

namespace koikoi::rules {

// The progress of one yaku for one player, recomputed after every capture step.
enum class CardState {
    None = 0,          // no card of the yaku
    GettingOne = 1,    // first card, gained since the previous check
    MoreThanZero = 2,  // some cards, not yet one short
    MissingOne = 3,    // one short, reached since the previous check, reachable
    MissOne = 4,       // one short, as at the previous check, reachable
    Completing = 5,    // completed (or enlarged, for seed/ribbon/plain) since the previous check
    Completed = 6,     // complete, unchanged since the previous check
    Uncompleting = 7,  // one short and just blocked by the opponent
    Completeless = 8,  // one short and blocked, as at the previous check
};

// The twelve states of one player, indexed by yaku index.
using GainStates = std::array<CardState, kYakuCount>;

class Player;

// One bit per card of the deck, at the card's faceIndex.
constexpr std::uint64_t cardBit(CardCode card) {
    return std::uint64_t{1} << faceIndex(card);
}
template <std::size_t N>
constexpr std::uint64_t cardBits(const std::array<CardCode, N>& cards) {
    std::uint64_t bits = 0;
    for (CardCode c : cards) bits |= cardBit(c);
    return bits;
}

// The presentation side of a player. The table implements it to move a
// captured card to its pile slot; the rules never wait for it.
class PlayerObserver {
  public:
    virtual ~PlayerObserver() = default;
    // `card` was appended to the pile of `kind`; `slot` is its place in that
    // pile (the pile's new size minus one).
    virtual void onCardGained(const Player& player, CardCode card, CardType kind, int slot) = 0;
};

class Player {
  public:
    using Pile = std::vector<CardCode>;

    Pile hand;   // in the order dealt
    Pile light;  // captured piles, in capture order
    Pile strip;
    Pile skin;
    Pile point;

    int id = 0;                        // seat: 0 the human (bottom), 1 the computer (top)
    const Player* opponent = nullptr;  // the other seat; the progress checks read its piles

    // Own counts at the previous progress check.
    int lastThreeLight = 0, lastFourLight = 0, lastRainFourLight = 0, lastFiveLight = 0;
    int lastPointCount = 0, lastStripCount = 0, lastSkinCount = 0;
    int lastZhuLuDie = 0, lastChiDuan = 0, lastQingDuan = 0;
    int lastHuaJianJiu = 0, lastYueJianJiu = 0;
    // The opponent's counts at the previous check, for the yaku it can block.
    int lastOppThreeLight = 0, lastOppFourLight = 0, lastOppRainFourLight = 0;
    int lastOppFiveLight = 0, lastOppZhuLuDie = 0, lastOppChiDuan = 0, lastOppQingDuan = 0;
    int lastOppHuaJianJiu = 0, lastOppYueJianJiu = 0;

    bool haveKoiKoi = false;
    int koikoiCount = 0;
    float earn = 0;  // points won in the current match; reset by the match, not by reset()

    void setObserver(PlayerObserver* observer) { observer_ = observer; }

    // Empties hand and piles and forgets the round: koi-koi state and every
    // remembered count. `earn` stays.
    void reset();
    // Appends a captured card to the pile of its kind and tells the observer.
    // A code outside the deck, or one already in the pile, is refused with a
    // log line: it would break the pile counts.
    void GainCard(CardCode card);
    // Removes the card from the pile of its kind; nothing if it is not there.
    void LostCard(CardCode card);
    // After writing the piles directly (a saved match read back, a copy set
    // up for a search): the yaku counts are kept as cards are gained and
    // lost, and this sets them from the piles again.
    void recount();
    // The card is in one of the captured piles.
    bool captured(CardCode card) const { return isDeckCard(card) && ((captured_ >> faceIndex(card)) & 1) != 0; }

    // Records a koi-koi call. The remembered counts are left alone, so a
    // completed yaku reads Completed at the next check.
    void onContinue();

    // Hand helpers for the turn flow.
    bool holdsInHand(CardCode card) const;
    // Removes a played card from the hand; false if it was not there.
    bool removeFromHand(CardCode card);

    // The captured pile of a kind (the plain pile for invalid).
    const Pile& pileOf(CardType kind) const;

    // Yaku counts: how many of a yaku's cards are held (read off the
    // captured cards' bits, kept up to date by GainCard and LostCard).
    // whole light pile
    int GetFiveLightCount() const { return static_cast<int>(light.size()); }
    // lights other than the rain light
    int GetFourLightCount() const { return GetFiveLightCount() - (captured(kRainLightCard) ? 1 : 0); }
    // whole light pile if it holds the rain light, else 0
    int GetRainFourLightCount() const { return captured(kRainLightCard) ? GetFiveLightCount() : 0; }
    int GetThreeLightCount() const { return GetFourLightCount(); }
    int GetHuaJianJiuCount() const { return capturedOf(cardBit(kCurtainCard) | cardBit(kSakeCupCard)); }
    int GetYueJianJiuCount() const { return capturedOf(cardBit(kMoonCard) | cardBit(kSakeCupCard)); }
    int GetZhuLuDieCount() const { return capturedOf(cardBits(kZhuLuDieCards)); }
    int GetChiDuanCount() const { return capturedOf(cardBits(kChiDuanCards)); }
    int GetQingDuanCount() const { return capturedOf(cardBits(kQingDuanCards)); }

    // Yaku tests. The light tests test the exact pile size, so at most one holds.
    bool HaveFiveLight() const;
    bool HaveFourLight() const;
    bool HaveRainFourLight() const;
    bool HaveThreeLight() const;
    bool HaveHuaJianJiu() const;
    bool HaveYueJianJiu() const;
    bool HaveZhuLuDie() const;
    bool HaveChiDuan() const;
    bool HaveQingDuan() const;
    bool HaveSeed() const { return point.size() >= 5; }
    bool HaveRibbon() const { return strip.size() >= 5; }
    bool HavePlain() const { return skin.size() >= 10; }

    // Progress checks. Each one computes the counts, compares them with the
    // counts remembered at the previous check, remembers the new counts and
    // returns the state; calling one twice without a capture in between gives
    // the unchanged-progress state the second time.
    CardState checkThreeLightState();
    CardState checkFourLightState();
    CardState checkRainFourLight();
    CardState checkFiveLight();
    CardState checkZhuLuDie();
    CardState checkChiDuan();
    CardState checkQingDuan();
    CardState checkHuaJianJiu();
    CardState checkYueJianJiu();
    CardState checkPoint();
    CardState checkStrip();
    CardState checkSkin();

  private:
    Pile& pileFor(CardType kind);
    // A yaku has three cards at most: clearing the lowest bit in turn beats a
    // library popcount built for any machine.
    int capturedOf(std::uint64_t cards) const {
        int n = 0;
        for (std::uint64_t bits = captured_ & cards; bits != 0; bits &= bits - 1) ++n;
        return n;
    }

    PlayerObserver* observer_ = nullptr;
    std::uint64_t captured_ = 0;  // bit faceIndex(card) of every card in the piles
};

bool contains(const Player::Pile& pile, CardCode card);

}  // namespace koikoi::rules
