// A round from its start to the first turn: the shuffle, the six deal
// stages, the checks of the dealt layout (redeal, dealt-hand yaku, three of a
// month stacked) and the gathering of the cards for a redeal or a new round.
#include <string>

#include "base/Log.h"
#include "base/TextTemplate.h"
#include "rules/CardCode.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "match/MainScene.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/HandFan.h"
#include "table/TableHand.h"

namespace koikoi::match {

namespace {

// Both the length of a gathering move and the wait after it, so the cards have arrived before the
// next step starts.
constexpr float kGatherTime = 0.5f;
const engine::Color kBlinkGrey{0.34f, 0.34f, 0.34f, 1};
const engine::Color kWhite{1, 1, 1, 1};

}  // namespace

// Puts the table back to an undealt stock. The dealer and the round number are not set here, so a
// redeal keeps both.
void MainScene::reset() {
    roundEnd = rules::RoundEndCause::none;
    roundOver = false;
    turnReady = false;
    // Must equal the size of cardList, because SendCard uses this count to index the top card.
    onDeskCount = 48;
    for (size_t i = 0; i < cardList.size(); ++i) {
        Card& card = *cardList[i];
        card.setSortOrder(static_cast<int>(i));
        card.placeAt(layout_.stockPosition(static_cast<int>(i)));
        card.reset();
    }
    gains_->hideAll();
    for (cards::Player& p : players) p.reset();
    showKoiKoiMarks();
    if (scoreSheetReset_) scoreSheetReset_();
    for (auto& pile : deskCardList) pile.clear();
}

std::string MainScene::roundLabel() const {
    const std::string n = std::to_string(gameCount);
    // "Round 2 of 3": the round and the match length in one label.
    const std::string pattern = text("RoundOf");
    // The translated pattern comes first; the wordings below serve only when the text table
    // returns an empty one.
    if (!pattern.empty()) return fillTemplate(pattern, {n, std::to_string(readMatchRounds(prefs_))});
    // Without a language service the label falls back to English, as it does for languages not
    // named below.
    const std::string language = services_.language ? services_.language() : "English";
    if (language == "Japanese") return n + "戦目";
    if (language == "ChineseSimplified" || language == "ChineseTraditional") return "第" + n + "局";
    return "Round " + n;
}

// Starts a counted round. A redeal goes through recycleCard instead and so does not raise the
// count.
void MainScene::gameStart() {
    gameState = needSelectQin ? GameState::selectQin : GameState::playing;
    // Raised before the label is written, so a count of 0 shows the first round as 1.
    gameCount += 1;
    view_->textSelfWin().setText(roundLabel());
    if (needSelectQin) {
        engine_.scheduler().invoke(this, "BeginSelectQin", 0.4, [this] { BeginSelectQin(); });
    } else {
        engine_.scheduler().invoke(this, "RandCard", 0.4, [this] { RandCard(); });
    }
}

void MainScene::RandCard() {
    // Set here as well as in gameStart, since a redeal can come straight from recycleCard.
    gameState = GameState::playing;
    shuffleFromFront(cardList, random_);
    for (size_t i = 0; i < cardList.size(); ++i) {
        // Position and sort order follow the shuffled index, which leaves the last card of the
        // list on top, where SendCard takes from.
        cardList[i]->placeAt(layout_.stockPosition(static_cast<int>(i)));
        cardList[i]->setSortOrder(static_cast<int>(i));
    }
    sendStage = 0;
    engine_.scheduler().invoke(this, "SendCard", 0.3, [this] { SendCard(); });
}

void MainScene::sendToHand(Card& card, int player, int place) {
    // The fan is laid out for 8 cards from the start, so each card flies to its final place and
    // none has to shift as the hand fills.
    const table::HandFan fan{&layout_, player, 8};
    const Vec3 point = fan.getStaticHandCardPosition(place);
    const float angle = fan.getStaticHandCardAngle(place);
    card.setSortOrder(table::kOrderHand + place);
    // Player 0's cards turn over on the way; the other hand arrives showing its backs.
    if (player == 0) {
        card.SendToAndTurn(point, angle);
    } else {
        card.setIsBack(true);
        card.SendTo(point, angle);
    }
    // The hand is filled as the card leaves, not when it lands, so the rules see a full hand as
    // soon as the last stage is sent.
    players[static_cast<size_t>(player)].hand.push_back(card.value);
}

void MainScene::sendToTable(Card& card, int pile) {
    const Vec2 slot = layout_.ptDesk[static_cast<size_t>(pile)];
    card.setSortOrder(table::kOrderHand + pile);
    // Cards for the right half turn to the right; a slot at exactly x 0 counts as left.
    if (slot.x > 0) {
        card.MoveToAndTurnRight(Vec3{slot.x, slot.y, 0});
    } else {
        card.MoveToAndTurnLeft(Vec3{slot.x, slot.y, 0});
    }
    // Replaces whatever the pile held with this one card.
    deskCardList[static_cast<size_t>(pile)] = {&card};
}

// Deals one stage of four cards and schedules itself for the next. Stages 0 to 5 send 24 cards, so
// the stock falls from 48 to 24.
void MainScene::SendCard() {
    // Leaving the table breaks the chain here, as no further stage is scheduled.
    if (isQuit) return;
    const DealStage stage = dealStage(sendStage);
    for (int n = 0; n < 4 && onDeskCount > 0; ++n) {
        // onDeskCount is both the number of cards left and one past the top index: with 48 left,
        // card 47 goes first.
        Card& card = *cardList[static_cast<size_t>(onDeskCount - 1)];
        onDeskCount -= 1;
        const int place = stage.firstPlace + n;
        switch (stage.target) {
            case DealTarget::DealerHand:
                sendToHand(card, qin, place);
                break;
            case DealTarget::OtherHand:
                sendToHand(card, 1 - qin, place);
                break;
            case DealTarget::Table:
                sendToTable(card, place);
                break;
        }
    }
    playSound("send");
    sendStage += 1;
    // The stage has already been raised, so values 1 to 5 continue and 6 ends the deal.
    if (sendStage <= 5) {
        engine_.scheduler().invoke(this, "SendCard", TIME_SEND_CARD, [this] { SendCard(); });
        return;
    }
    // The player's cards get their triggers only after the sixth stage; gameFinish disables them
    // again for the cards still in hand.
    for (Card* card : handCards(0)) card->hoopTrigger().enabled = true;
    engine_.scheduler().invoke(this, "moveDeskCard", TIME_SEND_CARD + 0.1,
                               [this] { moveDeskCard(); });
}

void MainScene::blinkFourOfMonth(int month) {
    auto& t = engine_.tweens();
    for (size_t k = 0; k < kTableSlots; ++k) {
        const auto& pile = deskCardList[k];
        // Looking at the front card is enough, since no piles have been stacked yet at this point.
        if (pile.empty() || cards::getMonth(pile.front()->value) != month) continue;
        engine::Node& face = pile.front()->front();
        engine::Tween seq = t.sequence(&face);
        for (int step = 0; step < 6; ++step) {
            // Six steps of 0.5 s last the 3 s moveDeskCard waits before the redeal, and the odd
            // last step leaves the card white.
            seq.append(t.color(face, step % 2 == 0 ? kBlinkGrey : kWhite, 0.5f));
        }
    }
}

void MainScene::showDealtHandBanner(int holder, bool four) {
    // A reference to the member pointer, so the banner instantiated below is stored there and
    // reused in later rounds.
    engine::Node*& banner = four ? handFour_ : bang_;
    if (!banner) {
        banner = &engine_.resources().instantiate(four ? "Prefabs/Anim/handFour" : "Prefabs/Anim/bang",
                                                  view_->animationPanel());
        if (engine::Sprite* s = banner->sprite()) s->sortingOrder = 110;
    }
    banner->setActive(true);
    // A reused banner may have been faded out, so it is made opaque again.
    if (engine::Sprite* s = banner->sprite()) s->color = engine::Color{1, 1, 1, 1};
    // For a screen height of 1280 this gives 6.4 + 1.37 = 7.77. Player 0's banner starts at -7.77
    // and rises, the other player's starts at 7.77 and comes down.
    const float edge = layout_.getScreenHeight() / 200.0f + 1.37f;
    if (holder == 0) {
        banner->localPosition = Vec3{0, -edge, 0};
        engine_.tweens().moveLocal(*banner, Vec3{0, layout_.startYP0 + 2 * layout_.cardHeight, 0}, 0.3f);
    } else {
        banner->localPosition = Vec3{0, edge, 0};
        engine_.tweens().moveLocal(*banner, Vec3{0, layout_.startYP1 - 2 * layout_.cardHeight, 0}, 0.3f);
        table::ShowHand(handCards(1));
    }
}

// Returns true when a dealt hand ends the round; the caller must then start no turn, as gameOver
// is already scheduled.
bool MainScene::endOnDealtHand() {
    if (!readBoolSetting(prefs_, kHandFour, true)) return false;
    // The dealer is checked first, so if both hands qualify the dealer's counts and the other is
    // never looked at.
    for (int holder : {qin, 1 - qin}) {
        const DealtHandYaku yaku = dealtHandYaku(players[static_cast<size_t>(holder)].hand);
        if (yaku == DealtHandYaku::None) continue;
        const bool four = yaku == DealtHandYaku::HandFour;
        showDealtHandBanner(holder, four);
        // The holder becomes the active player because RoundEnd passes that player to the winner
        // decision.
        activePlayer = holder;
        roundEnd = four ? rules::RoundEndCause::handFour : rules::RoundEndCause::bang;
        engine_.scheduler().invoke(this, "gameOver", 1.5, [this] { gameOver(); });
        return true;
    }
    return false;
}

bool MainScene::stackThreeOfMonth() {
    // All moves are planned from the layout before any card shifts.
    const std::vector<StackMove> moves = threeOfMonthMoves(pileMonths());
    for (const StackMove& m : moves) {
        auto& from = deskCardList[static_cast<size_t>(m.from)];
        auto& to = deskCardList[static_cast<size_t>(m.to)];
        if (from.empty() || to.empty()) continue;
        Card& card = *from.front();
        // The size before the card is added sets both its offset and its order: onto a single card
        // n is 1 and the order 102, the next gets 103.
        const int n = static_cast<int>(to.size());
        const Vec2 slot = layout_.ptDesk[static_cast<size_t>(m.to)];
        card.PutTo(table::TableLayout::pileStackPosition(Vec3{slot.x, slot.y, 0}, n));
        card.setSortOrder(n + 101);
        to.push_back(&card);
        // The slot stays in the list as an empty pile, which is why other loops test for empty
        // piles.
        from.clear();
    }
    return !moves.empty();
}

// The order of the checks sets their priority: four of a month on the table forces a redeal even
// if a hand holds a dealt-hand yaku. Only a layout that passes both is stacked and played.
void MainScene::moveDeskCard() {
    if (const int month = fourOfMonthOnTable(pileMonths()); month != 0) {
        ShowImageSelect(text("Resend"), 0);
        blinkFourOfMonth(month);
        engine_.scheduler().invoke(this, "gameRestart", 3.0, [this] { gameRestart(); });
        return;
    }
    if (endOnDealtHand()) return;
    for (size_t k = 0; k < kTableSlots; ++k) {
        if (!deskCardList[k].empty()) deskCardList[k].front()->setSortOrder(table::kOrderDealtTableCard);
    }
    const bool stacked = stackThreeOfMonth();
    // The first turn switches to the dealer, who plays first.
    activePlayer = 1 - qin;
    // When cards are being stacked, the first turn waits for them to move; otherwise it starts at
    // once.
    if (stacked) {
        engine_.scheduler().invoke(this, "playerActive", TIME_SEND_CARD + 0.1, [this] { playerActive(); });
    } else {
        playerActive();
    }
}

// onDeskCount is the next free stock place, so cards pile up in the order of the calls. The card
// stays in its pile or hand list until reset clears them, so it must be gathered only once.
void MainScene::gatherCard(Card& card, bool scaleBack, float duration) {
    card.GatherTo(layout_.stockPosition(onDeskCount), duration, scaleBack);
    card.setSortOrder(onDeskCount);
    onDeskCount += 1;
}

// The count lets recycleCardAndStart skip an empty wait; recycleCard ignores it.
int MainScene::gatherPiles() {
    int gathered = 0;
    for (auto& pile : deskCardList) {
        for (Card* card : pile) {
            gatherCard(*card, false, kGatherTime);
            ++gathered;
        }
    }
    return gathered;
}

void MainScene::gameRestart() {
    HideSelect();
    recycleCard();
}

// Takes back a deal that was never played, so only the table and the hands are gathered, not
// captured cards. The three waits take 1.5 s in all, then the same round is dealt again.
void MainScene::recycleCard() {
    engine::Sequence seq = engine_.scheduler().sequence(this, "recycleCard");
    seq.call([this] { gatherPiles(); }).wait(kGatherTime);
    for (int p : {0, 1}) {
        seq.call([this, p] {
            for (Card* card : handCards(p)) gatherCard(*card, true, kGatherTime);
        });
        seq.wait(kGatherTime);
    }
    seq.call([this] {
        reset();
        if (needSelectQin) {
            engine_.scheduler().invoke(this, "BeginSelectQin", 0.4, [this] { BeginSelectQin(); });
        } else {
            engine_.scheduler().invoke(this, "RandCard", 0.4, [this] { RandCard(); });
        }
    });
}

void MainScene::recycleCardAndStart() {
    // Each step waits 0.5 s only if it gathered something.
    auto next = [this](int gathered, std::function<void()> step) {
        // A delay of 0 still goes through the scheduler, so the steps keep their order. The nested
        // steps hold copies of next because this function returns before they run.
        engine_.scheduler().invoke(this, "recycleCardAndStart", gathered > 0 ? kGatherTime : 0.0,
                                   std::move(step));
    };
    const int tableCards = gatherPiles();
    next(tableCards, [this, next] {
        int captured = 0;
        for (cards::Player& p : players) {
            for (const cards::Player::Pile* pile : {&p.light, &p.strip, &p.point, &p.skin}) {
                for (cards::CardCode code : *pile) {
                    // Captured piles store card codes, so each is looked up to find the card to
                    // move.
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
                // The stock must be full again before gameStart, which raises the round number and
                // schedules the next deal or dealer choice.
                reset();
                gameStart();
            });
        });
    });
}

void MainScene::gameOver() {
    // Set before the callback, so its receiver already sees the round as over.
    roundOver = true;
    if (roundOver_) roundOver_();
}

void MainScene::ShowImageSelect(const std::string& prompt, float delay) {
    // The text changes at once even when the unfolding is delayed.
    view_->textQinSelect().setText(prompt);
    auto& t = engine_.tweens();
    for (engine::Node* n : {&view_->imgTextSelect(), &view_->textQinSelect().node()}) {
        t.scaleY(*n, 1.0f, 0.3f).delay(delay);
    }
}

void MainScene::HideSelect() {
    auto& t = engine_.tweens();
    for (engine::Node* n : {&view_->imgTextSelect(), &view_->textQinSelect().node()}) {
        // Flattens the prompt to zero height without deactivating it, so ShowImageSelect only has
        // to scale it back.
        t.scaleY(*n, 0.0f, 0.3f);
    }
}

void MainScene::OrderDeskCard() {
    for (auto& pile : deskCardList) {
        // Numbers every pile from 1 at the bottom, so the latest card lies on top; different piles
        // share the same numbers.
        for (size_t j = 0; j < pile.size(); ++j) pile[j]->setSortOrder(static_cast<int>(j) + 1);
    }
}

}  // namespace koikoi::match
