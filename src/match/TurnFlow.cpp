/*
 * Runs a round's turns as a chain of timed steps. playerActive switches sides, OutCard plays a
 * hand card, OpenOneCard draws from the stock and resolveDrawn places the drawn card;
 * PlayerGainCard then collects the captures, and the turn passes back to playerActive or the round
 * ends. gainCard gathers the captures of both the played and the drawn card, and openCard holds
 * the drawn one between steps. When the human must pick between piles the chain pauses, and
 * onCardSelect resumes it. The delayed steps are scheduled under this object, so stop and the
 * destructor can cancel them together.
 */
#include "match/TurnFlow.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "rules/CardCode.h"
#include "engine/Sprite.h"
#include "rules/DealRules.h"
#include "rules/GameLog.h"
#include "rules/TurnRules.h"
#include "rules/Yaku.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/PileView.h"
#include "table/TableHand.h"

namespace koikoi::match {

namespace {

constexpr engine::Color kGrey{0.34f, 0.34f, 0.34f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kHumanChoiceDelay = 0.6f;  // the autoplay's pause before it taps one of two table cards

}  // namespace

// The AIs keep pointers to the scene's players, so the scene must outlive this object. Each side
// sees the other as its opponent: for p = 0 that is player 1 - 0 = 1.
TurnFlow::TurnFlow(MainScene& scene, Random& random, Prefs& prefs, MatchHooks& hooks)
    : s_(scene), prefs_(prefs), hooks_(hooks), ai_{ai::AI(random), ai::AI(random)} {
    for (int p = 0; p < 2; ++p) {
        ai::AI& ai = ai_[static_cast<size_t>(p)];
        ai.mySelf = &s_.players[static_cast<size_t>(p)];
        ai.opponent = &s_.players[static_cast<size_t>(1 - p)];
    }
    // The computer plays at the strength read for the match (see MatchFlow);
    // the autoplay's side of the human plays by the Normal rules.
    ai_[1].level = s_.computerLevel;
    ai_[0].level = 1;
}

// Pending steps capture this object, so they must be cancelled before it goes.
TurnFlow::~TurnFlow() { s_.engine().scheduler().cancelAll(this); }

ai::AI& TurnFlow::computer(int player) {
    ai::AI& ai = ai_[static_cast<size_t>(player)];
    // The sake-cup rule as the store holds it at this decision.
    ai.rules.jianJiu = readBoolSetting(prefs_, kJianJiuEnabel);
    return ai;
}

double TurnFlow::now() const { return s_.engine().clock().time(); }

// Cancelling drops whatever step of the turn was still waiting. With canOut false, OutCard also
// refuses a card from the human until playerActive opens a turn again.
void TurnFlow::stop() {
    s_.engine().scheduler().cancelAll(this);
    inRound = false;
    canOut = false;
    isDrag = false;
}

// Takes a snapshot of the codes under the same pile indices as deskCardList, so an index found by
// a rule on the copy can be used on the real piles.
TablePiles TurnFlow::deskCodes() const {
    TablePiles desk;
    for (size_t k = 0; k < desk.size(); ++k) {
        for (const Card* card : s_.deskCardList[k]) desk[k].push_back(card->value);
    }
    return desk;
}

// The order light, point, strip, skin must match capturedKindIndex. Within a pile the cards keep
// the order in which they were gained, which SortGainCard relies on.
std::array<std::vector<Card*>, 4> TurnFlow::capturedCards(int player) {
    const cards::Player& p = s_.players[static_cast<size_t>(player)];
    std::array<std::vector<Card*>, 4> out;
    const cards::Player::Pile* piles[4] = {&p.light, &p.point, &p.strip, &p.skin};
    for (size_t i = 0; i < 4; ++i) {
        for (cards::CardCode code : *piles[i]) out[i].push_back(&s_.cardOf(code));
    }
    return out;
}

bool TurnFlow::isDialogShow() const { return hooks_.dialogShown && hooks_.dialogShown(); }

// The two sides get opposite heights. On a 1080 by 1920 screen the human's is 540 - 960 = -420 and
// the computer's 960 - 540 = 420.
void TurnFlow::moveTurnLight(bool human) {
    const int w = s_.engine().screenWidth();
    const int h = s_.engine().screenHeight();
    const float y = human ? static_cast<float>(w / 2 - h / 2) : static_cast<float>(h / 2 - w / 2);
    engine::Node& light = s_.view().imageLight();
    s_.engine().tweens().moveLocal(light, Vec3{light.localPosition.x, y, light.localPosition.z}, 0.2);
}

// With the setting off the tipped list is empty, so the loop takes the marks off the whole hand.
void TurnFlow::refreshTips() {
    const bool tips = readBoolSetting(prefs_, kCardTipEnable, true);
    const TablePiles desk = deskCodes();
    const std::vector<cards::CardCode> tipped = tips ? tippedCards(s_.players[0].hand, desk)
                                                     : std::vector<cards::CardCode>{};
    for (Card* card : s_.handCards(0)) {
        const bool on = std::find(tipped.begin(), tipped.end(), card->value) != tipped.end();
        card->SetOutValue(on ? 1 : 0);
    }
}

// The side is switched first, so before a round's first turn activePlayer must name the side that
// does not begin: 1 there gives 1 - 1 = 0, the human. onTurnSwitch runs while activePlayer still
// holds the previous side.
void TurnFlow::playerActive() {
    if (onTurnSwitch) onTurnSwitch();
    s_.activePlayer = 1 - s_.activePlayer;
    const cards::Player& player = s_.players[static_cast<size_t>(s_.activePlayer)];
    // The side to move has no card left, so the round ends as exhausted, with the cause set before
    // gameFinish.
    if (player.hand.empty()) {
        s_.roundEnd = rules::RoundEndCause::exhausted;
        if (gameFinish) gameFinish();
        return;
    }
    const std::vector<Card*> hand = s_.handCards(0);
    if (s_.activePlayer == 1) {
        moveTurnLight(false);
        // During the computer's turn the human's cards take no input and show no tips; the human's
        // branch below turns them on again.
        for (Card* card : hand) {
            card->hoopTrigger().enabled = false;
            card->SetOutValue(0);
        }
        playerAutoOutCard();
        return;
    }
    moveTurnLight(true);
    for (size_t i = 0; i < hand.size(); ++i) {
        hand[i]->hoopTrigger().enabled = true;
        hand[i]->setSortOrder(table::kOrderHand + static_cast<int>(i));
    }
    if (readBoolSetting(prefs_, kCardTipEnable, true)) refreshTips();
    // Must be set for the autoplay as well, since OutCard turns down side 0 while canOut is false.
    canOut = true;
    if (autoplay) playerAutoOutCard();
}

// The card is chosen at once from the desk as it stands, but played only after the pause and the
// raise. OutCard checks the side and the hand again at that moment.
void TurnFlow::playerAutoOutCard() {
    const int player = s_.activePlayer;
    const TablePiles desk = deskCodes();
    const cards::CardCode code = computer(player).GetOutCard(desk);
    if (!s_.players[static_cast<size_t>(player)].holdsInHand(code)) {
        logWarning("turn flow: the computer named no card of its hand");
        return;
    }
    Card* card = &s_.cardOf(code);
    s_.engine().scheduler().sequence(this, "playerAutoOutCard")
        .wait(0.2)
        .call([this, player, card] {
            if (player == 1) {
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
        .call([this, player, card] { OutCard(player, *card); });
}

// Greys the desk cards of other months than the given card's. refreshDeskCardColor undoes it once
// a card is played.
void TurnFlow::OnSelectCard(Card& obj) {
    auto& tweens = s_.engine().tweens();
    for (const auto& pile : s_.deskCardList) {
        for (Card* card : pile) {
            tweens.color(card->front(), cards::isSameMonth(card->value, obj.value) ? kWhite : kGrey,
                         MainScene::TIME_DELAY);
        }
    }
}

void TurnFlow::refreshDeskCardColor() {
    auto& tweens = s_.engine().tweens();
    for (const auto& pile : s_.deskCardList) {
        for (Card* card : pile) tweens.color(card->front(), kWhite, MainScene::TIME_DELAY);
    }
}

// The pile must not be empty. The point lies 0.1 right of and 0.1 below the last card: from (2.0,
// 1.0) it is (2.1, 0.9).
Vec3 TurnFlow::stackPoint(int pile) const {
    const Card& last = *s_.deskCardList[static_cast<size_t>(pile)].back();
    return last.node().worldPosition() + Vec3{0.1f, -0.1f, 0};
}

// Needs at least one pile, and a single one is returned without a choice. selCardList takes the
// front card of each pile in the same order as piles, so an index into one fits the other.
int TurnFlow::chooseBy(int player, const std::vector<int>& piles, Card& card) {
    if (piles.size() < 2) return piles.front();
    selCardList.clear();
    for (int k : piles) selCardList.push_back(s_.deskCardList[static_cast<size_t>(k)].front());
    // The computer, and the autoplay on the human's side, choose by the
    // computer's rules; a human's card lands on the pile it was let go nearer to.
    if (player == 1 || autoplay) {
        std::vector<cards::CardCode> codes;
        for (const Card* c : selCardList) codes.push_back(c->value);
        const cards::CardCode pick = computer(player).SelectOne(codes);
        for (size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] == pick) return piles[i];
        }
        return piles.front();
    }
    // The card is still where the human let it go, because takePile moves it only after this
    // choice. Only the first two candidates are compared.
    const Vec3 at = card.node().worldPosition();
    const float d0 = engine::length(selCardList[0]->node().worldPosition() - at);
    const float d1 = engine::length(selCardList[1]->node().worldPosition() - at);
    return piles[static_cast<size_t>(nearerCandidate(d0, d1))];
}

// The target must be read before the card joins the pile, or stackPoint would measure from the
// card itself. The whole pile goes to gainCard, so a pile of one adds two cards and a pile of
// three adds four. They also stay in deskCardList until gainOne removes them.
void TurnFlow::takePile(Card& card, int pile, bool flyFromHand) {
    const Vec3 target = stackPoint(pile);
    if (flyFromHand) {
        card.OutTo(target);
    } else {
        card.PutTo(target);
    }
    s_.playSound("match");
    auto& cards = s_.deskCardList[static_cast<size_t>(pile)];
    cards.push_back(&card);
    for (Card* c : cards) gainCard.push_back(c);
}

// Adds nothing to gainCard. A hand card laid down here can still be captured in the same turn if
// the drawn card matches it, as takePile then gathers both.
void TurnFlow::openPile(Card& card, bool flyFromHand) {
    std::array<bool, kTableSlots> occupied{};
    for (size_t k = 0; k < occupied.size(); ++k) occupied[k] = !s_.deskCardList[k].empty();
    const int slot = slotForNewPile(occupied);
    // A full table sends the card to the overflow place below the stock
    // (slotForNewPile logs it), clear of every slot.
    const Vec2 p = s_.layout().deskPlace(slot);
    const Vec3 target{p.x, p.y, 0};
    if (flyFromHand) {
        card.OutTo(target);
    } else {
        card.PutTo(target);
    }
    s_.playSound("mismatch");
    s_.deskCardList[static_cast<size_t>(slot)].push_back(&card);
}

// Compares the card object and not its code, and gives -1 for a card that lies on no desk pile.
int TurnFlow::pileOf(const Card& card) const {
    for (size_t k = 0; k < s_.deskCardList.size(); ++k) {
        const auto& pile = s_.deskCardList[k];
        if (std::find(pile.begin(), pile.end(), &card) != pile.end()) return static_cast<int>(k);
    }
    return -1;
}

// Ignores a card when the human may not play yet, when it is the other side's turn or when the
// card is not in the hand. None of these changes any state, so a stray or repeated call does no
// harm to the turn.
void TurnFlow::OutCard(int playerId, Card& card) {
    if (!canOut && s_.activePlayer == 0) return;
    if (playerId != s_.activePlayer || playerId < 0 || playerId > 1) return;
    cards::Player& player = s_.players[static_cast<size_t>(playerId)];
    if (!player.holdsInHand(card.value)) {
        logWarning("turn flow: a card that is not in the hand was played; ignored");
        return;
    }
    // Cleared once per turn, here; the draw must add to the list and not clear it.
    gainCard.clear();
    player.removeFromHand(card.value);
    if (playerId == 0) {
        // The card has already left the hand, so it is reset by itself before the loop over the
        // remaining cards.
        card.SetOutValue(0);
        card.ClickUp(false);
        for (Card* c : s_.handCards(0)) c->SetOutValue(0);
        canOut = false;
        isDrag = false;
    }
    const TablePiles desk = deskCodes();
    const std::vector<int> piles = candidatePiles(desk, card.value, false);
    if (!piles.empty()) {
        takePile(card, chooseBy(playerId, piles, card), true);
    } else {
        openPile(card, true);
    }
    // Logged after the card is placed, because pileOf looks it up on the desk. The captured list
    // includes the played card itself and is empty if it opened a new pile.
    if (log) {
        std::vector<cards::CardCode> captured;
        for (const Card* c : gainCard) captured.push_back(c->value);
        log->move(now(), "play", playerId, card.value, pileOf(card), captured);
    }
    refreshDeskCardColor();
    OpenOneCard();
}

void TurnFlow::OpenOneCard() {
    // The first wait lets the played card land before the desk and the hand are put in order.
    s_.engine().scheduler().sequence(this, "OpenOneCard")
        .wait(MainScene::TIME_SEND_CARD + 0.1)
        .call([this] {
            s_.OrderDeskCard();
            table::adjustHand(s_.layout(), s_.activePlayer, s_.handCards(s_.activePlayer));
            // The return leaves only this step; the sequence goes on, and resolveDrawn sees the
            // null openCard and skips to the end of the turn.
            if (s_.onDeskCount <= 0) {
                logWarning("turn flow: the stock is empty at a draw");
                openCard = nullptr;
                return;
            }
            // The stock is the first onDeskCount entries of cardList and is drawn from its end:
            // with 24 left, index 23 is taken and 23 remain.
            openCard = s_.cardList[static_cast<size_t>(s_.onDeskCount - 1)];
            s_.onDeskCount -= 1;
            openCard->setSortOrder(table::kOrderDrawnCard);
            openCard->Turn();
            openCard->isBack = false;
            auto& tweens = s_.engine().tweens();
            // The resting height is read before the tweens start, so the card rises 0.6 in the
            // first half of its turn and comes back to the same place in the second.
            const float y = openCard->node().localPosition.y;
            tweens.moveY(openCard->node(), y + 0.6f, MainScene::TIME_TURN / 2);
            tweens.moveY(openCard->node(), y, MainScene::TIME_TURN / 2).delay(MainScene::TIME_TURN / 2);
        })
        .wait(MainScene::TIME_TURN + 0.1)
        .call([this] { resolveDrawn(); });
}

void TurnFlow::resolveDrawn() {
    if (!openCard) {
        afterDraw();
        return;
    }
    // Marks where the draw's captures begin. If the played card took a pair, this is 2, and a
    // drawn pair is then logged from indices 2 and 3.
    const size_t capturedBefore = gainCard.size();
    const TablePiles desk = deskCodes();
    const std::vector<int> piles = candidatePiles(desk, openCard->value, true);
    if (piles.empty()) {
        openPile(*openCard, false);
    } else if (piles.size() >= 2 && s_.activePlayer == 0) {
        // The human chooses: the prompt, the rest of the table greyed, and the
        // two candidates listening for a tap.
        selPiles_ = piles;
        selCardList.clear();
        for (int k : piles) selCardList.push_back(s_.deskCardList[static_cast<size_t>(k)].front());
        s_.ShowImageSelect(s_.text("ChooseCard"), 0);
        auto& tweens = s_.engine().tweens();
        for (const auto& pile : s_.deskCardList) {
            for (Card* card : pile) {
                if (std::find(selCardList.begin(), selCardList.end(), card) == selCardList.end()) {
                    tweens.color(card->front(), kGrey, MainScene::TIME_DELAY);
                }
            }
        }
        for (Card* candidate : selCardList) {
            candidate->hoopTrigger().enabled = true;
            candidate->OnClick = [this](Card& obj) { onCardSelect(obj); };
        }
        if (autoplay) {
            std::vector<cards::CardCode> codes;
            for (const Card* c : selCardList) codes.push_back(c->value);
            Card* pick = &s_.cardOf(computer(0).SelectOne(codes));
            s_.engine().scheduler().invoke(this, "autoplayCardSelect", kHumanChoiceDelay,
                                           [this, pick] { onCardSelect(*pick); });
        }
        // Nothing is logged or collected yet; onCardSelect does both once a candidate is picked.
        return;
    } else {
        // For the human only a single candidate gets here, so chooseBy returns it; for the
        // computer it may pick among several.
        takePile(*openCard, chooseBy(s_.activePlayer, piles, *openCard), false);
    }
    if (log) {
        const std::vector<cards::CardCode> captured = [&] {
            std::vector<cards::CardCode> out;
            for (size_t i = capturedBefore; i < gainCard.size(); ++i) out.push_back(gainCard[i]->value);
            return out;
        }();
        log->move(now(), "draw", s_.activePlayer, openCard->value, pileOf(*openCard), captured);
    }
    afterDraw();
}

// Waits for the drawn card to land. PlayerGainCard is called even when nothing was captured, since
// the next turn starts from there.
void TurnFlow::afterDraw() {
    s_.engine().scheduler().sequence(this, "afterDraw")
        .wait(MainScene::TIME_SEND_CARD + MainScene::TIME_DELAY)
        .call([this] {
            s_.OrderDeskCard();
            PlayerGainCard();
        });
}

// Resumes the turn that resolveDrawn paused. Taps are ignored while a dialog is open, and a card
// that is not a candidate is turned away.
void TurnFlow::onCardSelect(Card& obj) {
    if (isDialogShow() || !openCard) return;
    const auto it = std::find(selCardList.begin(), selCardList.end(), &obj);
    if (it == selCardList.end()) return;
    const int pile = selPiles_[static_cast<size_t>(it - selCardList.begin())];
    const size_t capturedBefore = gainCard.size();
    takePile(*openCard, pile, false);
    refreshDeskCardColor();
    for (Card* candidate : selCardList) {
        candidate->hoopTrigger().enabled = false;
        candidate->OnClick = nullptr;
    }
    // With the list empty a second tap finds no candidate, so the drawn card cannot be placed
    // twice.
    selCardList.clear();
    s_.HideSelect();
    if (log) {
        std::vector<cards::CardCode> captured;
        for (size_t i = capturedBefore; i < gainCard.size(); ++i) captured.push_back(gainCard[i]->value);
        log->move(now(), "draw", s_.activePlayer, openCard->value, pile, captured);
    }
    s_.engine().scheduler().invoke(this, "afterCardSelect", 0.2, [this] { afterCardSelect(); });
}

// Joins the same ending as afterDraw, after the shorter 0.2 s wait set by onCardSelect.
void TurnFlow::afterCardSelect() {
    s_.OrderDeskCard();
    PlayerGainCard();
}

}  // namespace koikoi::match
