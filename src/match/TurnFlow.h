#pragma once
// The turns of a round, from the first play after the deal to the round's
// end: the turn switch with the turn light and the card tips, the
// computer's play, playing a hand card onto the table, drawing from the
// stock, the human's choice between two table cards, collecting the
// captures with their announcements, and the koi-koi question.
//
// It conducts MainScene's state (piles, hands, stock) and presentation. Each
// step starts its motions and then calls the next step, schedules it after a
// fixed time, or waits for the human; no step waits for an animation.
#include <array>
#include <functional>
#include <vector>

#include "rules/AI.h"
#include "rules/Desk.h"
#include "rules/Player.h"
#include "match/MainScene.h"
#include "match/MatchHooks.h"

namespace koikoi::match {

class GameLog;

// The sixteen table slots and the overflow place.
using TablePiles = std::array<cards::Pile, kTableSlots + 1>;

class TurnFlow {
public:
    TurnFlow(MainScene& scene, Random& random, Prefs& prefs, MatchHooks& hooks);
    ~TurnFlow();
    TurnFlow(const TurnFlow&) = delete;
    TurnFlow& operator=(const TurnFlow&) = delete;

    // Called when a round ends here (a stop, or the hands ran out).
    std::function<void()> gameFinish;
    GameLog* log = nullptr;
    // Called as each turn switch begins, when no capture is in progress.
    std::function<void()> onTurnSwitch;
    // The human's side is played by the computer's Normal rules.
    bool autoplay = false;

    // --- the steps ---
    void playerActive();
    void playerAutoOutCard();
    void OnSelectCard(Card& obj);
    void OutCard(int playerId, Card& card);
    void refreshDeskCardColor();
    void OpenOneCard();
    void onCardSelect(Card& obj);
    void afterCardSelect();
    void PlayerGainCard();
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
    std::vector<Card*> gainCard;
    std::vector<Card*> selCardList;
    Card* openCard = nullptr;
    std::array<cards::GainStates, 2> gainStates{};
    int haveCompletingCount = 0;
    bool isDrag = false;
    // From the first turn of a round until its end (false while cards are
    // dealt or gathered).
    bool inRound = false;

    std::array<ai::AI, 2>& ais() { return ai_; }
    // The table piles as card codes (what the computer and the rules read),
    // the overflow place last: a card there is a pile like any other.
    TablePiles deskCodes() const;
    // The captured cards of a player as card objects, light, point, strip, skin.
    std::array<std::vector<Card*>, 4> capturedCards(int player);

private:
    void resolveDrawn();
    void takePile(Card& card, int pile, bool flyFromHand);
    void openPile(Card& card, bool flyFromHand);
    void afterDraw();
    void settleOverflow();
    void gainOne(Card& card);
    void SortGainCard();
    void announce();
    void askKoiKoi();
    void moveTurnLight(bool human);
    int pileOf(const Card& card) const;
    int chooseBy(int player, const std::vector<int>& piles, Card& card);
    Vec3 stackPoint(int pile) const;
    double now() const;
    ai::AI& computer(int player);

    MainScene& s_;
    Prefs& prefs_;
    MatchHooks& hooks_;
    std::array<ai::AI, 2> ai_;
    std::vector<int> selPiles_;  // the piles behind selCardList
};

}  // namespace koikoi::match
