/*
 * Turns the model's events into timed sprite motion, and the seats' decisions into model commands.
 * A hand card enters through OutCard, which changes the match first; showPlay then settles a
 * choice between two piles if one is open, and layPlayed starts the presenter. Its calls to show()
 * start the motion for one event and return the seconds to wait, and idle() asks the next seat
 * once no event is left. Decisions read s_.match() while motions read s_.shown(), which follows
 * the events, so the two must not be swapped.
 */
#include "play/TurnFlow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "engine/Node.h"
#include "rules/CardCode.h"
#include "engine/Sprite.h"
#include "rules/DealRules.h"
#include "rules/Autoplay.h"
#include "rules/TurnRules.h"
#include "rules/Yaku.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/PileView.h"
#include "table/TableHand.h"

namespace koikoi::play {

namespace {

constexpr engine::Color kGrey{0.34f, 0.34f, 0.34f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

// human_ takes a reference to computer_, so computer_ must stay declared before it in the class:
// members are initialised in declaration order, whatever the order of this list.
TurnFlow::TurnFlow(MainScene& scene, storage::Prefs& prefs, MatchHooks& hooks)
    : s_(scene),
      prefs_(prefs),
      hooks_(hooks),
      computer_(scene, *this),
      human_(scene, *this, computer_, hooks),
      presenter_(scene, *this) {}

// Scheduled steps such as drawFromStock capture this, so they are cancelled before the object
// goes.
TurnFlow::~TurnFlow() { s_.engine().scheduler().cancelAll(this); }

// Cancels the flow's own scheduled steps and stops both seats and the presenter before the turn
// flags are cleared, so a pending draw cannot fire into a finished round.
void TurnFlow::stop() {
    s_.engine().scheduler().cancelAll(this);
    computer_.stop();
    human_.stop();
    presenter_.stop();
    s_.view().showTurn(-1, "");
    tappedChoice_ = false;
    inRound = false;
    isDrag = false;
}

// Built afresh from the shown match on each call, in the order light, point, strip, skin. The
// pointers refer to the scene's cards and are not owned by the result.
std::array<std::vector<Card*>, 4> TurnFlow::capturedCards(int player) {
    const rules::Player& p = s_.shown().player(player);
    std::array<std::vector<Card*>, 4> out;
    const rules::Player::Pile* piles[4] = {&p.light, &p.point, &p.strip, &p.skin};
    for (size_t i = 0; i < 4; ++i) {
        for (rules::CardCode code : *piles[i]) out[i].push_back(&s_.cardOf(code));
    }
    return out;
}

// An unset hook counts as no dialog.
bool TurnFlow::isDialogShow() const { return hooks_.dialogShown && hooks_.dialogShown(); }

// The light moves between two mirrored heights derived from the screen size. At 1280 by 720 the
// human's is 640 - 360 = 280 and the computer's is -280; x and z stay as they are.
void TurnFlow::moveTurnLight(bool human) {
    const int w = s_.engine().screenWidth();
    const int h = s_.engine().screenHeight();
    const float y = human ? static_cast<float>(w / 2 - h / 2) : static_cast<float>(h / 2 - w / 2);
    engine::Node& light = s_.view().imageLight();
    s_.engine().tweens().moveLocal(light, Vec3{light.localPosition.x, y, light.localPosition.z}, 0.2);
    s_.view().showTurn(human ? 0 : 1, s_.text(human ? "YourTurn" : "OpponentsTurn"));
}

void TurnFlow::refreshTips() {
    const bool tips = storage::readBoolSetting(prefs_, storage::kCardTipEnable, true);
    // With the preference off the list is empty, so the loop below clears the marks instead of
    // leaving old ones standing.
    const std::vector<rules::CardCode> tipped =
        tips ? rules::tippedCards(s_.shown().player(0).hand, s_.shown().table()) : std::vector<rules::CardCode>{};
    for (Card* card : s_.handCards(0)) {
        const bool on = std::find(tipped.begin(), tipped.end(), card->value) != tipped.end();
        card->SetOutValue(on ? 1 : 0);
    }
}

// Safe to call with or without queued events: with some waiting, the presenter shows them in turn,
// including any turn start among them.
void TurnFlow::playerActive() {
    // A table laid straight out to a turn under way (no event left to show)
    // shows that turn's start first.
    if (s_.events().empty()) {
        s_.showModel();
        // Only the play phase stands at a turn's start; the other phases would show a start that
        // has already passed.
        if (s_.match().phase() == rules::Phase::play) showTurnBegan();
    }
    presenter_.run();
}

// Returns 0 on every path, so the turn start itself adds no waiting time. The switch callback runs
// even when the round's end is next.
double TurnFlow::showTurnBegan() {
    if (onTurnSwitch) onTurnSwitch();
    // The hands ran out: the round's end follows at once.
    if (s_.events().nextIs<rules::RoundEnded>()) return 0;
    const std::vector<Card*> hand = s_.handCards(0);
    if (shownSeat() == 1) {
        moveTurnLight(false);
        // The hand listens: a tap now is held for the human's turn.
        for (Card* card : hand) {
            card->hoopTrigger().enabled = true;
            card->SetOutValue(0);
        }
        return 0;
    }
    moveTurnLight(true);
    for (size_t i = 0; i < hand.size(); ++i) {
        hand[i]->hoopTrigger().enabled = true;
        // Sort orders rise from left to right through the hand list, so a later card lies above
        // the one before it.
        hand[i]->setSortOrder(table::kOrderHand + static_cast<int>(i));
    }
    if (storage::readBoolSetting(prefs_, storage::kCardTipEnable, true)) refreshTips();
    return 0;
}

void TurnFlow::idle() {
    // No event is left: the seat the model waits for decides.
    const rules::Phase phase = s_.match().phase();
    // In the other phases no seat has a decision to make, and actor() is not consulted.
    if (phase != rules::Phase::play && phase != rules::Phase::choosePile && phase != rules::Phase::koikoi) return;
    if (s_.match().actor() == 1) {
        computer_.decide();
    } else {
        human_.decide();
    }
}

// Must agree with show(): the deal and the koi-koi question are listed although they have no
// motion, because handOver treats everything except the round's end as unexpected.
bool TurnFlow::shows(const QueuedEvent& event) const {
    return event.is<rules::Dealt>() || event.is<rules::TurnBegan>() || event.is<rules::CardMoved>() || event.is<rules::Captured>() ||
           event.is<rules::YakuCompleted>() || event.is<rules::KoiKoiAsked>() || event.is<rules::KoiKoiAnswered>();
}

double TurnFlow::show(const QueuedEvent& event) {
    if (event.is<rules::TurnBegan>()) return showTurnBegan();
    if (event.is<rules::CardMoved>()) {
        const rules::CardMoved& move = event.as<rules::CardMoved>();
        return move.drawn ? showDrawn(move) : showPlayed(move);
    }
    if (event.is<rules::Captured>()) return showCaptured(event.as<rules::Captured>());
    if (event.is<rules::YakuCompleted>()) return showYaku(event.as<rules::YakuCompleted>());
    if (event.is<rules::KoiKoiAnswered>()) return showAnswer(event.as<rules::KoiKoiAnswered>());
    // The deal (its cards lie where it put them) and the koi-koi question:
    // their lines say them; the next event, or the seat, follows at once.
    return 0;
}

// The round's end leaves the turn flow here, through finishRound and its gameFinish callback. Any
// other event is only logged, and the presenter is not started again.
void TurnFlow::handOver(const QueuedEvent& event) {
    if (event.is<rules::RoundEnded>()) {
        finishRound();
        return;
    }
    base::logWarning("turn flow: an event the turns do not show is next; the turns wait");
}

// Tints the table cards so that those sharing the month of obj stay white and the rest turn grey.
// refreshDeskCardColor undoes it.
void TurnFlow::OnSelectCard(Card& obj) {
    auto& tweens = s_.engine().tweens();
    for (int k = 0; k <= rules::kOverflowPile; ++k) {
        for (Card* card : s_.pileCards(k)) {
            tweens.color(card->front(), rules::isSameMonth(card->value, obj.value) ? kWhite : kGrey,
                         MainScene::TIME_DELAY);
        }
    }
}

void TurnFlow::refreshDeskCardColor() {
    auto& tweens = s_.engine().tweens();
    for (int k = 0; k <= rules::kOverflowPile; ++k) {
        for (Card* card : s_.pileCards(k)) tweens.color(card->front(), kWhite, MainScene::TIME_DELAY);
    }
}

Vec3 TurnFlow::stackPoint(int pile) const {
    // The shown pile ends with the card being laid: it goes on the one below.
    const rules::Pile& cards = s_.shown().table()[static_cast<size_t>(pile)];
    const Card& below = s_.cardOf(cards[cards.size() >= 2 ? cards.size() - 2 : 0]);
    return below.node().worldPosition() + Vec3{0.1f, -0.1f, 0};
}

// The model has already decided the outcome: a move that captured nothing opens a place of its
// own, any other lands on the pile it matched.
void TurnFlow::showMove(Card& card, const rules::CardMoved& move, bool flyFromHand) {
    if (move.captured.empty()) {
        openPile(card, move.pile, flyFromHand);
    } else {
        takePile(card, move.pile, flyFromHand);
    }
}

void TurnFlow::takePile(Card& card, int pile, bool flyFromHand) {
    const Vec3 target = stackPoint(pile);
    if (flyFromHand) {
        card.OutTo(target, s_.layout().deskScale);
    } else {
        card.PutTo(target, s_.layout().deskScale);
    }
    s_.playSound("match");
}

void TurnFlow::openPile(Card& card, int slot, bool flyFromHand) {
    // A full table sends the card to the overflow place below the stock,
    // clear of every slot.
    const Vec2 p = s_.layout().deskPlace(slot);
    const Vec3 target{p.x, p.y, 0};
    if (flyFromHand) {
        card.OutTo(target, s_.layout().deskScale);
    } else {
        card.PutTo(target, s_.layout().deskScale);
    }
    s_.playSound("mismatch");
}

// The guards run before the model is touched, so a refused play leaves both match and sprites as
// they were. A second tap by the human fails on canOut, which layPlayed clears.
void TurnFlow::OutCard(int playerId, Card& card, int pile) {
    if (!human_.canOut && shownSeat() == 0) return;
    rules::Match& match = s_.match();
    if (match.phase() != rules::Phase::play || playerId != match.activeSeat()) return;
    if (!match.player(playerId).holdsInHand(card.value)) {
        base::logWarning("turn flow: a card that is not in the hand was played; ignored");
        return;
    }
    // From here the match is ahead of the sprites; showPlay must follow to settle any choice and
    // start the presenter.
    if (!match.playCard(card.value)) return;
    showPlay(playerId, card, pile);
}

void TurnFlow::showPlay(int playerId, Card& card, int pile) {
    rules::Match& match = s_.match();
    if (match.phase() == rules::Phase::choosePile && !match.pendingChoice().drawn) {
        // The computer, and the autoplay on the human's side, choose by the
        // computer's rules; a human's card goes to the pile the touch chose,
        // or the human is asked.
        if (playerId == 1 || human_.autoplay) {
            // The answer comes through a callback, so the function returns at once and layPlayed
            // waits for it. The callback keeps a reference to card, which must still exist by
            // then.
            computer_.decideFor([this, playerId, &card](const rules::MasterChoice& choice) {
                s_.match().choosePile(choice.pile);
                layPlayed(playerId, card);
            });
            return;
        }
        const std::array<int, 2> piles = match.pendingChoice().piles;
        // The default of -1 matches neither pile, so the human is asked; so does a touch on a pile
        // that is not one of the two offered.
        if (pile != piles[0] && pile != piles[1]) {
            human_.askChoice(piles, &card);
            return;
        }
        match.choosePile(pile);
    }
    layPlayed(playerId, card);
}

// Only the human's side has tips, a raised card and drag state to clear. Clearing canOut before
// the presenter runs shuts out further taps while the move is shown.
void TurnFlow::layPlayed(int playerId, Card& card) {
    if (playerId == 0) {
        card.SetOutValue(0);
        card.ClickUp(false);
        for (Card* c : s_.handCards(0)) c->SetOutValue(0);
        human_.canOut = false;
        isDrag = false;
    }
    presenter_.run();
}

double TurnFlow::showPlayed(const rules::CardMoved& move) {
    showMove(s_.cardOf(move.card), move, true);
    refreshDeskCardColor();
    // The stock's top card turns over once the played card has landed.
    s_.engine().scheduler().invoke(this, "drawFromStock", MainScene::TIME_SEND_CARD + 0.1, [this] { drawFromStock(); });
    // The wait covers the card's flight and the turning of the drawn card, each with 0.1 to spare,
    // so the next event does not start while the stock card is still turning.
    return MainScene::TIME_SEND_CARD + 0.1 + MainScene::TIME_TURN + 0.1;
}

void TurnFlow::drawFromStock() {
    s_.OrderDeskCard();
    // The played card has left the hand by now, so the remaining cards are set out again.
    table::adjustHand(s_.layout(), shownSeat(), s_.handCards(shownSeat()));
    openCard = s_.takeFromStock();
    if (!openCard) {
        base::logWarning("turn flow: the stock is empty at a draw");
        return;
    }
    openCard->setSortOrder(table::kOrderDrawnCard);
    openCard->Turn();
    openCard->isBack = false;
    auto& tweens = s_.engine().tweens();
    const float y = openCard->node().localPosition.y;
    tweens.moveY(openCard->node(), y + 0.6f, MainScene::TIME_TURN / 2);
    // The delay starts the way down when the way up ends, so the card rises 0.6 and is back at y
    // after TIME_TURN.
    tweens.moveY(openCard->node(), y, MainScene::TIME_TURN / 2).delay(MainScene::TIME_TURN / 2);
}

double TurnFlow::showDrawn(const rules::CardMoved& move) {
    // openCard is empty if the draw found no stock card; the move still names its card, so that
    // one is used.
    Card& card = openCard ? *openCard : s_.cardOf(move.card);
    showMove(card, move, false);
    // A pile the human tapped: the captures follow sooner.
    if (std::exchange(tappedChoice_, false)) {
        refreshDeskCardColor();
        return 0.2;
    }
    return MainScene::TIME_SEND_CARD + MainScene::TIME_DELAY;
}

// Does nothing unless a pile choice is pending. A played card goes back through showPlay with no
// pile given, so a human is asked again, while the computer decides for itself.
void TurnFlow::resumeChoice() {
    rules::Match& match = s_.match();
    if (match.phase() != rules::Phase::choosePile) return;
    const rules::PileChoice& choice = match.pendingChoice();
    Card& card = s_.cardOf(choice.card);
    if (!choice.drawn) {
        showPlay(match.activeSeat(), card);
        return;
    }
    // The drawn card lies face up where it left the stock.
    card.setIsBack(false);
    card.placeAt(s_.layout().stockPosition(s_.stockCount()));
    card.setSortOrder(table::kOrderDrawnCard);
    // showDrawn moves openCard, and drawFromStock will not run again for a card already drawn, so
    // it is set here before the presenter starts.
    openCard = &card;
    presenter_.run();
}

void TurnFlow::carryOnAfterTappedChoice() {
    // Set before run(), which may reach showDrawn at once.
    tappedChoice_ = true;
    presenter_.run();
}

}  // namespace koikoi::play
