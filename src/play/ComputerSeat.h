#pragma once
// The computer's seat at the table: when the model waits for it, its hand
// card rises and plays, it picks the pile for a card that matches two, and
// it answers the koi-koi question. The same decisions serve the autoplay on
// the human's side (HumanSeat shows them as taps would be).
#include "play/ComputerThinking.h"
#include "rules/CardCode.h"

namespace koikoi::play {

class MainScene;
class TurnFlow;

class ComputerSeat {
  public:
    ComputerSeat(MainScene& scene, TurnFlow& turns);
    ~ComputerSeat();
    ComputerSeat(const ComputerSeat&) = delete;
    ComputerSeat& operator=(const ComputerSeat&) = delete;

    // The model waits for the computer's seat.
    void decide();
    // The decision the model waits for, by the computer's rules for the seat
    // the model names (the computer's strength for its seat, Normal for the
    // autoplay's side of the human), drawing from the match's random source,
    // given to `then`: at once, or from a later frame when Master searches.
    // The one place the table asks the computer.
    void decideFor(ComputerThinking::Then then);
    // The hand card the computer picks for `seat`, raised and played.
    void playCard(int seat);
    ComputerThinking& thinking() { return thinking_; }
    // Nothing pending of this seat.
    void stop();

  private:
    // The card rises 0.2 s after `asked` at the earliest, then plays.
    void raiseAndPlay(int seat, rules::CardCode code, double asked);
    double now() const;

    MainScene& s_;
    TurnFlow& turns_;
    ComputerThinking thinking_;
};

}  // namespace koikoi::play
