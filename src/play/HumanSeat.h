#pragma once
// The human's seat at the table: when the model waits for the human, the
// decision point comes first (onHumanWait: the save), then the seat waits
// for touches, which HandInput and the cards turn into a decision: a hand
// card (raised and played, or held when tapped during the computer's move),
// one of two table piles ("Choose the card to take"), the koi-koi dialog's
// answer. With the autoplay the computer decides for it after a pause, shown
// as the taps would be.
#include <array>
#include <functional>
#include <vector>

#include "table/Card.h"

namespace koikoi::play {

class ComputerSeat;
class MainScene;
class TurnFlow;
struct MatchHooks;

class HumanSeat {
  public:
    HumanSeat(MainScene& scene, TurnFlow& turns, ComputerSeat& computer, MatchHooks& hooks);
    ~HumanSeat();
    HumanSeat(const HumanSeat&) = delete;
    HumanSeat& operator=(const HumanSeat&) = delete;

    // The model waits for the human.
    void decide();
    // "Choose the card to take": the two piles listen for the human's tap
    // (onCardSelect), the rest of the table greyed; `played` is the hand card
    // the choice is for (nullptr: the drawn card).
    void askChoice(const std::array<int, 2>& piles, table::Card* played);
    // A tap on one of the two candidate piles' cards.
    void onCardSelect(table::Card& obj);
    // The computer's move is under way in the model: a tap on a hand card is held.
    bool mayHoldCard() const;
    // Nothing pending of this seat; a held card goes back into the fan.
    void stop();

    // Called whenever the seat starts waiting for the human: a hand card to
    // play, a table card to choose, the koi-koi answer.
    std::function<void()> onHumanWait;
    // The human's side is played by the computer's Normal rules.
    bool autoplay = false;
    // A hand card may be played now.
    bool canOut = false;
    // A hand card the human tapped while the computer moved: raised, and
    // played as the human's turn begins (never out of turn).
    table::Card* heldCard = nullptr;
    // The two candidates of an open pile choice.
    std::vector<table::Card*> selCardList;

  private:
    void waitForKoiKoi();

    MainScene& s_;
    TurnFlow& turns_;
    ComputerSeat& computer_;
    MatchHooks& hooks_;
    std::vector<int> selPiles_;                // the piles behind selCardList
    table::Card* choosingPlayed_ = nullptr;  // the hand card the open choice is for (nullptr: the drawn card)
};

}  // namespace koikoi::play
