// A saved match resumed on the table: every sprite laid straight out to the
// model (no deal), then the flow carried on from the model's phase.
#include "base/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/TableGame.h"
#include "table/TableCards.h"

namespace koikoi::play {

// Rebuilds the table from the scene's match alone, with no events played.
// TurnFlow::listenToCaptured reads the shown match, so the scene must have adopted the match
// before this runs.
void TableGame::layOutMatch() {
    MainScene& s = *scene_;
    const rules::Match& m = s.match();
    // The whole deck loses its tap handlers first; listenToCaptured then sets them again on the
    // captured cards alone, so this order matters.
    for (Card* card : s.deck()) card->OnClick = nullptr;
    table::layOut(m, s.layout(), [&s](rules::CardCode code) -> Card& { return s.cardOf(code); });
    for (int p = 0; p < 2; ++p) turns_->listenToCaptured(p);
    s.gains().layOutGains(m.players(), m.gainStates(), m.houseRules().jianJiu);
    s.view().textSelfWin().setText(s.roundLabel(m.round()));
    s.view().textMonth().setText(s.matchLengthLabel(m.houseRules().rounds));
    s.setDealerLabels();
    s.showKoiKoiMarks();
    roundEnd_->showEarn();
}

// Returns false with the table untouched when the saved match is over; otherwise it replaces
// whatever the table held.
bool TableGame::resume(const rules::Match& saved) {
    if (saved.phase() == rules::Phase::matchOver) {
        base::logWarning("table: a saved match that has ended is not resumed");
        return false;
    }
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
        // This phase and koikoi fall inside a turn already begun, so inRound is set here before
        // the pending decision is taken up.
        case rules::Phase::choosePile:
            scene_->markTurnReady();
            turns_->inRound = true;
            turns_->resumeChoice();
            break;
        case rules::Phase::koikoi:
            scene_->markTurnReady();
            turns_->inRound = true;
            // showYaku darkens the mask to the same 0.5 during play; that step is not replayed
            // here.
            engine_.tweens().fade(scene_->view().blackMask(), 0.5f, 0.2);
            turns_->carryOn();  // the seat asked is the one to answer
            break;
        case rules::Phase::roundOver:
            roundEnd_->resumeSheet(m);
            break;
        // The check at the top has already turned this phase away.
        case rules::Phase::matchOver:
            break;
    }
    return true;
}

}  // namespace koikoi::play
