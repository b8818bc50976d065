// The end of a turn: the captured cards fly to their piles, the plates and
// the yaku announcements, the koi-koi question and its answer, and a tap on
// a captured pile.
#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/Node.h"
#include "play/TurnFlow.h"
#include "rules/TurnRules.h"
#include "rules/Yaku.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/PileView.h"
#include "table/TableCards.h"
#include "table/TableHand.h"

namespace koikoi::play {

void TurnFlow::gainOne(Card& card) {
    // Its place among the seat's captured cards, as the shown match holds them.
    card.MoveTo(table::placeOf(card.value, s_.shown(), s_.layout()).position);
    card.OnClick = [this](Card& obj) { OnCardClick(obj); };
    card.hoopTrigger().enabled = true;
}

void TurnFlow::settleTable() {
    // A pile in the overflow place has moved into the first slot the
    // captures freed: every table card goes to where the match has it.
    for (int k = 0; k <= rules::kOverflow; ++k) {
        for (Card* card : s_.pileCards(k)) {
            const Vec3 at = table::placeOf(card->value, s_.shown(), s_.layout()).position;
            const Vec3 is = card->node().worldPosition();
            if (std::abs(is.x - at.x) + std::abs(is.y - at.y) > 1e-3f) card->MoveTo(at);
        }
    }
}

void TurnFlow::listenToCaptured(int seat) {
    const rules::Player& p = s_.shown().player(seat);
    for (const rules::Player::Pile* pile : {&p.light, &p.point, &p.strip, &p.skin}) {
        for (rules::CardCode code : *pile) {
            Card& card = s_.cardOf(code);
            card.OnClick = [this](Card& obj) { OnCardClick(obj); };
            card.hoopTrigger().enabled = true;
        }
    }
}

void TurnFlow::SortGainCard() {
    for (const std::vector<Card*>& pile : capturedCards(shownSeat())) {
        for (size_t i = 0; i < pile.size(); ++i) pile[i]->setSortOrder(static_cast<int>(i) + 1);
    }
}

double TurnFlow::showCaptured(const rules::Captured& captured) {
    // The captured cards fly to the seat's piles one after another, then the
    // table settles and the plates show the progress.
    s_.OrderDeskCard();
    std::vector<Card*> flying;
    for (rules::CardCode code : captured.cards) flying.push_back(&s_.cardOf(code));
    for (size_t i = 0; i < flying.size(); ++i) flying[i]->setSortOrder(table::kOrderFlyingCapture + static_cast<int>(i));
    const rules::Match& shown = s_.shown();
    const bool glow = s_.gains().wouldGlow(shown.gainStates(), shown.houseRules().jianJiu);
    const bool yakuNext = s_.events().nextIs<rules::YakuCompleted>();
    engine::Sequence seq = s_.engine().scheduler().sequence(this, "showCaptured");
    for (Card* card : flying) {
        seq.wait(MainScene::TIME_DELAY_GET_CARD).call([this, card] { gainOne(*card); });
    }
    seq.wait(MainScene::TIME_SEND_CARD + 0.1).call([this] {
        settleTable();
        SortGainCard();
        s_.gains().showGains(s_.shown().players(), s_.shown().gainStates(), s_.shown().houseRules().jianJiu);
    });
    const double plates = glow ? 0.7 : 0.0;
    if (!yakuNext) {
        seq.wait(plates).call([this] {
            haveCompletingCount = 0;
            s_.announcements().haveCompletingCount = 0;
            s_.engine().tweens().fade(s_.view().blackMask(), 0.0f, 0.2);
        });
    }
    return static_cast<double>(flying.size()) * MainScene::TIME_DELAY_GET_CARD + MainScene::TIME_SEND_CARD + 0.1 +
           plates;
}

double TurnFlow::showYaku(const rules::YakuCompleted& completed) {
    const int active = shownSeat();
    const std::vector<int> anims = completed.yaku;
    haveCompletingCount = static_cast<int>(anims.size());
    s_.announcements().haveCompletingCount = haveCompletingCount;
    s_.engine().tweens().fade(s_.view().blackMask(), 0.5f, 0.2);
    engine::Sequence seq = s_.engine().scheduler().sequence(this, "showYaku");
    seq.wait(0.2).call([this] {
        // The number display, at its place in the announcement layer.
        table::SpriteText& number = s_.announcements().spriteText();
        number.node().localPosition =
            Vec3{s_.layout().getScreenWidth() / 200.0f + 2.34f, s_.layout().centerY - 1.5f, 0};
    });
    for (int yaku : anims) {
        seq.call([this, yaku, active] {
            const int count = rules::announcementCount(yaku, s_.shown().player(active));
            if (count >= 0) s_.announcements().spriteText().setNumber(count);
            s_.announcements().PlayAnim(static_cast<int>(table::animForYaku(yaku)));
            haveCompletingCount = std::max(0, haveCompletingCount - 1);
        });
        seq.wait(2.5);
    }
    // Then the koi-koi question, or the round's end when the hand is empty.
    return 0.2 + 2.5 * static_cast<double>(anims.size());
}

void TurnFlow::onContinue() {
    if (!s_.match().answerKoiKoi(true)) {
        base::logWarning("turn flow: a koi-koi call with no question open; ignored");
        return;
    }
    presenter_.run();
}

void TurnFlow::onStop() {
    if (!s_.match().answerKoiKoi(false)) {
        base::logWarning("turn flow: a stop with no question open; ignored");
        return;
    }
    presenter_.run();
}

double TurnFlow::showAnswer(const rules::KoiKoiAnswered& answered) {
    // A stop: the round's end follows at once.
    if (!answered.koikoi) return 0;
    s_.announcements().playKoiKoi(answered.seat);
    if (haveCompletingCount == 0) s_.engine().tweens().fade(s_.view().blackMask(), 0.0f, 0.2);
    s_.showKoiKoiMarks();
    return 1.8;
}

void TurnFlow::finishRound() {
    if (gameFinish) gameFinish();
}

void TurnFlow::OnCardClick(Card& obj) {
    if (isDialogShow() || s_.pileViewOpen() || isDrag || !human_.canOut) return;
    s_.showGainCards(obj);
}

}  // namespace koikoi::play
