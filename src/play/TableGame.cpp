#include "play/TableGame.h"

#include "engine/ui/Button.h"

namespace koikoi::play {

namespace {

constexpr double kAutoplaySheetPause = 1.5;   // the autoplay reads the sheet, then goes on
constexpr double kAutoplayResultPause = 2.0;  // … and the result table before a rematch
constexpr double kAutoplayChoicePause = 1.2;  // … and waits for both dealer-choice cards

}  // namespace

TableGame::TableGame(engine::Engine& engine, storage::Prefs& prefs, base::Random& random, TableServices services,
                     MatchHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {
    scene_ = std::make_unique<MainScene>(engine, prefs, random, std::move(services));
    score_ = std::make_unique<table::ScoreView>(engine, scene_->view());
    turns_ = std::make_unique<TurnFlow>(*scene_, prefs, hooks_);
    roundEnd_ = std::make_unique<RoundEnd>(*scene_, *turns_, *score_, prefs, hooks_);
    match_ = std::make_unique<MatchFlow>(*scene_, *turns_, *roundEnd_, *score_, prefs, hooks_);
    input_ = std::make_unique<HandInput>(*scene_, *turns_);

    scene_->setTurnFlow([this] { beginTurns(); });
    scene_->setRoundOver([this] {
        if (scene_->isQuit()) return;  // a deal that ends after the player left the table
        // The deal's line, then the round's end, through the turns' loop.
        turns_->carryOn();
    });
    scene_->setScoreSheetReset([this] { score_->clearSheet(); });
    turns_->gameFinish = [this] { roundEnd_->gameFinish(); };

    score_->btnAgain().addListener([this] { match_->onNext(); });
    score_->btnRematch().addListener([this] { match_->onRematch(); });
    score_->btnMain().addListener([this] { match_->onQuit(); });

    turns_->human().onHumanWait = [this] { decisionPoint(); };
    scene_->dealerPick().onWait = [this] { decisionPoint(); };
    roundEnd_->roundBooked = [this] { decisionPoint(); };
    // The sheet's button waits on the match handed out when the round was
    // booked: a save here would be the same, and a table resumed from it
    // writes the round's end line as its sheet shows the total.
    roundEnd_->sheetDone = [this] {
        roundsFinished += 1;
        if (!autoplay_) return;
        engine_.scheduler().invoke(this, "autoplayNext", kAutoplaySheetPause, [this] {
            if (score_->btnAgain().interactable) score_->btnAgain().click();
        });
    };
    match_->resultShown = [this] {
        matchesFinished += 1;
        if (onMatchOver) onMatchOver();
        if (!autoplay_ || !autoRematch) return;
        engine_.scheduler().invoke(this, "autoplayRematch", kAutoplayResultPause, [this] {
            if (score_->btnRematch().interactable) score_->btnRematch().click();
        });
    };

    // After the table's own start step: the parts laid out for the screen.
    startHandler_ = engine_.addFrameHandler(
        scene_->view().root(),
        [this] {
            // The dealer choice ignores taps while a dialog or panel is open.
            scene_->dealerPick().setDialogOpen(turns_->isDialogShow());
            autoplayDealerChoice();
        },
        [this] {
            score_->layout(scene_->layout());
            score_->setButtonCaptions(scene_->text("Next"), scene_->text("BackToTitle"), scene_->text("Rematch"));
            input_->layout();
            roundEnd_->showEarn();
        });
}

void TableGame::relayout() {
    if (!scene_->relayout()) return;
    score_->layout(scene_->layout());
    input_->layout();
}

TableGame::~TableGame() {
    engine_.removeFrameHandler(startHandler_);
    engine_.scheduler().cancelAll(this);
}

void TableGame::autoplayDealerChoice() {
    const bool waiting = scene_->dealerPick().waiting();
    if (!autoplay_ || !waiting) {
        choicePending_ = false;
        return;
    }
    if (choicePending_) return;
    choicePending_ = true;
    // The autoplay takes the left card once both have come out.
    engine_.scheduler().invoke(this, "autoplayDealerChoice", kAutoplayChoicePause, [this] {
        Card* card = scene_->dealerPick().card(0);
        if (scene_->dealerPick().waiting()) card->OnClick(*card);
    });
}

void TableGame::setLog(std::ostream* out) {
    log_ = out ? std::make_unique<rules::GameLog>(*out) : nullptr;
    scene_->setLog(log_.get());
}

void TableGame::setAutoplay(bool on) {
    autoplay_ = on;
    turns_->human().autoplay = on;
}

void TableGame::decisionPoint() {
    if (onDecisionPoint) onDecisionPoint(scene_->match());
}

void TableGame::beginTurns() {
    if (scene_->isQuit()) return;  // a deal that ends after the player left the table
    turns_->inRound = true;
    turns_->playerActive();
}

}  // namespace koikoi::play
