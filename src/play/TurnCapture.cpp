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

namespace {

constexpr float kHumanAnswerDelay = 1.0f;  // the autoplay's pause before it answers a dialog

}  // namespace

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

void TurnFlow::PlayerGainCard() {
    // The captured cards go to the seat's piles and the progress checks ran.
    if (const std::optional<QueuedEvent> captured = s_.events().take<rules::Captured>()) s_.present(*captured);
    for (size_t i = 0; i < gainCard.size(); ++i) {
        gainCard[i]->setSortOrder(table::kOrderFlyingCapture + static_cast<int>(i));
    }
    engine::Sequence seq = s_.engine().scheduler().sequence(this, "PlayerGainCard");
    for (Card* card : gainCard) {
        seq.wait(MainScene::TIME_DELAY_GET_CARD).call([this, card] { gainOne(*card); });
    }
    seq.wait(MainScene::TIME_SEND_CARD + 0.1).call([this] {
        settleTable();
        SortGainCard();
        const bool changed =
            s_.gains().showGains(s_.shown().players(), s_.shown().gainStates(), s_.shown().houseRules().jianJiu);
        s_.engine().scheduler().invoke(this, "announce", changed ? 0.7 : 0.0, [this] { announce(); });
    });
}

void TurnFlow::announce() {
    const int active = shownSeat();
    const std::optional<QueuedEvent> completed = s_.events().take<rules::YakuCompleted>();
    const std::vector<int> anims = completed ? completed->as<rules::YakuCompleted>().yaku : std::vector<int>{};
    haveCompletingCount = static_cast<int>(anims.size());
    s_.announcements().haveCompletingCount = haveCompletingCount;
    auto& tweens = s_.engine().tweens();
    engine::Node& mask = s_.view().blackMask();
    if (anims.empty()) {
        tweens.fade(mask, 0.0f, 0.2);
        playerActive();
        return;
    }
    s_.present(*completed);
    tweens.fade(mask, 0.5f, 0.2);
    engine::Sequence seq = s_.engine().scheduler().sequence(this, "announce");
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
    seq.call([this] { askKoiKoi(); });
}

void TurnFlow::askKoiKoi() {
    if (s_.events().nextIs<rules::RoundEnded>()) {
        // With an empty hand there is nothing to play on for: the round stops.
        finishRound();
        return;
    }
    const std::optional<QueuedEvent> asked = s_.events().take<rules::KoiKoiAsked>();
    if (!asked) {
        base::logWarning("turn flow: a koi-koi question the match did not ask");
        return;
    }
    s_.present(*asked);
    waitForKoiKoi(asked->as<rules::KoiKoiAsked>().seat);
}

void TurnFlow::waitForKoiKoi(int seat) {
    if (seat == 1) {
        computerDecides([this](const rules::MasterChoice& choice) {
            if (choice.koikoi) {
                onContinue();
            } else {
                onStop();
            }
        });
        return;
    }
    if (hooks_.showGoStop) hooks_.showGoStop();
    if (onHumanWait) onHumanWait();
    if (autoplay) {
        computerDecides([this](const rules::MasterChoice& choice) {
            const bool go = choice.koikoi;
            s_.engine().scheduler().invoke(this, "autoplayGoStop", kHumanAnswerDelay, [this, go] {
                if (hooks_.closeGoStop) hooks_.closeGoStop();
                if (go) {
                    onContinue();
                } else {
                    onStop();
                }
            });
        });
    }
}

void TurnFlow::onContinue() {
    if (!s_.match().answerKoiKoi(true)) {
        base::logWarning("turn flow: a koi-koi call with no question open; ignored");
        return;
    }
    if (const std::optional<QueuedEvent> answered = s_.events().take<rules::KoiKoiAnswered>())
        s_.present(*answered);
    const int seat = shownSeat();
    s_.announcements().playKoiKoi(seat);
    if (haveCompletingCount == 0) s_.engine().tweens().fade(s_.view().blackMask(), 0.0f, 0.2);
    s_.showKoiKoiMarks();
    s_.engine().scheduler().invoke(this, "playerActive", 1.8, [this] { playerActive(); });
}

void TurnFlow::onStop() {
    if (!s_.match().answerKoiKoi(false)) {
        base::logWarning("turn flow: a stop with no question open; ignored");
        return;
    }
    if (const std::optional<QueuedEvent> answered = s_.events().take<rules::KoiKoiAnswered>())
        s_.present(*answered);
    finishRound();
}

void TurnFlow::finishRound() {
    if (gameFinish) gameFinish();
}

void TurnFlow::OnCardClick(Card& obj) {
    if (isDialogShow() || s_.pileViewOpen() || isDrag || !canOut) return;
    s_.showGainCards(obj);
}

}  // namespace koikoi::play
