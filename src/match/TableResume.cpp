// A saved match resumed on the table: every sprite laid straight out to the
// model (no deal), then the flow carried on from the model's phase.
#include "base/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "match/TableGame.h"
#include "table/HandFan.h"

namespace koikoi::match {

// Reads everything from the scene's own match, so the saved match must be adopted before this
// runs.
void TableGame::layOutMatch() {
    MainScene& s = *scene_;
    const rules::Match& m = s.match();
    const table::TableLayout& l = s.layout();
    // A handler left from an earlier step, such as the dealer pick, would otherwise still answer
    // taps on a card that now lies elsewhere.
    for (Card* card : s.deck()) card->OnClick = nullptr;
    // The stock is the first stockCount() entries of the deck; the index gives both the stock
    // position and the sort order, so the two agree.
    for (int i = 0; i < s.stockCount(); ++i) {
        Card& card = *s.deck()[static_cast<size_t>(i)];
        card.placeAt(l.stockPosition(i));
        card.setSortOrder(i);
    }
    // The bound is inclusive: the overflow place is laid out like one more pile.
    for (int k = 0; k <= rules::kOverflow; ++k) {
        const Vec2 at = l.deskPlace(k);
        const auto& pile = s.pileCards(k);
        for (size_t i = 0; i < pile.size(); ++i)
            pile[i]->placeFaceUp(table::TableLayout::pileStackPosition(Vec3{at.x, at.y, 0}, static_cast<int>(i)), at.x > 0);
    }
    s.OrderDeskCard();
    // The hands lie in their fans: the player's face up, the computer's face down.
    for (int p = 0; p < 2; ++p) {
        const std::vector<Card*> hand = s.handCards(p);
        const table::HandFan fan{&l, p, static_cast<int>(hand.size())};
        for (size_t i = 0; i < hand.size(); ++i) {
            const int place = static_cast<int>(i);
            hand[i]->placeInHand(fan.getHandCardPosition(place), fan.getHandCardAngle(place), p == 0);
            hand[i]->setSortOrder(table::kOrderHand + place);
        }
        turns_->layCaptured(p);
    }
    s.gains().layOutGains(m.players(), m.gainStates(), m.houseRules().jianJiu);
    s.view().textSelfWin().setText(s.roundLabel(m.round()));
    s.view().textMonth().setText(s.matchLengthLabel(m.houseRules().rounds));
    s.setDealerLabels();
    s.showKoiKoiMarks();
    roundEnd_->showEarn();
}

// Refuses an ended match before anything is touched, so on false the table stands as it was.
bool TableGame::resume(const rules::Match& saved) {
    if (saved.phase() == rules::Phase::matchOver) {
        logWarning("table: a saved match that has ended is not resumed");
        return false;
    }
    // The old table is cleared and the scene reset before the match is adopted, and the layout
    // comes last because it reads the adopted match.
    match_->clearTable();
    scene_->reset();
    scene_->adoptMatch(saved);
    layOutMatch();
    const rules::Match& m = scene_->match();
    switch (m.phase()) {
        case rules::Phase::dealerPick:
            scene_->gameStart();
            break;
        case rules::Phase::play:
            scene_->playerActive();
            break;
        // This phase lies in the middle of a turn, so playerActive() is not called; the turn is
        // marked ready and in round here, before the choice is taken up again.
        case rules::Phase::choosePile:
            scene_->markTurnReady();
            turns_->inRound = true;
            turns_->resumeChoice();
            break;
        case rules::Phase::koikoi:
            scene_->markTurnReady();
            turns_->inRound = true;
            engine_.tweens().fade(scene_->view().blackMask(), 0.5f, 0.2);
            turns_->waitForKoiKoi(m.activeSeat());
            break;
        case rules::Phase::roundOver:
            roundEnd_->resumeSheet(m);
            break;
        // Already refused at the top, so no step follows.
        case rules::Phase::matchOver:
            break;
    }
    return true;
}

}  // namespace koikoi::match
