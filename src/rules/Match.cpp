/*
 * Runs a match between two seats as a state machine whose whole state sits in `st_`. A call that
 * makes a decision returns false unless the phase waits for it, then carries the match on to the
 * next decision or the round's end. A turn goes from `beginTurn` through `playCard`, `drawCard`
 * and `collect`, and pauses in `choosePile` when a card fits two piles and in `koikoi` when a yaku
 * is announced. `endRound` books the points, and `nextRound` deals again or closes the match.
 * Events are built only while a listener is set, so searches on copies skip that cost.
 */
#include "rules/Match.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "rules/TurnRules.h"

namespace koikoi::rules {

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::dealerPick:
            return "dealerPick";
        case Phase::play:
            return "play";
        case Phase::choosePile:
            return "choosePile";
        case Phase::koikoi:
            return "koikoi";
        case Phase::roundOver:
            return "roundOver";
        case Phase::matchOver:
            return "matchOver";
    }
    return "";
}

// A round still running has the cause `none` and gets the empty string.
const char* causeName(RoundEndCause cause) {
    switch (cause) {
        case RoundEndCause::stop:
            return "stop";
        case RoundEndCause::exhausted:
            return "exhausted";
        case RoundEndCause::handFour:
            return "handFour";
        case RoundEndCause::bang:
            return "bang";
        case RoundEndCause::none:
            break;
    }
    return "";
}

Match::Match(std::uint64_t seed) {
    st_.random.reseed(seed);
    std::copy(kDeck.begin(), kDeck.end(), st_.deck.begin());
    makeRoom();
    relink();
}

void Match::makeRoom() {
    // Room for every card a pile can hold, so that no play allocates.
    constexpr size_t kAll = kDeck.size();
    for (Player& p : st_.players)
        for (Pile* pile : {&p.hand, &p.light, &p.strip, &p.skin, &p.point}) pile->reserve(kAll);
    for (Pile& pile : st_.table) pile.reserve(kAll / 12);  // a month's cards
    st_.taking.reserve(2 * kAll / 12);  // a played and a drawn card, with their piles
}

// A copy plays on by itself: its players point at each other, and it tells
// no listener (a search must not write the original's log).
Match::Match(const Match& other) : st_(other.st_) {
    relink();
}

// The self-assignment test matters because `relink` drops the players' observers, which assigning
// a match to itself would otherwise lose.
Match& Match::operator=(const Match& other) {
    if (this != &other) {
        st_ = other.st_;
        relink();
    }
    return *this;
}

// Copying `st_` also copies the opponent pointers, which then still point into the source match.
// This must therefore follow every whole copy of the state.
void Match::relink() {
    for (int p = 0; p < 2; ++p) {
        st_.players[static_cast<size_t>(p)].id = p;
        st_.players[static_cast<size_t>(p)].opponent = &st_.players[static_cast<size_t>(1 - p)];
        st_.players[static_cast<size_t>(p)].setObserver(nullptr);
    }
}

// The seat whose decision is awaited, or -1 once the round or match is over. The dealer pick
// belongs to seat 0.
int Match::actor() const {
    switch (st_.phase) {
        case Phase::dealerPick:
            return 0;
        case Phase::play:
        case Phase::choosePile:
        case Phase::koikoi:
            return st_.active;
        case Phase::roundOver:
        case Phase::matchOver:
            break;
    }
    return -1;
}

// The front card speaks for its whole pile, as cards are only stacked on their own month. 0 marks
// an empty slot, and the overflow place is left out.
PileMonths Match::pileMonths() const {
    PileMonths months{};
    for (size_t k = 0; k < kSlots; ++k)
        months[k] = st_.table[k].empty() ? 0 : getMonth(st_.table[k].front());
    return months;
}

void Match::clearRound() {
    for (Player& p : st_.players) p.reset();
    for (auto& pile : st_.table) pile.clear();
    // Dealing and drawing only lower this count and never take cards out of `deck`, so resetting
    // it brings the full deck back.
    st_.stockCount = static_cast<int>(st_.deck.size());
    st_.gainStates = {};
    st_.choice = {};
    st_.cause = RoundEndCause::none;
    st_.taking.clear();
}

void Match::newMatch(const HouseRules& rules, int computerLevel) {
    startMatch(rules, computerLevel);
    const DealerDraw draw = drawDealerChoice(st_.deck, st_.random);
    // These are positions in `deck`, not cards. The deck must stay in this order until
    // `pickDealerCard` has read them.
    st_.dealerCards = {draw.first, draw.second};
    st_.phase = Phase::dealerPick;
    if (events_) tell(DealerCardsShown{st_.dealerCards});
}

void Match::newMatchDealtBy(const HouseRules& rules, int computerLevel, int dealer) {
    startMatch(rules, computerLevel);
    st_.dealerCards = {};
    // Any value other than 1 makes seat 0 the dealer.
    st_.qin = dealer == 1 ? 1 : 0;
    deal();
}

void Match::startMatch(const HouseRules& rules, int computerLevel) {
    st_.rules = rules;
    st_.computerLevel = computerLevel;
    st_.history.fill(0);
    for (Player& p : st_.players) p.earn = 0;
    st_.result = {};
    st_.round = 0;
    clearRound();
    // A listener hears of the new match while the round is still 0; round 1 begins only after
    // that.
    if (events_) tell(MatchStarted{});
    st_.round = 1;
}

bool Match::pickDealerCard(int which) {
    if (st_.phase != Phase::dealerPick || (which != 0 && which != 1)) return false;
    const int first = getMonth(st_.deck[static_cast<size_t>(st_.dealerCards.first)]);
    const int second = getMonth(st_.deck[static_cast<size_t>(st_.dealerCards.second)]);
    st_.qin = dealerFromChoice(first, second, which);
    if (events_) tell(DealerChosen{which, st_.qin});
    deal();
    return true;
}

// Deals until the table is playable, then leaves the match in `play`, or in `roundOver` when a
// dealt hand ends the round at once.
void Match::deal() {
    for (;;) {
        shuffleFromFront(st_.deck, st_.random);
        for (int stage = 0; stage < 6; ++stage) {
            const DealStage s = dealStage(stage);
            for (int n = 0; n < 4 && st_.stockCount > 0; ++n) {
                // Cards come off the end of the deck: with 48 cards the first is `deck[47]`. Six
                // stages of four leave `stockCount` at 24, and `drawCard` goes on from there.
                const CardCode card = st_.deck[static_cast<size_t>(--st_.stockCount)];
                const int place = s.firstPlace + n;
                switch (s.target) {
                    case DealTarget::DealerHand:
                        st_.players[static_cast<size_t>(st_.qin)].hand.push_back(card);
                        break;
                    case DealTarget::OtherHand:
                        st_.players[static_cast<size_t>(1 - st_.qin)].hand.push_back(card);
                        break;
                    case DealTarget::Table:
                        st_.table[static_cast<size_t>(place)] = {card};
                        break;
                }
            }
        }
        // Four of one month on the table could never be matched from a hand or the stock, so the
        // deal is thrown away. `clearRound` empties hands and table before the next shuffle.
        if (fourOfMonthOnTable(pileMonths()) == 0) break;
        if (events_) tell(Redealt{});
        clearRound();
    }
    if (st_.rules.handFour) {
        // The dealer's hand is looked at first, so it decides when both hands qualify. `active` is
        // set to the holder because `resultOf` passes it on as the active player.
        for (int holder : {st_.qin, 1 - st_.qin}) {
            const DealtHandYaku yaku =
                dealtHandYaku(st_.players[static_cast<size_t>(holder)].hand);
            if (yaku == DealtHandYaku::None) continue;
            st_.active = holder;
            if (events_) tell(Dealt{});
            endRound(yaku == DealtHandYaku::HandFour ? RoundEndCause::handFour
                                                            : RoundEndCause::bang);
            return;
        }
    }
    const std::vector<StackMove> moves = threeOfMonthMoves(pileMonths());
    for (const StackMove& m : moves) {
        auto& from = st_.table[static_cast<size_t>(m.from)];
        auto& to = st_.table[static_cast<size_t>(m.to)];
        if (from.empty() || to.empty()) continue;
        // Each pile still holds the single card dealt to it, so moving the front card moves the
        // whole pile.
        to.push_back(from.front());
        from.clear();
    }
    if (!moves.empty() && events_) tell(Stacked{moves});
    // The first turn switches to the dealer, who plays first.
    st_.active = 1 - st_.qin;
    if (events_) tell(Dealt{});
    beginTurn();
}

// Switches seats before looking at the hand, so on exhaustion `active` is already the seat that
// has no card to play.
void Match::beginTurn() {
    st_.active = 1 - st_.active;
    if (events_) tell(TurnBegan{st_.active});
    if (st_.players[static_cast<size_t>(st_.active)].hand.empty()) {
        endRound(RoundEndCause::exhausted);
        return;
    }
    st_.phase = Phase::play;
}

namespace {

// The lowest free slot, or the overflow place when all sixteen hold piles.
int freeSlot(const TablePiles& table) {
    std::array<bool, kSlots> occupied{};
    for (size_t k = 0; k < occupied.size(); ++k) occupied[k] = !table[k].empty();
    return slotForNewPile(occupied);
}

}  // namespace

// With `take`, the whole pile including the new card is noted in `taking`, but the cards stay on
// the table until `collect`. If the played card took 2 and the drawn card joins a pile of 3,
// `before` is 2 and the event lists only the 4 new ones.
void Match::placeCard(CardCode card, int pile, bool drawn, bool take) {
    const size_t before = st_.taking.size();
    Pile& there = st_.table[static_cast<size_t>(pile)];
    there.push_back(card);
    if (take) st_.taking.insert(st_.taking.end(), there.begin(), there.end());
    if (events_) {
        const auto captured = std::span<const CardCode>(st_.taking).subspan(before);
        tell(CardMoved{drawn, st_.active, card, pile, {captured.begin(), captured.end()}});
    }
}

// Returns true once the card lies on the table. False means the turn waits for `choosePile`, and
// the caller must not go on to draw or collect.
bool Match::lay(CardCode card, bool drawn) {
    // A drawn card passes over the pair the played card has just made.
    int piles[2] = {0, 0};
    const int count = firstCandidatePiles(st_.table, card, drawn, piles);
    if (count >= 2) {
        st_.choice = {card, drawn, {piles[0], piles[1]}};
        st_.phase = Phase::choosePile;
        return false;
    }
    if (count == 0) {
        placeCard(card, freeSlot(st_.table), drawn, false);
    } else {
        placeCard(card, piles[0], drawn, true);
    }
    return true;
}

bool Match::playCard(CardCode card) {
    if (st_.phase != Phase::play) return false;
    Player& player = st_.players[static_cast<size_t>(st_.active)];
    if (!player.removeFromHand(card)) return false;
    st_.taking.clear();
    if (lay(card, false)) drawCard();
    return true;
}

bool Match::choosePile(int pile) {
    if (st_.phase != Phase::choosePile) return false;
    if (pile != st_.choice.piles[0] && pile != st_.choice.piles[1]) return false;
    // The choice is emptied before the turn goes on, because `drawCard` may store a new one for
    // the drawn card. Clearing it afterwards would wipe that out.
    const PileChoice choice = std::exchange(st_.choice, PileChoice{});
    placeCard(choice.card, pile, choice.drawn, true);
    // A chosen pile for the played card still leaves the draw to do; one for the drawn card
    // finishes the turn.
    if (choice.drawn) {
        collect();
    } else {
        drawCard();
    }
    return true;
}

void Match::drawCard() {
    if (st_.stockCount <= 0) {
        base::logWarning("match: the stock is empty at a draw");
        collect();
        return;
    }
    const CardCode card = st_.deck[static_cast<size_t>(--st_.stockCount)];
    if (lay(card, true)) collect();
}

// Ends a turn: hands the noted cards to the active player, tidies the table, then asks about
// koi-koi or passes the turn.
void Match::collect() {
    Player& player = st_.players[static_cast<size_t>(st_.active)];
    for (CardCode card : st_.taking) {
        player.GainCard(card);
        for (Pile& pile : st_.table) {
            const auto it = std::find(pile.begin(), pile.end(), card);
            if (it == pile.end()) continue;
            pile.erase(it);
            break;
        }
    }
    // The captured cards leave `taking` with its room kept for the next
    // capture; only a listener gets a copy.
    std::vector<CardCode> taken;
    if (events_) taken = st_.taking;
    st_.taking.clear();
    // A pile in the overflow place moves into the first slot the captures freed.
    Pile& overflow = st_.table[kOverflow];
    if (!overflow.empty()) {
        // While all the ordinary slots are still full, `freeSlot` answers with the overflow place
        // itself and the pile stays there.
        if (const int slot = freeSlot(st_.table); slot != kOverflow) {
            Pile& pile = st_.table[static_cast<size_t>(slot)];
            pile.insert(pile.end(), overflow.begin(), overflow.end());
            overflow.clear();
        }
    }
    // Works from the players' piles, so each taken card must have gone through `GainCard` by now.
    checkProgress(st_.players, st_.rules.jianJiu, st_.gainStates);
    if (events_) tell(Captured{st_.active, taken});
    const GainStates& gains = st_.gainStates[static_cast<size_t>(st_.active)];
    if (!announcesAny(gains, st_.rules.jianJiu)) {
        beginTurn();
        return;
    }
    if (events_) tell(YakuCompleted{st_.active, completingAnnouncements(gains, st_.rules.jianJiu)});
    // With an empty hand there is nothing to play on for: the round stops.
    if (player.hand.empty()) {
        endRound(RoundEndCause::stop);
        return;
    }
    st_.phase = Phase::koikoi;
    if (events_) tell(KoiKoiAsked{st_.active});
}

bool Match::answerKoiKoi(bool koikoi) {
    if (st_.phase != Phase::koikoi) return false;
    if (events_) tell(KoiKoiAnswered{st_.active, koikoi});
    if (!koikoi) {
        endRound(RoundEndCause::stop);
        return true;
    }
    // The call must be recorded before `beginTurn`, which switches `active` to the other seat.
    st_.players[static_cast<size_t>(st_.active)].onContinue();
    beginTurn();
    return true;
}

// Works out the result without changing the match. `earn` here is still the standing before this
// round's points.
RoundResult Match::resultOf(RoundEndCause cause) const {
    RoundEnding ending;
    ending.activePlayer = st_.active;
    ending.qin = st_.qin;
    ending.isLiuJu = ending.isQinQuan = cause == RoundEndCause::exhausted;
    ending.isHandFour = cause == RoundEndCause::handFour;
    ending.isBang = cause == RoundEndCause::bang;
    RoundResult result;
    result.round = st_.round;
    result.winner = decideWinner(ending);
    result.cause = cause;
    result.score =
        scoreRound(st_.players[static_cast<size_t>(result.winner)],
                          st_.players[static_cast<size_t>(1 - result.winner)], ending, st_.rules);
    result.earn = {st_.players[0].earn, st_.players[1].earn};
    return result;
}

// The score is worked out first, then booked. If seat 1 wins 5 points, `history` gets -5 for the
// round and seat 1's `earn` grows by 5.
void Match::endRound(RoundEndCause cause) {
    st_.cause = cause;
    st_.result = resultOf(cause);
    const int winner = st_.result.winner;
    const int total = st_.result.score.total;
    if (st_.round >= 1 && st_.round <= static_cast<int>(st_.history.size()))
        st_.history[static_cast<size_t>(st_.round - 1)] = winner == 0 ? total : -total;
    st_.players[static_cast<size_t>(winner)].earn += static_cast<float>(total);
    // Taken again so that the result shows the standing with this round's points in it.
    st_.result.earn = {st_.players[0].earn, st_.players[1].earn};
    st_.phase = Phase::roundOver;
    if (events_) tell(RoundEnded{st_.result});
}

// With 3 rounds, the call after round 3 ends the match and leaves `round` at 3. Otherwise the
// winner deals the next round, which may already be over on return if a dealt hand ends it.
bool Match::nextRound() {
    if (st_.phase != Phase::roundOver) return false;
    if (st_.round >= st_.rules.rounds) {
        st_.phase = Phase::matchOver;
        if (events_) tell(MatchEnded{matchTotals(st_.history, st_.round)});
        return true;
    }
    st_.qin = st_.result.winner;
    st_.round += 1;
    clearRound();
    deal();
    return true;
}

}  // namespace koikoi::rules
