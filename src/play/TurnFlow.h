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
#include "play/ComputerThinking.h"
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
    // The human's side is played by the computer's Normal rules.
    bool autoplay = false;
    // Called whenever the turn flow starts waiting for the human: a hand
    // card to play, a table card to choose, the koi-koi answer.
    std::function<void()> onHumanWait;

    // The decision the model waits for, by the computer's rules for the
    // seat the model names (the computer's strength for its seat, Normal for
    // the autoplay's side of the human), drawing from the match's random
    // source, given to `then`: at once, or from a later frame when Master
    // searches. The one place the table asks the computer.
    void computerDecides(ComputerThinking::Then then);
    ComputerThinking& thinking() { return thinking_; }

    // --- the Presenter's shows of a turn's events ---
    bool shows(const QueuedEvent& event) const override;
    double show(const QueuedEvent& event) override;
    void idle() override;
    void handOver(const QueuedEvent& event) override;

    // --- the steps ---
    // The turns carry on from the model: its events shown one by one, then
    // the seat it waits for asked.
    void playerActive();
    void playerAutoOutCard();
    void OnSelectCard(Card& obj);
    // `pile`: the table pile the human's touch chose for it (-1: none; with
    // two piles of its month the human is then asked which to take).
    void OutCard(int playerId, Card& card, int pile = -1);
    // The played card on its pile (the model played it), then the draw.
    void showPlay(int playerId, Card& card, int pile = -1);
    void refreshDeskCardColor();
    void onCardSelect(Card& obj);
    // A resumed match waiting for the choice between two piles: the card in
    // question laid where it waits, then the choice.
    void resumeChoice();
    // The seat's captured cards listen for a tap (they open the enlarged pile).
    void listenToCaptured(int seat);
    // The koi-koi question the model asks `seat`: the computer answers, the
    // human gets the dialog.
    void waitForKoiKoi(int seat);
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
    bool canOut = false;
    std::vector<Card*> selCardList;
    Card* openCard = nullptr;
    int haveCompletingCount = 0;  // announcements of the capture step still to play
    bool isDrag = false;
    // From the first turn of a round until its end (false while cards are
    // dealt or gathered).
    bool inRound = false;
    // A hand card the human tapped while the computer moved: raised, and
    // played as the human's turn begins (never out of turn).
    Card* heldCard = nullptr;
    // The computer's move is under way in the model: a tap on a hand card is held.
    bool mayHoldCard() const;

    // The captured cards of a player as card objects, light, point, strip, skin.
    std::array<std::vector<Card*>, 4> capturedCards(int player);

private:
    // The computer's hand card raised and played, 0.2 s after `asked` at the earliest.
    void raiseAndPlay(int player, rules::CardCode code, double asked);
    // The played card leaves the hand; its move is shown next.
    void layPlayed(int playerId, Card& card);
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
    // "Choose the card to take": the two piles listen for the human's tap
    // (onCardSelect), the rest of the table greyed; `played` is the hand card
    // in question, or nullptr for the drawn card (openCard).
    void askChoice(const std::array<int, 2>& piles, Card* played);
    Vec3 stackPoint(int pile) const;
    int shownSeat() const { return s_.shown().activeSeat(); }
    double now() const { return s_.engine().clock().time(); }

    MainScene& s_;
    storage::Prefs& prefs_;
    MatchHooks& hooks_;
    std::vector<int> selPiles_;  // the piles behind selCardList
    Card* choosingPlayed_ = nullptr;  // the hand card the open choice is for (nullptr: the drawn card)
    ComputerThinking thinking_;
    bool tappedChoice_ = false;  // the drawn card's pile was the human's tap
    Presenter presenter_;
};

}  // namespace koikoi::play
