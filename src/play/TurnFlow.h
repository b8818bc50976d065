#pragma once
// The turns of a round, from the first play after the deal to the round's
// end: the turn switch with the turn light and the card tips, the
// computer's play, playing a hand card onto the table, drawing from the
// stock, the human's choice between two table cards, collecting the
// captures with their announcements, and the koi-koi question.
//
// It sends the match model the turn's commands (a hand card, a pile, the
// koi-koi answer) and gives the Presenter a show for each event of a turn
// (the turn's start, a move, a capture, the yaku, the koi-koi question and
// answer): the show starts its motions on MainScene's sprites and says how
// long the table waits. When the model waits for a seat, idle() asks it:
// the human (a tap, with the decision point first) or the computer, whose
// decisions for either seat are asked in one place, computerDecides.
#include <array>
#include <functional>
#include <vector>

#include "rules/Desk.h"
#include "play/ComputerSeat.h"
#include "play/HumanSeat.h"
#include "rules/Player.h"
#include "play/MainScene.h"
#include "play/MatchHooks.h"
#include "play/Presenter.h"

namespace koikoi::play {

class TurnFlow : public EventShows {
public:
    TurnFlow(MainScene& scene, storage::Prefs& prefs, MatchHooks& hooks);
    ~TurnFlow() override;
    TurnFlow(const TurnFlow&) = delete;
    TurnFlow& operator=(const TurnFlow&) = delete;

    // Called when a round ends here (a stop, or the hands ran out).
    std::function<void()> gameFinish;
    // Called as each turn switch begins, when no capture is in progress.
    std::function<void()> onTurnSwitch;

    // The two seats: who decides what the model waits for.
    HumanSeat& human() { return human_; }
    ComputerSeat& computer() { return computer_; }

    // --- the Presenter's shows of a turn's events ---
    bool shows(const QueuedEvent& event) const override;
    double show(const QueuedEvent& event) override;
    void idle() override;
    void handOver(const QueuedEvent& event) override;

    // --- the steps ---
    // The turns carry on from the model: its events shown one by one, then
    // the seat it waits for asked.
    void playerActive();
    // The events of a decision just sent to the model are shown.
    void carryOn() { presenter_.run(); }
    // … after the human tapped the drawn card's pile (the captures follow sooner).
    void carryOnAfterTappedChoice();
    void OnSelectCard(Card& obj);
    // `pile`: the table pile the human's touch chose for it (-1: none; with
    // two piles of its month the human is then asked which to take).
    void OutCard(int playerId, Card& card, int pile = -1);
    // The played card on its pile (the model played it), then the draw.
    void showPlay(int playerId, Card& card, int pile = -1);
    void refreshDeskCardColor();
    // The played card leaves the hand; its move is shown next.
    void layPlayed(int playerId, Card& card);
    // A resumed match waiting for the choice between two piles: the card in
    // question laid where it waits, then the choice.
    void resumeChoice();
    // The seat's captured cards listen for a tap (they open the enlarged pile).
    void listenToCaptured(int seat);
    // The koi-koi answers (the dialog's buttons, the computer, the autoplay);
    // ignored unless the model waits for that answer.
    void onContinue();
    void onStop();
    bool isDialogShow() const;
    // A tap on a captured card while the human is about to play: the
    // enlarged view of its pile.
    void OnCardClick(Card& obj);
    // Hand card tips on or off as the preference reads now.
    void refreshTips();
    // The round is over: nothing pending of the turn flow.
    void stop();

    // --- state ---
    Card* openCard = nullptr;  // the drawn card, turned over on the stock
    int haveCompletingCount = 0;  // announcements of the capture step still to play
    bool isDrag = false;
    // From the first turn of a round until its end (false while cards are
    // dealt or gathered).
    bool inRound = false;

    // The captured cards of a player as card objects, light, point, strip, skin.
    std::array<std::vector<Card*>, 4> capturedCards(int player);

private:
    double showTurnBegan();
    // The played card on its pile, then the stock's top card turns over.
    double showPlayed(const rules::CardMoved& move);
    void drawFromStock();
    // The drawn card on its pile.
    double showDrawn(const rules::CardMoved& move);
    double showCaptured(const rules::Captured& captured);
    double showYaku(const rules::YakuCompleted& completed);
    double showAnswer(const rules::KoiKoiAnswered& answered);
    // Lays the card of a move event on its pile (a capture or a new pile).
    void showMove(Card& card, const rules::CardMoved& move, bool flyFromHand);
    void takePile(Card& card, int pile, bool flyFromHand);
    void openPile(Card& card, int pile, bool flyFromHand);
    void finishRound();
    // Table cards not resting where the shown match has them go there.
    void settleTable();
    void gainOne(Card& card);
    void SortGainCard();
    void moveTurnLight(bool human);
    Vec3 stackPoint(int pile) const;
    int shownSeat() const { return s_.shown().activeSeat(); }
    double now() const { return s_.engine().clock().time(); }

    MainScene& s_;
    storage::Prefs& prefs_;
    MatchHooks& hooks_;
    bool tappedChoice_ = false;  // the drawn card's pile was the human's tap
    ComputerSeat computer_;
    HumanSeat human_;
    Presenter presenter_;
};

}  // namespace koikoi::play
