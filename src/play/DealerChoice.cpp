// The dealer choice at the start of a match: two face-down cards of
// different months slide out of the stock, the player taps one, both turn
// over and the holder of the earlier month deals.
#include <string>

#include "base/Log.h"
#include "base/TextTemplate.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/MainScene.h"
#include "rules/CardCode.h"

namespace koikoi::play {

void MainScene::BeginSelectQin() {
    // The two cards the model drew (a resumed match shows the model's own).
    const std::optional<QueuedEvent> shownCards = events_.take<rules::DealerCardsShown>();
    if (!shownCards && match_.phase() != rules::Phase::dealerPick) {
        base::logWarning("table: the dealer pick has no two cards to show");
        return;
    }
    const rules::Match& at = shownCards ? shownCards->after : match_;
    const rules::DealerCards places = shownCards ? shownCards->as<rules::DealerCardsShown>().cards : match_.dealerCards();
    // The two cards are places in the deck as it lies in the stock.
    selCardOne_ = &cardOf(at.deckOrder()[static_cast<size_t>(places.first)]);
    selCardTwo_ = &cardOf(at.deckOrder()[static_cast<size_t>(places.second)]);
    dealerPickOpen_ = true;
    dealerCardsOut_ = true;
    for (Card* card : {selCardOne_, selCardTwo_}) {
        card->setSortOrder(table::kOrderDealerChoice);
        card->hoopTrigger().enabled = true;
        card->OnClick = [this](Card& tapped) { OnCardClick(tapped); };
    }
    selCardOne_->Enter(-1);
    selCardTwo_->Enter(1);
    engine_.tweens().fade(view_->blackMask(), 0.4f, 0.66f);
    ShowImageSelect(text("SelectCard"), 0.8f);
    if (dealerPickWait_) dealerPickWait_();
}

void MainScene::OnCardClick(Card& obj) {
    if (!dealerPickOpen_) {
        if (playingCardClick_) playingCardClick_(obj);
        return;
    }
    if (isDialogShow_ || !selCardOne_ || !selCardTwo_) return;
    int which = 0;
    if (obj.value == selCardOne_->value) {
        which = 0;
    } else if (obj.value == selCardTwo_->value) {
        which = 1;
    } else {
        return;
    }
    // The model deals the first round at once; the table shows it after the reveal.
    if (!match_.pickDealerCard(which)) return;
    dealerPickOpen_ = false;
    selWhich_ = which;
    if (which == 0) {
        selCardOne_->TurnLeft();
    } else {
        selCardTwo_->TurnRight();
    }
    for (Card* card : {selCardOne_, selCardTwo_}) {
        card->OnClick = nullptr;
        card->hoopTrigger().enabled = false;
    }
    engine_.scheduler().invoke(this, "AfterCardSelect", 2 * TIME_TURN + 0.05,
                               [this] { AfterCardSelect(); });
}

void MainScene::keepDealerCardsOut() {
    if (!dealerCardsOut_ || !selCardOne_ || !selCardTwo_) return;
    // The model still holds both in the stock, so the new layout put them
    // back on it; they stand out beside it again, over the stock, where
    // Card::Enter left them (a slide under way goes on to the same place).
    for (Card* card : {selCardOne_, selCardTwo_}) {
        engine::Vec3 at = card->node().localPosition;
        at.x = card == selCardOne_ ? -table::kDealerCardOutX : table::kDealerCardOutX;
        card->placeAt(at);
        card->setSortOrder(table::kOrderDealerChoice);
    }
}

void MainScene::fadeDealerLabels(int which, float alpha) {
    auto& t = engine_.tweens();
    engine::Label& name = which == 0 ? view_->textName1() : view_->textName2();
    engine::Label& month = which == 0 ? view_->textQin1() : view_->textQin2();
    t.fade(name.node(), &name.color, alpha, 0.2f);
    t.fade(month.node(), &month.color, alpha, 0.2f);
}

void MainScene::AfterCardSelect() {
    view_->textQin1().setText(text(std::to_string(rules::getMonth(selCardOne_->value)) + "Month"));
    view_->textQin2().setText(text(std::to_string(rules::getMonth(selCardTwo_->value)) + "Month"));
    const std::string you = text("You");
    const std::string opponent = text("Opponent");
    view_->textName1().setText(selWhich_ == 0 ? you : opponent);
    view_->textName2().setText(selWhich_ == 1 ? you : opponent);
    fadeDealerLabels(selWhich_, 1.0f);
    engine_.scheduler().invoke(this, "AfterCardShowMonth", 2 * TIME_TURN + 0.3,
                               [this] { AfterCardShowMonth(); });
}

void MainScene::AfterCardShowMonth() {
    if (selWhich_ == 0) {
        selCardTwo_->TurnRight();
    } else {
        selCardOne_->TurnLeft();
    }
    AfterCardTurn();
}

void MainScene::AfterCardTurn() {
    engine::Sequence seq = engine_.scheduler().sequence(this, "AfterCardTurn");
    seq.wait(2 * TIME_TURN + 0.05);
    seq.call([this] { fadeDealerLabels(1 - selWhich_, 1.0f); }).wait(0.3);
    seq.call([this] {
        const int monthOne = rules::getMonth(selCardOne_->value);
        const int monthTwo = rules::getMonth(selCardTwo_->value);
        (monthOne < monthTwo ? selCardOne_ : selCardTwo_)->SetOutValue(2);
        if (const std::optional<QueuedEvent> chosen = events_.take<rules::DealerChosen>()) present(*chosen);
        const int qin = match_.dealer();
        HideSelect();
        ShowImageSelect(text(qin == 0 ? "YouAreParent" : "OpponentIsParent"), 0.4f);
        setDealerLabels();
    });
    seq.wait(3.0).call([this] { PutToCards(); });
}

void MainScene::PutToCards() {
    HideSelect();
    dealerCardsOut_ = false;
    for (Card* card : {selCardOne_, selCardTwo_}) {
        card->setSortOrder(0);
        card->SetOutValue(0);
    }
    fadeDealerLabels(0, 0.0f);
    fadeDealerLabels(1, 0.0f);
    selCardOne_->Exit(-1);
    selCardTwo_->Exit(1);
    engine_.tweens().fade(view_->blackMask(), 0.0f, 0.66f);
    engine_.scheduler().invoke(this, "RandCard", 1.0, [this] { RandCard(); });
}

void MainScene::setDealerLabels() {
    const std::string level = levelName();
    // The player's side is named as the computer's is, by "You".
    const std::string you = text("You");
    if (match_.dealer() == 1) {
        view_->setName(1, level + " " + text("Parent"));
        view_->setName(0, you);
    } else {
        view_->setName(0, you + " " + text("Parent"));
        view_->setName(1, level);
    }
}

void MainScene::showKoiKoiMarks() {
    for (int p = 0; p < 2; ++p) {
        const int calls = match_.player(p).koikoiCount;
        view_->setKoiKoiMark(p,
            calls > 0 ? base::fillTemplate(text("KoiKoiMark"), {std::to_string(calls)}) : "");
    }
}

}  // namespace koikoi::play
