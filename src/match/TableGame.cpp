#include "match/TableGame.h"

#include "engine/ui/Button.h"

namespace koikoi::match {

namespace {

constexpr double kAutoplaySheetPause = 1.5;   // the autoplay reads the sheet, then goes on
constexpr double kAutoplayResultPause = 2.0;  // … and the result table before a rematch
constexpr double kAutoplayChoicePause = 1.2;  // … and waits for both dealer-choice cards

}  // namespace

TableGame::TableGame(engine::Engine& engine, Prefs& prefs, Random& random, TableServices services,
                     MatchHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {
    scene_ = std::make_unique<MainScene>(engine, prefs, random, std::move(services));
    score_ = std::make_unique<table::ScoreView>(engine, scene_->view());
    turns_ = std::make_unique<TurnFlow>(*scene_, random, prefs, hooks_);
    roundEnd_ = std::make_unique<RoundEnd>(*scene_, *turns_, *score_, prefs, hooks_);
    match_ = std::make_unique<MatchFlow>(*scene_, *turns_, *roundEnd_, *score_, prefs, hooks_);
    input_ = std::make_unique<HandInput>(*scene_, *turns_);

    scene_->setTurnFlow([this] { beginTurns(); });
    scene_->setRoundOver([this] {
        if (scene_->isQuit) return;  // a deal that ends after the player left the table
        logDeal();
        roundEnd_->gameFinish();
    });
    scene_->setPlayingCardClick([this](Card& card) { turns_->OnCardClick(card); });
    scene_->setScoreSheetReset([this] {
        score_->clearSheet();
        dealLogged_ = false;
    });
    turns_->gameFinish = [this] { roundEnd_->gameFinish(); };

    score_->btnAgain().addListener([this] { match_->onNext(); });
    score_->btnRematch().addListener([this] { match_->onRematch(); });
    score_->btnMain().addListener([this] { match_->onQuit(); });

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
            scene_->isDialogShow = turns_->isDialogShow();
            autoplayDealerChoice();
        },
        [this] {
            score_->layout(scene_->layout());
            score_->setButtonCaptions(scene_->text("Next"), scene_->text("BackToTitle"), scene_->text("Rematch"));
            input_->layout();
            roundEnd_->showEarn();
        });
}

TableGame::~TableGame() {
    engine_.removeFrameHandler(startHandler_);
    engine_.scheduler().cancelAll(this);
}

void TableGame::autoplayDealerChoice() {
    MainScene& s = *scene_;
    const bool waiting = s.gameState == GameState::selectQin && s.selCardOne && s.selCardOne->OnClick;
    if (!autoplay_ || !waiting) {
        choicePending_ = false;
        return;
    }
    if (choicePending_) return;
    choicePending_ = true;
    // The autoplay takes the left card once both have come out.
    engine_.scheduler().invoke(this, "autoplayDealerChoice", kAutoplayChoicePause, [this] {
        Card* card = scene_->selCardOne;
        if (scene_->gameState == GameState::selectQin && card && card->OnClick) card->OnClick(*card);
    });
}

void TableGame::setLog(std::ostream* out) {
    log_ = out ? std::make_unique<GameLog>(*out) : nullptr;
    turns_->log = log_.get();
    roundEnd_->log = log_.get();
    match_->log = log_.get();
}

void TableGame::setAutoplay(bool on) {
    autoplay_ = on;
    turns_->autoplay = on;
}

void TableGame::logDeal() {
    if (!log_ || dealLogged_) return;
    dealLogged_ = true;
    const MainScene& s = *scene_;
    std::vector<cards::CardCode> stock;
    for (int i = 0; i < s.onDeskCount; ++i) stock.push_back(s.cardList[static_cast<size_t>(i)]->value);
    const TablePiles desk = turns_->deskCodes();  // a deal fills only the sixteen slots
    log_->deal(engine_.clock().time(), s.gameCount, s.qin, stock, s.players[0].hand, s.players[1].hand,
               std::span<const cards::Pile>(desk).first(kTableSlots));
}

void TableGame::beginTurns() {
    if (scene_->isQuit) return;  // a deal that ends after the player left the table
    logDeal();
    turns_->inRound = true;
    turns_->playerActive();
}

}  // namespace koikoi::match
