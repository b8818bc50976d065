#pragma once
// A match of Koi-Koi as a model on card codes, with no engine, no pictures
// and no clock: the stock, both hands, the sixteen table slots and the
// overflow place, the captured piles, whose turn it is, one phase, the
// pending choice, how the round ended, the dealer, the round number and the
// score history, and the match's random source.
//
// It moves only by commands (the dealer pick, a hand card played, a table
// pile chosen, the koi-koi answer, the next round, a new match) and by the
// draws the rules make between them (the shuffle, the deal, the stock's top
// card). After every command it rests in a phase that waits for a seat's
// decision; `actor()` names the seat. Who decides (a tap, the computer, a
// search) is the caller's business: the model knows no computer player.
// What happened is told, one MatchEvent at a time (rules/MatchEvent.h), to
// an optional MatchListener, in the order it happened, which is the order
// of the game's event log.
//
// A Match is a plain value: copying it copies the whole state, the random
// source included, so a copy can be played forward (a search, a what-if)
// without touching the original; a copy tells no listener, and with no
// listener a command allocates little. `observe(match, seat)` and
// `determinize` (rules/Observation.h) give what one seat can see and build a
// match from that; `writeMatchText` / `readMatchText` (rules/MatchText.h)
// save and restore a match exactly; `decide` / `playToEnd`
// (rules/Autoplay.h) let the computer's rules play a seat.
//
// A typical driver:
//     Match m(seed);
//     m.newMatch(rules, computerLevel);          // phase dealerPick
//     while (m.phase() != Phase::matchOver) {
//         switch (m.phase()) {                   // the seat m.actor() decides
//             case Phase::play: m.playCard(card); break;
//             case Phase::choosePile: m.choosePile(m.pendingChoice().piles[0]); break;
//             case Phase::koikoi: m.answerKoiKoi(false); break;
//             case Phase::roundOver: m.nextRound(); break;
//             …
//         }
//     }
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Random.h"
#include "rules/DealRules.h"
#include "rules/Desk.h"
#include "rules/HouseRules.h"
#include "rules/MatchEvent.h"
#include "rules/MatchResult.h"
#include "rules/Player.h"
#include "rules/Progress.h"
#include "rules/Scoring.h"

namespace koikoi::rules {

// The table: sixteen slots, then the overflow place (a card that matches
// nothing while all sixteen hold piles; unreachable in a legal round).
inline constexpr int kSlots = 16;
inline constexpr int kOverflow = 16;
using TablePiles = std::array<Pile, kSlots + 1>;

enum class Phase {
    dealerPick,  // match start: the human picks one of two face-down cards
    play,        // the active seat plays a hand card
    choosePile,  // the active seat's card matches two table piles: it picks one
    koikoi,      // the active seat completed a yaku: koi-koi or stop
    roundOver,   // the sheet is shown; nextRound() goes on
    matchOver,   // the last round is booked; newMatch() starts again
};
const char* phaseName(Phase phase);

// The choice between two table piles.
struct PileChoice {
    CardCode card = kNoCard;  // the played or drawn card
    bool drawn = false;              // drawn from the stock (else played from the hand)
    std::array<int, 2> piles{};      // candidate piles, in slot order
    bool operator==(const PileChoice&) const = default;
};

class Match {
  public:
    // A match not yet started: call newMatch().
    explicit Match(std::uint64_t seed = 0);
    Match(const Match& other);
    Match& operator=(const Match& other);

    // --- commands; each returns false (and changes nothing) when it does not
    // fit the phase or names a card or pile that is not offered ---

    // Starts a match: rules and computer level as given, scores cleared, the
    // dealer pick drawn. The deck order and the random source carry on.
    void newMatch(const HouseRules& rules, int computerLevel);
    // A match that skips the dealer pick: `dealer` deals its first round,
    // which is dealt at once (no draw for the pick).
    void newMatchDealtBy(const HouseRules& rules, int computerLevel, int dealer);
    // dealerPick: 0 the left card, 1 the right. Deals the first round.
    bool pickDealerCard(int which);
    // play: a card of the active seat's hand.
    bool playCard(CardCode card);
    // choosePile: one of the two offered piles.
    bool choosePile(int pile);
    // koikoi: true to play on, false to stop.
    bool answerKoiKoi(bool koikoi);
    // roundOver: deals the next round, or ends the match after its last.
    bool nextRound();

    // --- reading ---
    Phase phase() const { return st_.phase; }
    // The seat whose decision the phase waits for: the active seat, the human
    // for the dealer pick, -1 at the round's or the match's end.
    int actor() const;
    int activeSeat() const { return st_.active; }
    int dealer() const { return st_.qin; }
    int round() const { return st_.round; }  // 1-based; 0 before the first deal
    const HouseRules& houseRules() const { return st_.rules; }
    int computerLevel() const { return st_.computerLevel; }
    const Player& player(int seat) const { return st_.players[static_cast<size_t>(seat)]; }
    const std::array<Player, 2>& players() const { return st_.players; }
    const TablePiles& table() const { return st_.table; }
    // The sixteen slots (what the turn rules and the computer read).
    std::span<const Pile> slots() const { return std::span(st_.table).first(kSlots); }
    // The stock from its bottom to its top card (the next draw is last).
    std::span<const CardCode> stock() const { return std::span(st_.deck).first(st_.stockCount); }
    int stockCount() const { return st_.stockCount; }
    const std::array<CardCode, 48>& deckOrder() const { return st_.deck; }
    const PileChoice& pendingChoice() const { return st_.choice; }
    // The table cards the turn under way captures so far (they still lie on
    // the table until the capture step ends).
    const std::vector<CardCode>& takingCards() const { return st_.taking; }
    const DealerCards& dealerCards() const { return st_.dealerCards; }
    RoundEndCause roundEndCause() const { return st_.cause; }
    // The result of the round just ended (roundOver and matchOver).
    const RoundResult& lastResult() const { return st_.result; }
    // Signed round results, positive when the human won; the first round()
    // entries are played.
    const std::array<int, 12>& scoreHistory() const { return st_.history; }
    const std::array<GainStates, 2>& gainStates() const { return st_.gainStates; }
    // The match's one random source: the computer draws from it too, so a
    // seed fixes the whole match.
    base::Random& random() { return st_.random; }
    const base::Random& random() const { return st_.random; }

    void setListener(MatchListener* listener) { events_ = listener; }
    MatchListener* listener() const { return events_; }

  private:
    friend class MatchTextAccess;
    friend class ObservationAccess;

    void relink();
    void makeRoom();
    // Rules, strength and scores of a new match; round 1 about to be dealt.
    void startMatch(const HouseRules& rules, int computerLevel);
    void deal();
    void beginTurn();
    // Lays `card` on `pile`; with `take` the pile's cards (and the card) are
    // captured, else the card opens the pile.
    void placeCard(CardCode card, int pile, bool drawn, bool take);
    // Lays a card on the one pile of its month or opens a pile with it;
    // false when two piles of its month wait for the seat's choice.
    bool lay(CardCode card, bool drawn);
    void drawCard();
    void collect();
    void endRound(RoundEndCause cause);
    // The result of the round if it ended so now (earn as it stands).
    RoundResult resultOf(RoundEndCause cause) const;
    PileMonths pileMonths() const;
    void clearRound();
    // Tells the listener (call only when there is one: building an event
    // allocates, and a match with no listener should not).
    void tell(const MatchEvent& event) { events_->told(*this, event); }

    // Everything but the listener: what a copy copies.
    struct State {
        HouseRules rules;
        int computerLevel = 1;
        base::Random random;
        std::array<CardCode, 48> deck{};  // shuffled in place every round; the stock is its front
        int stockCount = 48;
        std::array<Player, 2> players;
        TablePiles table;
        std::array<GainStates, 2> gainStates{};
        Phase phase = Phase::matchOver;
        int active = 0;
        int qin = 0;
        int round = 0;
        std::array<int, 12> history{};
        PileChoice choice;
        DealerCards dealerCards;
        RoundEndCause cause = RoundEndCause::none;
        RoundResult result;
        // The cards the current turn captures, in the order they go to the piles.
        std::vector<CardCode> taking;
    };
    State st_;
    MatchListener* events_ = nullptr;
};

}  // namespace koikoi::rules
