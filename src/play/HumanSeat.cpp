/*
 * Carries the human's decisions from the table to the match model. decide looks at the phase the
 * model waits in and opens the matching wait: canOut for a hand card, two listening cards for a
 * pile, or the koi-koi dialog. Answers go out through TurnFlow, except that a tapped pile is first
 * given to the model by choosePile. Autoplay passes through the same waits; its pile and dialog
 * answers are scheduled under this object, which is how stop and the destructor can cancel them.
 */
#include "play/HumanSeat.h"

#include <algorithm>
#include <utility>

#include "engine/Node.h"
#include "play/ComputerSeat.h"
#include "play/MatchHooks.h"
#include "play/TurnFlow.h"
#include "table/HandFan.h"

namespace koikoi::play {

namespace {

constexpr engine::Color kGrey{0.34f, 0.34f, 0.34f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kHumanChoiceDelay = 0.6f;  // the autoplay's pause before it taps one of two table cards
constexpr float kHumanAnswerDelay = 1.0f;  // the autoplay's pause before it answers a dialog

}  // namespace

HumanSeat::HumanSeat(MainScene& scene, TurnFlow& turns, ComputerSeat& computer, MatchHooks& hooks)
    : s_(scene), turns_(turns), computer_(computer), hooks_(hooks) {}

// Scheduled autoplay answers capture this and must not outlive the seat.
HumanSeat::~HumanSeat() { s_.engine().scheduler().cancelAll(this); }

void HumanSeat::stop() {
    s_.engine().scheduler().cancelAll(this);
    canOut = false;
    choosingPlayed_ = nullptr;
    // A card held for a turn that will not come goes back into the fan.
    if (table::Card* held = std::exchange(heldCard, nullptr)) {
        const std::vector<table::Card*> hand = s_.handCards(0);
        const auto it = std::find(hand.begin(), hand.end(), held);
        // A card that has left the shown hand has no place in the fan and is not moved.
        if (it != hand.end()) {
            const table::HandFan fan{&s_.layout(), 0, static_cast<int>(hand.size())};
            held->ClickUp(false);
            held->MoveTo(fan.getHandCardPosition(static_cast<int>(it - hand.begin())));
        }
    }
}

bool HumanSeat::mayHoldCard() const {
    const rules::Match& match = s_.match();
    const rules::Phase phase = match.phase();
    const bool turnPhase =
        phase == rules::Phase::play || phase == rules::Phase::choosePile || phase == rules::Phase::koikoi;
    // The model runs ahead of the table: the computer's move lasts until the
    // human's turn is shown, though the model may wait for the human already.
    const bool computersMove = s_.shown().activeSeat() == 1 || match.actor() == 1;
    // canOut ends the holding: from the moment decide opens the turn, a tap is handled as an
    // ordinary one.
    return turns_.inRound && !autoplay && !canOut && turnPhase && computersMove;
}

void HumanSeat::decide() {
    rules::Match& match = s_.match();
    switch (match.phase()) {
        case rules::Phase::play:
            // HandInput treats the hand as blocked until this is set. If a held card turns out to
            // be gone from the hand, it stays set and the human picks a card as usual.
            canOut = true;
            if (onHumanWait) onHumanWait();
            if (autoplay) {
                computer_.playCard(0);
            } else if (table::Card* held = std::exchange(heldCard, nullptr)) {
                // The card tapped during the computer's move plays now.
                const std::vector<table::Card*> hand = s_.handCards(0);
                if (std::find(hand.begin(), hand.end(), held) != hand.end()) turns_.OutCard(0, *held);
            }
            return;
        case rules::Phase::choosePile: {
            const rules::PileChoice& choice = match.pendingChoice();
            if (!choice.drawn) {
                // A resumed match waiting for the played card's pile.
                turns_.showPlay(0, s_.cardOf(choice.card));
                return;
            }
            // The null marks the choice as the drawn card's, and onCardSelect goes by that when it
            // carries the turn on.
            askChoice(choice.piles, nullptr);
            return;
        }
        case rules::Phase::koikoi:
            waitForKoiKoi();
            return;
        default:
            return;
    }
}

void HumanSeat::waitForKoiKoi() {
    if (hooks_.showGoStop) hooks_.showGoStop();
    if (onHumanWait) onHumanWait();
    if (!autoplay) return;
    computer_.decideFor([this](const rules::MasterChoice& choice) {
        // Copied out as a bool, because the scheduled call runs after this callback has returned
        // and must not rely on the reference.
        const bool go = choice.koikoi;
        s_.engine().scheduler().invoke(this, "autoplayGoStop", kHumanAnswerDelay, [this, go] {
            if (hooks_.closeGoStop) hooks_.closeGoStop();
            if (go) {
                turns_.onContinue();
            } else {
                turns_.onStop();
            }
        });
    });
}

void HumanSeat::askChoice(const std::array<int, 2>& piles, table::Card* played) {
    // The prompt, the rest of the table greyed, and the two candidates
    // listening for a tap; the hand waits meanwhile.
    choosingPlayed_ = played;
    canOut = false;
    // selPiles_ and selCardList run in parallel: for piles 3 and 7, a tap on the second card finds
    // index 1 and so pile 7. Both piles must hold a card, since front() is taken from each.
    selPiles_.assign(piles.begin(), piles.end());
    selCardList.clear();
    for (int k : piles) selCardList.push_back(s_.pileCards(k).front());
    s_.ShowImageSelect(s_.text("ChooseCard"), 0);
    auto& tweens = s_.engine().tweens();
    for (int k = 0; k <= rules::kOverflowPile; ++k) {
        for (table::Card* card : s_.pileCards(k)) {
            // Only the front card of a candidate pile stays white; further cards in that pile are
            // greyed with the rest.
            const bool candidate = std::find(selCardList.begin(), selCardList.end(), card) != selCardList.end();
            tweens.color(card->front(), candidate ? kWhite : kGrey, MainScene::TIME_DELAY);
        }
    }
    for (table::Card* candidate : selCardList) {
        candidate->hoopTrigger().enabled = true;
        candidate->OnClick = [this](table::Card& obj) { onCardSelect(obj); };
    }
    if (onHumanWait) onHumanWait();
    if (autoplay) {
        computer_.decideFor([this](const rules::MasterChoice& choice) {
            table::Card* pick = s_.pileCards(choice.pile).front();
            // The pick goes through onCardSelect as a tap does, so its checks apply when the pause
            // ends. If the choice has been made by then, selCardList is empty and the call
            // returns.
            s_.engine().scheduler().invoke(this, "autoplayCardSelect", kHumanChoiceDelay,
                                           [this, pick] { onCardSelect(*pick); });
        });
    }
}

void HumanSeat::onCardSelect(table::Card& obj) {
    if (turns_.isDialogShow() || (!turns_.openCard && !choosingPlayed_)) return;
    const auto it = std::find(selCardList.begin(), selCardList.end(), &obj);
    if (it == selCardList.end()) return;
    const int pile = selPiles_[static_cast<size_t>(it - selCardList.begin())];
    // When the model refuses the pile, nothing has been changed yet and both cards go on
    // listening.
    if (!s_.match().choosePile(pile)) return;
    for (table::Card* candidate : selCardList) {
        candidate->hoopTrigger().enabled = false;
        candidate->OnClick = nullptr;
    }
    selCardList.clear();
    s_.HideSelect();
    // Emptied before layPlayed runs, so nothing called from there still finds the old card.
    if (table::Card* played = std::exchange(choosingPlayed_, nullptr)) {
        turns_.layPlayed(0, *played);
        return;
    }
    turns_.carryOnAfterTappedChoice();
}

}  // namespace koikoi::play
