/*
 * Turns the phase the match waits in into a move for the computer's seat. Each decision goes
 * through decideFor(), whose callback may run inside the call or in a later frame, and the
 * callback then moves the match or hands control back to TurnFlow. A hand card takes the longer
 * path: playCard() asks, raiseAndPlay() lifts the card after a short delay, and
 * TurnFlow::OutCard() plays it.
 */
#include "play/ComputerSeat.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Node.h"
#include "play/TurnFlow.h"
#include "table/HandFan.h"
#include "table/TableHand.h"

namespace koikoi::play {

ComputerSeat::ComputerSeat(MainScene& scene, TurnFlow& turns)
    : s_(scene), turns_(turns), thinking_(scene.engine(), scene.view().root()) {}

// Scheduled steps and the decision's callback capture this object, so both are dropped before it
// goes.
ComputerSeat::~ComputerSeat() { stop(); }

double ComputerSeat::now() const { return s_.engine().clock().time(); }

// Two things can be pending: a raise already scheduled under this object, and a decision still
// being thought about. Cancelling one alone would let the other go on to play.
void ComputerSeat::stop() {
    s_.engine().scheduler().cancelAll(this);
    thinking_.cancel();
}

void ComputerSeat::decideFor(ComputerThinking::Then then) {
    rules::Match& match = s_.match();
    // Seat 1 plays at the match's computer level; a decision for seat 0 uses the Normal level
    // whatever that setting is.
    const int level = match.actor() == 1 ? match.computerLevel() : rules::kNormalLevel;
    thinking_.decide(match, level, std::move(then));
}

void ComputerSeat::decide() {
    rules::Match& match = s_.match();
    switch (match.phase()) {
        case rules::Phase::play:
            playCard(1);
            return;
        case rules::Phase::choosePile: {
            const rules::PileChoice& choice = match.pendingChoice();
            if (!choice.drawn) {
                // A resumed match waiting for the played card's pile.
                turns_.showPlay(1, s_.cardOf(choice.card));
                return;
            }
            decideFor([this](const rules::MasterChoice& decided) {
                // The model takes the pile first, so that carryOn() finds the choice already made.
                s_.match().choosePile(decided.pile);
                turns_.carryOn();
            });
            return;
        }
        case rules::Phase::koikoi:
            decideFor([this](const rules::MasterChoice& decided) {
                if (decided.koikoi) {
                    turns_.onContinue();
                } else {
                    turns_.onStop();
                }
            });
            return;
        default:
            return;
    }
}

void ComputerSeat::playCard(int seat) {
    rules::Match& match = s_.match();
    if (match.phase() != rules::Phase::play || match.activeSeat() != seat) return;
    // Taken before the decision is asked for, so that time spent thinking counts towards the delay
    // before the card rises.
    const double asked = now();
    decideFor([this, seat, asked](const rules::MasterChoice& choice) { raiseAndPlay(seat, choice.card, asked); });
}

// With a decision 0.15 s after `asked` the card waits another 0.05 s; after 0.5 s the difference
// is negative and is held at zero. A card that is not in the seat's hand is logged and nothing is
// scheduled.
void ComputerSeat::raiseAndPlay(int seat, rules::CardCode code, double asked) {
    if (!s_.match().player(seat).holdsInHand(code)) {
        base::logWarning("computer seat: the computer named no card of its hand");
        return;
    }
    Card* card = &s_.cardOf(code);
    // The card rises 0.2 s after the turn began, or at once after a longer thought.
    s_.engine().scheduler().sequence(this, "raiseAndPlay")
        .wait(std::max(0.0, 0.2 - (now() - asked)))
        .call([this, seat, card] {
            if (seat == 1) {
                table::PrepareOutCard(s_.engine(), s_.layout(), 1, s_.handCards(1), card->value);
            } else {
                // The autoplay raises the human's card as a tap would.
                const std::vector<Card*> hand = s_.handCards(0);
                const auto it = std::find(hand.begin(), hand.end(), card);
                const table::HandFan fan{&s_.layout(), 0, static_cast<int>(hand.size())};
                card->ClickUp(true);
                card->MoveTo(fan.getHandCardUpPosition(static_cast<int>(it - hand.begin()), 0.8f));
                card->setSortOrder(table::kOrderRaised);
            }
        })
        .wait(MainScene::TIME_CLICK_UP + MainScene::TIME_DELAY)
        .call([this, seat, card] { turns_.OutCard(seat, *card); });
}

}  // namespace koikoi::play
