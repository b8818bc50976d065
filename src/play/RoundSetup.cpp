// A round from its start to the first turn: the shuffle, the six deal
// stages, the checks of the dealt layout (redeal, dealt-hand yaku, three of a
// month stacked) and the gathering of the cards for a redeal or a new round.
#include <string>

#include "base/Log.h"
#include "base/TextTemplate.h"
#include "engine/Node.h"
#include "rules/CardCode.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/MainScene.h"

#include "art/Pictures.h"
#include "table/TableArt.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/HandFan.h"
#include "table/TableHand.h"

namespace koikoi::play {

namespace {

// Serves both as the flight time of a gathered card and as the pause before the next group leaves,
// so one group is down before another starts.
constexpr float kGatherTime = 0.5f;
const engine::Color kBlinkGrey{0.34f, 0.34f, 0.34f, 1};
const engine::Color kWhite{1, 1, 1, 1};

}  // namespace

// Puts the sprites back in the stock with an empty layout. Both gathering paths read the hands and
// piles from shown_, so they call this last; called earlier, it would leave them nothing to
// gather.
void MainScene::reset() {
    dealEndedRound_ = false;
    turnReady_ = false;
    // SendCard counts this down from the top of the stock and gatherCard counts it back up.
    // cardList_ must hold at least this many cards, since SendCard indexes it by this count.
    onDeskCount_ = 48;
    for (size_t i = 0; i < cardList_.size(); ++i) {
        Card& card = *cardList_[i];
        card.setSortOrder(static_cast<int>(i));
        card.placeAt(layout_.stockPosition(static_cast<int>(i)));
        card.reset();
    }
    gains_->hideAll();
    // No hand or captured card shows until the next deal.
    shown_ = rules::Match();
    showKoiKoiMarks();
    if (scoreSheetReset_) scoreSheetReset_();
}

std::string MainScene::roundLabel(int round) const {
    const std::string n = std::to_string(round);
    // "Round 2 of 3": the round and the match length in one label.
    const std::string pattern = text("RoundOf");
    // An empty pattern falls through to the built-in wording below, which gives the round without
    // the match length.
    if (!pattern.empty()) return base::fillTemplate(pattern, {n, std::to_string(storage::readMatchRounds(prefs_))});
    const std::string language = services_.language ? services_.language() : "English";
    if (language == "Japanese") return n + "戦目";
    if (language == "ChineseSimplified" || language == "ChineseTraditional") return "第" + n + "局";
    return "Round " + n;
}

void MainScene::newMatch() {
    // Events left from an earlier match would otherwise stand in front of the MatchStarted taken
    // below.
    events_.clear();
    match_.newMatch(storage::readHouseRules(prefs_), storage::readComputerLevel(prefs_));
    if (const auto started = events_.take<rules::MatchStarted>()) present(*started);
}

void MainScene::startRoundDealtBy(int dealer) {
    events_.clear();
    match_.newMatchDealtBy(storage::readHouseRules(prefs_), storage::readComputerLevel(prefs_), dealer);
    if (const auto started = events_.take<rules::MatchStarted>()) present(*started);
    gameStart();
}

// Reads the round and phase from match_, which must already stand at the round to be dealt. A
// dealer still to be picked puts the choice first; otherwise the shuffle follows directly.
void MainScene::gameStart() {
    shownRound_ = match_.round();
    view_->textSelfWin().setText(roundLabel(shownRound_));
    if (match_.phase() == rules::Phase::dealerPick) {
        engine_.scheduler().invoke(this, "BeginSelectQin", 0.4, [this] { dealerPick_->begin(); });
    } else {
        engine_.scheduler().invoke(this, "RandCard", 0.4, [this] { RandCard(); });
    }
}

void MainScene::RandCard() {
    // The deck as the model shuffled it for the deal the next event shows.
    const QueuedEvent* next = events_.peek();
    if (!next) {
        base::logWarning("table: a deal with no deal of the match to show");
        return;
    }
    // From here shown_ holds the hands and piles as they are after the deal, although the sprites
    // still lie in the stock and reach those places stage by stage.
    shown_ = next->after;
    // Once sorted into deck order, a card's index is also its stock position and its sort order,
    // so the end of the list is the top of the stock.
    for (size_t i = 0; i < cardList_.size(); ++i) cardList_[i] = &cardOf(shown_.deckOrder()[i]);
    for (size_t i = 0; i < cardList_.size(); ++i) {
        cardList_[i]->placeAt(layout_.stockPosition(static_cast<int>(i)));
        cardList_[i]->setSortOrder(static_cast<int>(i));
    }
    sendStage_ = 0;
    engine_.scheduler().invoke(this, "SendCard", 0.3, [this] { SendCard(); });
}

void MainScene::sendToHand(Card& card, int player, int place) {
    const table::HandFan fan{&layout_, player, 8};
    // The place is measured in a fan of eight cards whatever has been dealt so far, so cards of
    // the first stage need not shift when later ones join them.
    const Vec3 point = fan.getStaticHandCardPosition(place);
    const float angle = fan.getStaticHandCardAngle(place);
    card.setSortOrder(table::kOrderHand + place);
    if (player == 0) {
        card.SendToAndTurn(point, angle);
    } else {
        card.setIsBack(true);
        card.SendTo(point, angle);
    }
}

void MainScene::sendToTable(Card& card, int pile) {
    const Vec2 slot = layout_.ptDesk[static_cast<size_t>(pile)];
    card.setSortOrder(table::kOrderHand + pile);
    // A slot at exactly x = 0 counts as left.
    if (slot.x > 0) {
        card.MoveToAndTurnRight(Vec3{slot.x, slot.y, 0}, layout_.deskScale);
    } else {
        card.MoveToAndTurnLeft(Vec3{slot.x, slot.y, 0}, layout_.deskScale);
    }
}

// Deals one stage of four cards and schedules itself for the next. Stage 0 takes indices 47 to 44,
// and after the sixth stage 24 cards remain in the stock. Leaving the table ends the chain at the
// next call.
void MainScene::SendCard() {
    if (isQuit_) return;
    const rules::DealStage stage = rules::dealStage(sendStage_);
    const int qin = shown_.dealer();
    for (int n = 0; n < 4 && onDeskCount_ > 0; ++n) {
        Card& card = *cardList_[static_cast<size_t>(onDeskCount_ - 1)];
        onDeskCount_ -= 1;
        // A stage whose firstPlace is 4 fills places 4 to 7.
        const int place = stage.firstPlace + n;
        switch (stage.target) {
            case rules::DealTarget::DealerHand:
                sendToHand(card, qin, place);
                break;
            case rules::DealTarget::OtherHand:
                sendToHand(card, 1 - qin, place);
                break;
            case rules::DealTarget::Table:
                sendToTable(card, place);
                break;
        }
    }
    playSound("send");
    sendStage_ += 1;
    // The stage was already advanced, so 1 to 5 mean another one is due and 6 means the deal is
    // out.
    if (sendStage_ <= 5) {
        engine_.scheduler().invoke(this, "SendCard", TIME_SEND_CARD, [this] { SendCard(); });
        return;
    }
    for (Card* card : handCards(0)) card->hoopTrigger().enabled = true;
    engine_.scheduler().invoke(this, "moveDeskCard", TIME_SEND_CARD + 0.1,
                               [this] { moveDeskCard(); });
}

// Tints the first card of each pile of that month. Six steps of 0.5 s take 3 s, the same as the
// wait before gameRestart, and the last step is white, so the cards return to the stock untinted.
void MainScene::blinkFourOfMonth(int month) {
    auto& t = engine_.tweens();
    for (int k = 0; k < rules::kTableSlots; ++k) {
        const std::vector<Card*> pile = pileCards(k);
        if (pile.empty() || rules::getMonth(pile.front()->value) != month) continue;
        engine::Node& face = pile.front()->front();
        engine::Tween seq = t.sequence(&face);
        for (int step = 0; step < 6; ++step) {
            seq.append(t.color(face, step % 2 == 0 ? kBlinkGrey : kWhite, 0.5f));
        }
    }
}

void MainScene::showDealtHandBanner(int holder, bool four) {
    // A reference to the member pointer, so the banner made at its first showing is kept there and
    // reused in later rounds.
    engine::Node*& banner = four ? handFour_ : bang_;
    if (!banner) {
        banner = &engine_.resources().instantiate(four ? "Prefabs/Anim/handFour" : "Prefabs/Anim/bang",
                                                  view_->animationPanel());
        if (engine::Sprite* s = banner->sprite()) {
            s->sortingOrder = 110;
            // The plaque in the player's language where the art draws one.
            const char* picture = four ? "Anim/handFour" : "Anim/bang";
            if (services_.language) table::setSpritePicture(engine_, *s, art::localized(picture, services_.language()));
        }
    }
    banner->setActive(true);
    // A reused banner starts opaque again, whatever colour its last showing left it with.
    if (engine::Sprite* s = banner->sprite()) s->color = engine::Color{1, 1, 1, 1};
    // The starting distance from the centre: a screen height of 1280 gives 6.4 + 1.37 = 7.77,
    // below for seat 0 and above for seat 1.
    const float edge = layout_.getScreenHeight() / 200.0f + 1.37f;
    if (holder == 0) {
        banner->localPosition = Vec3{0, -edge, 0};
        engine_.tweens().moveLocal(*banner, Vec3{0, layout_.startYP0 + 2 * layout_.cardHeight, 0}, 0.3f);
    } else {
        banner->localPosition = Vec3{0, edge, 0};
        engine_.tweens().moveLocal(*banner, Vec3{0, layout_.startYP1 - 2 * layout_.cardHeight, 0}, 0.3f);
        // Seat 1 was dealt face down, so its hand has to be shown for the player to see what ended
        // the round.
        table::ShowHand(handCards(1));
    }
}

// Both events are peeked at, not taken: the turns' loop started through gameOver still has to work
// through the deal and the round's end.
bool MainScene::endOnDealtHand() {
    // The model ended the round on the deal: its dealt layout, then the end.
    const QueuedEvent* ending = events_.peek(1);
    if (!events_.nextIs<rules::Dealt>() || !ending || !ending->is<rules::RoundEnded>()) return false;
    const rules::RoundEndCause cause = ending->as<rules::RoundEnded>().result.cause;
    showDealtHandBanner(events_.peek()->after.activeSeat(), cause == rules::RoundEndCause::handFour);
    engine_.scheduler().invoke(this, "gameOver", 1.5, [this] { gameOver(); });
    return true;
}

bool MainScene::stackThreeOfMonth() {
    const std::optional<QueuedEvent> stacked = events_.take<rules::Stacked>();
    if (!stacked) return false;
    shown_ = stacked->after;
    const std::vector<rules::StackMove>& moves = stacked->as<rules::Stacked>().moves;
    // The moved cards follow the lowest pile's first card, in the order moved.
    std::array<int, rules::kTableSlots> joined{};
    for (const rules::StackMove& m : moves) {
        const rules::Pile& to = shown_.table()[static_cast<size_t>(m.to)];
        // Counts the cards joining each pile, starting at 1 because index 0 is the card already
        // lying there. Two moves onto one pile give n = 1 and 2, with sort orders 102 and 103.
        const int n = ++joined[static_cast<size_t>(m.to)];
        // A count past the end of the pile is skipped, as it would index outside it.
        if (n >= static_cast<int>(to.size())) continue;
        Card& card = cardOf(to[static_cast<size_t>(n)]);
        const Vec2 slot = layout_.ptDesk[static_cast<size_t>(m.to)];
        card.PutTo(table::TableLayout::pileStackPosition(Vec3{slot.x, slot.y, 0}, n), layout_.deskScale);
        card.setSortOrder(n + 101);
    }
    return !moves.empty();
}

// Runs once the deal is out. A redeal and a round ended by the deal both return early, so the
// first turn starts only when neither applies.
void MainScene::moveDeskCard() {
    if (const std::optional<QueuedEvent> redealt = events_.take<rules::Redealt>()) {
        // Four of a month lie on the table: the model deals again.
        rules::PileMonths months{};
        for (size_t k = 0; k < months.size(); ++k) {
            const rules::Pile& pile = redealt->after.table()[k];
            // An empty pile counts as month 0.
            months[k] = pile.empty() ? 0 : rules::getMonth(pile.front());
        }
        const int month = rules::fourOfMonthOnTable(months);
        ShowImageSelect(text("Resend"), 0);
        blinkFourOfMonth(month);
        engine_.scheduler().invoke(this, "gameRestart", 3.0, [this] { gameRestart(); });
        return;
    }
    if (endOnDealtHand()) return;
    for (int k = 0; k < rules::kTableSlots; ++k) {
        const rules::Pile& pile = shown_.table()[static_cast<size_t>(k)];
        if (!pile.empty()) cardOf(pile.front()).setSortOrder(table::kOrderDealtTableCard);
    }
    const bool stacked = stackThreeOfMonth();
    if (stacked) {
        // The moved cards get time to settle before the first turn; with nothing moved the turn
        // starts at once.
        engine_.scheduler().invoke(this, "playerActive", TIME_SEND_CARD + 0.1, [this] { playerActive(); });
    } else {
        playerActive();
    }
}

// Sends the card to the next free stock place and raises the count: at 24 it goes to position 24
// and the next card to 25. Calls must therefore come one per card, in the order the stock should
// build up.
void MainScene::gatherCard(Card& card, bool scaleBack, float duration) {
    card.GatherTo(layout_.stockPosition(onDeskCount_), duration, scaleBack);
    card.setSortOrder(onDeskCount_);
    onDeskCount_ += 1;
}

int MainScene::gatherPiles() {
    int gathered = 0;
    for (const rules::Pile& pile : shown_.table()) {
        for (rules::CardCode code : pile) {
            gatherCard(cardOf(code), false, kGatherTime);
            ++gathered;
        }
    }
    return gathered;
}

void MainScene::gameRestart() {
    HideSelect();
    recycleCard();
}

// Gathers for a redeal within the same round: table, then each hand, 0.5 s apiece, so reset comes
// after 1.5 s. It goes on to RandCard instead of gameStart, which leaves the round label and the
// dealer choice alone.
void MainScene::recycleCard() {
    engine::Sequence seq = engine_.scheduler().sequence(this, "recycleCard");
    seq.call([this] { gatherPiles(); }).wait(kGatherTime);
    for (int p : {0, 1}) {
        // The seat is captured by value because the step runs after the loop has ended.
        seq.call([this, p] {
            for (Card* card : handCards(p)) gatherCard(*card, true, kGatherTime);
        });
        seq.wait(kGatherTime);
    }
    seq.call([this] {
        reset();
        engine_.scheduler().invoke(this, "RandCard", 0.4, [this] { RandCard(); });
    });
}

// Gathers for a new round, captured cards included, and ends in gameStart. The steps are nested
// because each pause depends on how many cards the step before it moved.
void MainScene::recycleCardAndStart() {
    // Each step waits 0.5 s only if it gathered something.
    auto next = [this](int gathered, std::function<void()> step) {
        engine_.scheduler().invoke(this, "recycleCardAndStart", gathered > 0 ? kGatherTime : 0.0,
                                   std::move(step));
    };
    const int tableCards = gatherPiles();
    // The helper is copied into each step, as this function has returned by the time the steps
    // run.
    next(tableCards, [this, next] {
        int captured = 0;
        for (const rules::Player& p : shown_.players()) {
            for (const rules::Player::Pile* pile : {&p.light, &p.strip, &p.point, &p.skin}) {
                for (rules::CardCode code : *pile) {
                    gatherCard(cardOf(code), false, kGatherTime);
                    ++captured;
                }
            }
        }
        next(captured, [this, next] {
            int inHands = 0;
            for (int p : {0, 1}) {
                for (Card* card : handCards(p)) {
                    gatherCard(*card, true, kGatherTime);
                    ++inHands;
                }
            }
            next(inHands, [this] {
                reset();
                gameStart();
            });
        });
    });
}

void MainScene::gameOver() {
    // Set before the callback so that whatever it starts already sees that the deal ended the
    // round; reset clears it.
    dealEndedRound_ = true;
    if (roundOver_) roundOver_();
}

// The prompt opens by growing its plate and text to full height together, after the given delay.
// HideSelect shrinks both to zero and leaves the text in place.
void MainScene::ShowImageSelect(const std::string& prompt, float delay) {
    view_->textQinSelect().setText(prompt);
    view_->placePrompt(!handCards(0).empty());
    auto& t = engine_.tweens();
    for (engine::Node* n : {&view_->imgTextSelect(), &view_->textQinSelect().node()}) {
        t.scaleY(*n, 1.0f, 0.3f).delay(delay);
    }
}

void MainScene::HideSelect() {
    auto& t = engine_.tweens();
    for (engine::Node* n : {&view_->imgTextSelect(), &view_->textQinSelect().node()}) {
        t.scaleY(*n, 0.0f, 0.3f);
    }
}

void MainScene::OrderDeskCard() {
    for (const rules::Pile& pile : shown_.table()) {
        // Later cards of a pile lie over earlier ones: a pile of three gets 1, 2 and 3. The
        // numbers repeat from pile to pile, so they order cards only within one pile.
        for (size_t j = 0; j < pile.size(); ++j) cardOf(pile[j]).setSortOrder(static_cast<int>(j) + 1);
    }
}

}  // namespace koikoi::play
