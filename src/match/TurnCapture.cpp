// The end of a turn: the captured cards fly to their piles, the plates and
// the yaku announcements, the koi-koi question and its answer, and a tap on
// a captured pile.
#include <algorithm>

#include "base/Log.h"
#include "match/TurnFlow.h"
#include "rules/GameLog.h"
#include "rules/TurnRules.h"
#include "rules/Yaku.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/PileView.h"
#include "table/TableHand.h"

namespace koikoi::match {

namespace {

constexpr float kHumanAnswerDelay = 1.0f;  // the autoplay's pause before it answers a dialog

// Index of a captured pile kind in the table's order light, point, strip, skin.
int capturedKindIndex(cards::CardType kind) {
    switch (kind) {
        case cards::CardType::light: return 0;
        case cards::CardType::point: return 1;
        case cards::CardType::strip: return 2;
        default: return 3;
    }
}

}  // namespace

// Runs once per captured card, while the card still lies on its desk pile. The code joins the
// player's pile first, so the slot is the new size minus one: the third strip card gets index 2.
// The card leaves deskCardList only here, so deskCodes still counts it until this step.
void TurnFlow::gainOne(Card& card) {
    cards::Player& player = s_.players[static_cast<size_t>(s_.activePlayer)];
    player.GainCard(card.value);
    const cards::CardType kind = cards::getType(card.value);
    const int slot = static_cast<int>(player.pileOf(kind).size()) - 1;
    card.MoveTo(table::capturedSlot(s_.layout(), s_.activePlayer, capturedKindIndex(kind), slot));
    card.OnClick = [this](Card& obj) { OnCardClick(obj); };
    card.hoopTrigger().enabled = true;
    const int pile = pileOf(card);
    if (pile >= 0) {
        auto& cards = s_.deskCardList[static_cast<size_t>(pile)];
        cards.erase(std::find(cards.begin(), cards.end(), &card));
    }
}

// Must run after the gainOne steps, since those are what empty the slots.
void TurnFlow::settleOverflow() {
    // A pile in the overflow place moves into the first slot the captures freed.
    auto& overflow = s_.deskCardList[kOverflowPile];
    const int slot = s_.newPileSlot();
    // Getting kOverflowPile back means no slot came free; the cards then stay put until a later
    // turn's captures.
    if (overflow.empty() || slot == kOverflowPile) return;
    auto& pile = s_.deskCardList[static_cast<size_t>(slot)];
    // Each card is pushed before the next place is asked for, so nextPlaceOnPile finds the pile
    // already grown by it.
    for (Card* card : overflow) {
        card->MoveTo(s_.nextPlaceOnPile(slot));
        pile.push_back(card);
    }
    overflow.clear();
}

// Replaces the flying order with 1, 2, 3 … in capture order, so a later card lies over an earlier
// one.
void TurnFlow::SortGainCard() {
    for (const std::vector<Card*>& pile : capturedCards(s_.activePlayer)) {
        for (size_t i = 0; i < pile.size(); ++i) pile[i]->setSortOrder(static_cast<int>(i) + 1);
    }
}

void TurnFlow::PlayerGainCard() {
    for (size_t i = 0; i < gainCard.size(); ++i) {
        gainCard[i]->setSortOrder(table::kOrderFlyingCapture + static_cast<int>(i));
    }
    // The waits add up, so the cards leave one after another, and the longer last wait lets the
    // final one land. With nothing captured the closing step still runs, because it is what passes
    // the turn on through announce.
    engine::Sequence seq = s_.engine().scheduler().sequence(this, "PlayerGainCard");
    for (Card* card : gainCard) {
        seq.wait(MainScene::TIME_DELAY_GET_CARD).call([this, card] { gainOne(*card); });
    }
    seq.wait(MainScene::TIME_SEND_CARD + 0.1).call([this] {
        settleOverflow();
        SortGainCard();
        const bool changed = s_.gains().animateGain(s_.players, gainStates);
        s_.engine().scheduler().invoke(this, "announce", changed ? 0.7 : 0.0, [this] { announce(); });
    });
}

void TurnFlow::announce() {
    const bool jianJiu = readBoolSetting(prefs_, kJianJiuEnabel, true);
    const int active = s_.activePlayer;
    const std::vector<int> anims =
        completingAnnouncements(gainStates[static_cast<size_t>(active)], jianJiu);
    haveCompletingCount = static_cast<int>(anims.size());
    s_.announcements().haveCompletingCount = haveCompletingCount;
    auto& tweens = s_.engine().tweens();
    engine::Node& mask = s_.view().blackMask();
    // No new yaku means no question: playerActive hands the turn to the other side.
    if (anims.empty()) {
        tweens.fade(mask, 0.0f, 0.2);
        playerActive();
        return;
    }
    if (log) {
        std::vector<std::string> names;
        for (int yaku : anims) names.emplace_back(cards::yakuFact(yaku).captionKey);
        log->yaku(now(), active, names);
    }
    tweens.fade(mask, 0.5f, 0.2);
    engine::Sequence seq = s_.engine().scheduler().sequence(this, "announce");
    seq.wait(0.2).call([this] {
        // The number display, at its place in the announcement layer.
        table::SpriteText& number = s_.announcements().spriteText();
        number.node().localPosition =
            Vec3{s_.layout().getScreenWidth() / 200.0f + 2.34f, s_.layout().centerY - 1.5f, 0};
    });
    // Each announcement holds for 2.5 s, so with two yaku the question comes 0.2 + 2 * 2.5 = 5.2 s
    // after the start. The count drops as each one starts and reaches zero with the last.
    for (int yaku : anims) {
        seq.call([this, yaku, active] {
            const int count = announcementCount(yaku, s_.players[static_cast<size_t>(active)]);
            // A negative count leaves the number display untouched.
            if (count >= 0) s_.announcements().spriteText().setNumber(count);
            s_.announcements().PlayAnim(static_cast<int>(table::animForYaku(yaku)));
            haveCompletingCount = std::max(0, haveCompletingCount - 1);
        });
        seq.wait(2.5);
    }
    seq.call([this] { askKoiKoi(); });
}

// A side with no cards left cannot play on, so it stops without being asked. The computer answers
// at once; for the human the turn rests here until onContinue or onStop is called.
void TurnFlow::askKoiKoi() {
    const int active = s_.activePlayer;
    if (s_.players[static_cast<size_t>(active)].hand.empty()) {
        onStop();
        return;
    }
    if (log) log->koikoiQuestion(now(), active);
    if (active == 1) {
        if (computer(1).isContinue(deskCodes())) {
            onContinue();
        } else {
            onStop();
        }
        return;
    }
    if (hooks_.showGoStop) hooks_.showGoStop();
    if (autoplay) {
        const bool go = computer(0).isContinue(deskCodes());
        s_.engine().scheduler().invoke(this, "autoplayGoStop", kHumanAnswerDelay, [this, go] {
            if (hooks_.closeGoStop) hooks_.closeGoStop();
            if (go) {
                onContinue();
            } else {
                onStop();
            }
        });
    }
}

// activePlayer still names the side that called koi-koi; playerActive switches it after the 1.8 s
// pause.
void TurnFlow::onContinue() {
    if (log) log->koikoiAnswer(now(), s_.activePlayer, true);
    s_.announcements().playKoiKoi(s_.activePlayer);
    if (haveCompletingCount == 0) s_.engine().tweens().fade(s_.view().blackMask(), 0.0f, 0.2);
    s_.players[static_cast<size_t>(s_.activePlayer)].onContinue();
    s_.showKoiKoiMarks();
    s_.engine().scheduler().invoke(this, "playerActive", 1.8, [this] { playerActive(); });
}

void TurnFlow::onStop() {
    // An empty hand means askKoiKoi put no question, so no answer is logged.
    if (log && !s_.players[static_cast<size_t>(s_.activePlayer)].hand.empty()) {
        log->koikoiAnswer(now(), s_.activePlayer, false);
    }
    // The cause is set before gameFinish, so the round's end can read it.
    s_.roundEnd = rules::RoundEndCause::stop;
    if (gameFinish) gameFinish();
}

// canOut is true only from the start of the human's turn until a card is played, so taps at other
// times do nothing.
void TurnFlow::OnCardClick(Card& obj) {
    if (isDialogShow() || s_.isShowGainCard || isDrag || !canOut) return;
    s_.showGainCards(obj);
}

}  // namespace koikoi::match
