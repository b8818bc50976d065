// The dealer choice at the start of a match: two face-down cards of
// different months slide out of the stock, the player taps one, both turn
// over and the holder of the earlier month deals.
#include <string>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/DealerPick.h"
#include "play/MainScene.h"
#include "rules/CardCode.h"

namespace koikoi::play {

DealerPick::DealerPick(MainScene& scene) : s_(scene) {}

void DealerPick::begin() {
    // The two cards the model drew (a resumed match shows the model's own).
    const std::optional<QueuedEvent> shownCards = s_.events().take<rules::DealerCardsShown>();
    if (!shownCards && s_.match().phase() != rules::Phase::dealerPick) {
        base::logWarning("table: the dealer pick has no two cards to show");
        return;
    }
    const rules::Match& at = shownCards ? shownCards->after : s_.match();
    const rules::DealerCards places = shownCards ? shownCards->as<rules::DealerCardsShown>().cards : s_.match().dealerCards();
    // The two cards are places in the deck as it lies in the stock.
    one_ = &s_.cardOf(at.deckOrder()[static_cast<size_t>(places.first)]);
    two_ = &s_.cardOf(at.deckOrder()[static_cast<size_t>(places.second)]);
    open_ = true;
    out_ = true;
    for (Card* card : {one_, two_}) {
        card->setSortOrder(table::kOrderDealerChoice);
        card->hoopTrigger().enabled = true;
        card->OnClick = [this](Card& tapped) { onCardClick(tapped); };
    }
    one_->Enter(-1);
    two_->Enter(1);
    s_.engine().tweens().fade(s_.view().blackMask(), 0.4f, 0.66f);
    s_.ShowImageSelect(s_.text("SelectCard"), 0.8f);
    if (onWait) onWait();
}

void DealerPick::onCardClick(Card& obj) {
    if (!open_ || dialogOpen_ || !one_ || !two_) return;
    int which = 0;
    if (obj.value == one_->value) {
        which = 0;
    } else if (obj.value == two_->value) {
        which = 1;
    } else {
        return;
    }
    // The model deals the first round at once; the table shows it after the reveal.
    if (!s_.match().pickDealerCard(which)) return;
    open_ = false;
    which_ = which;
    if (which == 0) {
        one_->TurnLeft();
    } else {
        two_->TurnRight();
    }
    for (Card* card : {one_, two_}) {
        card->OnClick = nullptr;
        card->hoopTrigger().enabled = false;
    }
    s_.engine().scheduler().invoke(&s_, "AfterCardSelect", 2 * MainScene::TIME_TURN + 0.05,
                               [this] { afterSelect(); });
}

void DealerPick::keepCardsOut() {
    if (!out_ || !one_ || !two_) return;
    // The model still holds both in the stock, so the new layout put them
    // back on it; they stand out beside it again, over the stock, where
    // Card::Enter left them (a slide under way goes on to the same place).
    for (Card* card : {one_, two_}) {
        engine::Vec3 at = card->node().localPosition;
        at.x = card == one_ ? -table::kDealerCardOutX : table::kDealerCardOutX;
        card->placeAt(at);
        card->setSortOrder(table::kOrderDealerChoice);
    }
}

void DealerPick::fadeLabels(int which, float alpha) {
    auto& t = s_.engine().tweens();
    engine::Label& name = which == 0 ? s_.view().textName1() : s_.view().textName2();
    engine::Label& month = which == 0 ? s_.view().textQin1() : s_.view().textQin2();
    t.fade(name.node(), &name.color, alpha, 0.2f);
    t.fade(month.node(), &month.color, alpha, 0.2f);
}

void DealerPick::afterSelect() {
    s_.view().textQin1().setText(s_.text(std::to_string(rules::getMonth(one_->value)) + "Month"));
    s_.view().textQin2().setText(s_.text(std::to_string(rules::getMonth(two_->value)) + "Month"));
    const std::string you = s_.text("You");
    const std::string opponent = s_.text("Opponent");
    s_.view().textName1().setText(which_ == 0 ? you : opponent);
    s_.view().textName2().setText(which_ == 1 ? you : opponent);
    fadeLabels(which_, 1.0f);
    s_.engine().scheduler().invoke(&s_, "AfterCardShowMonth", 2 * MainScene::TIME_TURN + 0.3,
                               [this] { afterShowMonth(); });
}

void DealerPick::afterShowMonth() {
    if (which_ == 0) {
        two_->TurnRight();
    } else {
        one_->TurnLeft();
    }
    afterTurn();
}

void DealerPick::afterTurn() {
    engine::Sequence seq = s_.engine().scheduler().sequence(&s_, "AfterCardTurn");
    seq.wait(2 * MainScene::TIME_TURN + 0.05);
    seq.call([this] { fadeLabels(1 - which_, 1.0f); }).wait(0.3);
    seq.call([this] {
        const int monthOne = rules::getMonth(one_->value);
        const int monthTwo = rules::getMonth(two_->value);
        (monthOne < monthTwo ? one_ : two_)->SetOutValue(2);
        if (const std::optional<QueuedEvent> chosen = s_.events().take<rules::DealerChosen>()) s_.present(*chosen);
        const int qin = s_.match().dealer();
        s_.HideSelect();
        s_.ShowImageSelect(s_.text(qin == 0 ? "YouAreParent" : "OpponentIsParent"), 0.4f);
        s_.setDealerLabels();
    });
    seq.wait(3.0).call([this] { putBack(); });
}

void DealerPick::putBack() {
    s_.HideSelect();
    out_ = false;
    for (Card* card : {one_, two_}) {
        card->setSortOrder(0);
        card->SetOutValue(0);
    }
    fadeLabels(0, 0.0f);
    fadeLabels(1, 0.0f);
    one_->Exit(-1);
    two_->Exit(1);
    s_.engine().tweens().fade(s_.view().blackMask(), 0.0f, 0.66f);
    s_.engine().scheduler().invoke(&s_, "RandCard", 1.0, [this] { s_.RandCard(); });
}

}  // namespace koikoi::play
