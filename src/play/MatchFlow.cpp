/*
 * Carries the table from one round to the next and from one match to another. onLoaded wipes the
 * table and starts the game after a short delay; onNext asks the model to advance, then goes
 * either to onAgain for another round or through hideScore to showResult, from which onRematch
 * starts over. The score view's nodes are reused by the round sheet and the result table, so each
 * step must fade or reset what the step before it showed. sheetShown, matchBooked and the last
 * result are shared with RoundEnd.
 */
#include "play/MatchFlow.h"

#include <string>

#include "base/Log.h"
#include "base/TextTemplate.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rules/MatchResult.h"
#include "play/RoundEnd.h"
#include "play/TurnFlow.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/SheetFit.h"

namespace koikoi::play {

namespace {

constexpr engine::Color kClearWhite{1, 1, 1, 0};
constexpr engine::Color kWhite{1, 1, 1, 1};

void fadeLabel(engine::Engine& engine, engine::Label& label, float alpha, double duration) {
    engine.tweens().fade(label.node(), &label.color, alpha, duration);
}

void fadeImage(engine::Engine& engine, engine::Node& node, float alpha, double duration) {
    engine.tweens().fade(node, &node.image()->color, alpha, duration);
}

}  // namespace

MatchFlow::MatchFlow(MainScene& scene, TurnFlow& turns, RoundEnd& roundEnd, table::ScoreView& score,
                     storage::Prefs& prefs, MatchHooks& hooks)
    : s_(scene), turns_(turns), roundEnd_(roundEnd), v_(score), prefs_(prefs), hooks_(hooks) {}

// The delayed callbacks capture this, so those still pending are cancelled before the object goes
// away.
MatchFlow::~MatchFlow() {
    s_.engine().scheduler().cancelAll(this);
}

// leavingLosesMatch reads the shown round and matchBooked, so both are reset together. A
// matchBooked left true would make it answer false during the whole next match.
void MatchFlow::resetMatchValues() {
    s_.clearShownRound();
    roundEnd_.matchBooked = false;
    s_.view().setName(0, s_.text("You"));
    roundEnd_.showEarn({0, 0});
    s_.gains().hideAll();
}

// The level is read after the repair, so the label shows the repaired value. The flush runs only
// when the repair returns true.
void MatchFlow::readStrength(bool repairEmpty) {
    if (repairEmpty && storage::repairComputerLevel(prefs_)) prefs_.flush();
    // The strength holds for the whole match: a change in the settings
    // takes effect at the next match.
    s_.view().setName(1, s_.levelName(storage::readComputerLevel(prefs_)));
}

// Goes by the cause of the last result, so it has to run before another round's result replaces
// it. At most one of the two banners fades, and a banner that does not exist is skipped.
void MatchFlow::fadeDealtHandBanners() {
    auto& tweens = s_.engine().tweens();
    const rules::RoundEndCause cause = roundEnd_.result().cause;
    if (cause == rules::RoundEndCause::handFour && s_.handFourBanner()) tweens.fade(*s_.handFourBanner(), 0.0f, 0.3);
    if (cause == rules::RoundEndCause::bang && s_.bangBanner()) tweens.fade(*s_.bangBanner(), 0.0f, 0.3);
}

void MatchFlow::onLoaded() {
    clearTable();
    s_.view().textSelfWin().setText(s_.roundLabel(1));
    s_.newMatch();
    s_.reset();
    // Scheduled after clearTable, whose cancelAll(this) would otherwise drop this very call.
    s_.engine().scheduler().invoke(this, "loadFinish", 0.2, [this] { loadFinish(); });
}

void MatchFlow::clearTable() {
    // Whatever the last visit left pending (a deal, a turn, a sheet) is dropped.
    turns_.stop();
    // Pending work is cancelled by owner: the round end's banner and sheet steps, the scene's, and
    // this object's own, such as a result table still waiting to open.
    s_.engine().scheduler().cancelAll(&roundEnd_);
    s_.engine().scheduler().cancelAll(&s_);
    s_.engine().scheduler().cancelAll(this);
    s_.setQuit(false);
    // No touch mode of the last visit carries over: no enlarged pile open.
    s_.dropPileView();
    s_.announcements().showCaption("", 0, 0);
    resetMatchValues();
    // onQuit switches the menu button off and sets the quit flag; a new visit undoes both here.
    if (hooks_.setMenuButtonEnabled) hooks_.setMenuButtonEnabled(true);
    s_.view().imgTextSelect().localScale.y = 0;
    s_.view().textQinSelect().node().localScale.y = 0;
    readStrength(true);
    s_.view().textMonth().setText(s_.matchLengthLabel());
    fadeDealtHandBanners();

    s_.view().scrollScore().setActive(false);
    for (engine::Label* l :
         {&v_.textTotalSelf(), &v_.textTotalOppo(), &s_.view().textName1(), &s_.view().textName2(),
          &s_.view().textQin1(), &s_.view().textQin2(), &s_.view().textTotal()}) {
        l->color.a = 0;
    }
    for (engine::Node* n : {&v_.animWin(), &v_.win1(), &v_.win2(), &v_.lose1(), &v_.lose2(),
                            &s_.view().blackMask()}) {
        n->sprite()->color.a = 0;
    }
    // Ends 0 to 2 are the upper edge of the scroll and 3 to 5 the lower. a % 3 == 1 picks the
    // middle pieces, 1 and 4, which open and close by their x scale while the outer ones move.
    for (int a = 0; a < 6; ++a) {
        engine::Node& end = v_.arrow(a);
        end.image()->color.a = 0;
        if (a % 3 == 1) end.localScale = Vec3{0, 0, 1};
    }
    s_.view().imageLight().localPosition = Vec3{0, s_.layout().centerY * 100.0f, 0};
    const float scale = v_.s();
    for (engine::Node* b : {&v_.btnAgainNode(), &v_.btnRematchNode(), &v_.btnMainNode()}) {
        b->image()->color.a = 0;
        table::ScoreView::setButton(*b, false);
        b->localScale = Vec3{scale, scale, 1};
    }
}

void MatchFlow::loadFinish() {
    s_.gameStart();
}

void MatchFlow::onNext() {
    // A one-shot latch: RoundEnd sets it when the sheet's button is ready, and clearing it here
    // makes a second press on the same sheet do nothing.
    if (!roundEnd_.sheetShown) return;
    roundEnd_.sheetShown = false;
    rules::Match& match = s_.match();
    base::logDebug("round = ", match.houseRules().rounds, " and gameCount = ", match.round());
    // The model deals the next round, or ends the match after its last.
    if (!match.nextRound()) return;
    if (match.phase() == rules::Phase::matchOver) {
        hideScore();
    } else {
        onAgain();
    }
}

// The fades and the next deal start together; nothing here waits for the 0.5 seconds to pass. Both
// the winning and the losing banners are faded, so it does not matter who won the round.
void MatchFlow::onAgain() {
    auto& engine = s_.engine();
    s_.announcements().showCaption("", 0, 0);
    auto& tweens = engine.tweens();
    s_.setDealerLabels();
    fadeDealtHandBanners();
    s_.view().scrollScore().setActive(false);
    fadeLabel(engine, s_.view().textTotal(), 0.0f, 0.5);
    fadeImage(engine, v_.btnAgainNode(), 0.0f, 0.5);
    table::ScoreView::setButton(v_.btnAgainNode(), false);
    for (engine::Node* n : {&v_.animWin(), &v_.win1(), &v_.win2(), &v_.lose1(), &v_.lose2()}) {
        tweens.fade(*n, 0.0f, 0.5);
    }
    roundEnd_.closeScroll(0.5f);
    tweens.fade(s_.view().blackMask(), 0.0f, 0.5);
    s_.gains().hideAll();
    s_.recycleCardAndStart();
}

// Unlike onAgain, this leaves the dark mask up and the scroll's side ends apart, because
// showResult opens the same scroll again.
void MatchFlow::hideScore() {
    auto& engine = s_.engine();
    s_.announcements().showCaption("", 0, 0);
    auto& tweens = engine.tweens();
    s_.view().scrollScore().setActive(false);
    fadeLabel(engine, s_.view().textTotal(), 0.0f, 0.4);
    fadeImage(engine, v_.btnAgainNode(), 0.0f, 0.4);
    table::ScoreView::setButton(v_.btnAgainNode(), false);
    tweens.fade(v_.animWin(), 0.0f, 0.4);
    // The banners on screen belong to the last round, so its winner picks the pair to fade, not
    // the match's.
    const bool lost = roundEnd_.result().winner == 1;
    tweens.fade(lost ? v_.lose1() : v_.win1(), 0.0f, 0.4);
    tweens.fade(lost ? v_.lose2() : v_.win2(), 0.0f, 0.4);
    for (int a = 0; a < 6; ++a) {
        engine::Node& end = v_.arrow(a);
        // All six ends gather at one height and keep their x, which folds the scroll flat: with a
        // scale of 0.5 they meet at y = -70.
        tweens.moveLocal(end, Vec3{end.localPosition.x, -140.0f * v_.s(), 0}, 0.4);
    }
    // The round's lines must go before showResult adds its rows to the same sheet.
    v_.clearSheet();
    showResult();
}

// Runs in two timed steps. The first 0.4 seconds let hideScore's fold finish, the next 0.4 let the
// scroll open to its full height, and only then is the table filled in.
void MatchFlow::showResult() {
    auto& engine = s_.engine();
    const float s = v_.s();
    const float w = v_.width();
    const float h = 2 * v_.scrollHalfHeight();
    engine.scheduler()
        .sequence(this, "showResult")
        .wait(0.4)
        .call([this, h] {
            auto& tweens = s_.engine().tweens();
            for (int a = 0; a < 6; ++a) {
                engine::Node& end = v_.arrow(a);
                tweens.moveLocal(end, Vec3{end.localPosition.x, a < 3 ? h / 2 : -h / 2, 0}, 0.4);
            }
        })
        .wait(0.4)
        .call([this, s, w] {
            auto& tweens = s_.engine().tweens();
            const rules::Match& match = s_.match();
            const int rounds = match.round();
            s_.view().scrollScore().setActive(true);
            // The row step is worked out in unscaled units, so the list height is divided by s
            // going in and the result multiplied by s coming out.
            const float step = table::resultRowStep(rounds, v_.listHeight() / s) * s;
            const float headY = table::kResultHeadY * s;
            // The panel grows only by what does not fit. With a heading at 100, a step of 60, 12
            // rounds and a half row of 30, the content is 850 high: a list of 700 grows by 150, a
            // list of 900 by 0.
            v_.scorePanel().rect()->sizeDelta = Vec2{
                0, std::max(0.0f, headY + step * static_cast<float>(rounds) +
                                      table::kResultRowStep * s / 2 - v_.listHeight())};
            const float youX = 0.06f * w + 400 * s;
            const float oppX = 0.06f * w + 800 * s;
            const auto centred = engine::TextAlign::MiddleCenter;
            v_.addSheetText(s_.text("You"), youX, -headY, centred);
            v_.addSheetText(s_.text("Opponent"), oppX, -headY, centred);
            const std::vector<rules::ResultRow> rows =
                rules::resultRows(match.scoreHistory(), rounds, s_.text("RoundNumber"), s_.text("Pts"));
            for (size_t i = 0; i < rows.size(); ++i) {
                // y runs downwards as negative values, and the first row stands one step below the
                // heading.
                const float y = -headY - step * static_cast<float>(i + 1);
                v_.addSheetText(rows[i].round, 0.06f * w, y, engine::TextAlign::MiddleLeft);
                v_.addSheetText(rows[i].you, youX, y, centred);
                v_.addSheetText(rows[i].opponent, oppX, y, centred);
            }
            const std::optional<QueuedEvent> ended = s_.events().take<rules::MatchEnded>();
            // The ended event carries the totals; when none is queued they are added up from the
            // score history instead, and nothing is presented further down.
            const rules::MatchTotals totals = ended ? ended->as<rules::MatchEnded>().totals : rules::matchTotals(match.scoreHistory(), rounds);
            matchWon_ = totals.won;
            const float bannerY = v_.bannerWorldY();
            if (totals.won) {
                tweens.fade(v_.animWin(), 1.0f, 1.0);
                v_.animWin().localPosition = Vec3{0, bannerY, -0.9f};
            }
            s_.playSound(totals.won ? "win" : "lose");
            for (engine::Node* banner :
                 {totals.won ? &v_.win1() : &v_.lose1(), totals.won ? &v_.win2() : &v_.lose2()}) {
                // The pair was faded out by hideScore or belongs to the other outcome, so colour,
                // place and size are all set anew before the fade in.
                banner->sprite()->color = kClearWhite;
                banner->localPosition = Vec3{0, bannerY, -1};
                banner->localScale = Vec3{0.5f, 0.5f, 1};
                tweens.fade(*banner, 1.0f, 0.3);
            }
            const std::string pts = s_.text("Pts");
            // "You win 11–6", in the player's language.
            const char* wordsKey = totals.self == totals.opponent ? "MatchDrawn"
                                   : totals.won                   ? "MatchWon"
                                                                  : "MatchLost";
            s_.announcements().showCaption(
                base::fillTemplate(s_.text(wordsKey),
                             {std::to_string(totals.self), std::to_string(totals.opponent)}),
                v_.wordsWorldY(), 0);
            v_.textTotalSelf().setText(std::to_string(totals.self) + pts);
            v_.textTotalOppo().setText(std::to_string(totals.opponent) + pts);
            // The totals are placed from the same x values as the columns, converted by
            // sheetCanvasX, so each stands under its own column.
            v_.textTotalSelf().node().localPosition.x = v_.sheetCanvasX(youX);
            v_.textTotalOppo().node().localPosition.x = v_.sheetCanvasX(oppX);
            v_.textTotalSelf().color = kWhite;
            v_.textTotalOppo().color = kWhite;
            // The totals line names itself, from the left end of the round names.
            engine::Label& caption = s_.view().textTotal();
            caption.setText(s_.text("Total"));
            caption.color = kWhite;
            // RoundEnd uses this label too and centres its pivot, so the left pivot has to be set
            // each time.
            caption.node().rect()->pivot = Vec2{0, 0.5f};
            caption.node().localPosition = Vec3{v_.sheetCanvasX(0.06f * w), v_.totalLineY(), 0};
            caption.node().setActive(true);
            const std::pair<engine::Node*, float> buttons[2] = {{&v_.btnMainNode(), -290 * s},
                                                                {&v_.btnRematchNode(), 290 * s}};
            for (const auto& [button, x] : buttons) {
                button->localPosition = Vec3{x, v_.centreY() - 725 * s, 0};
                button->image()->color = kWhite;
                button->group()->alpha = 1;
                table::ScoreView::setButton(*button, true);
            }
            if (ended) s_.present(*ended);
            // Comes last, when both buttons are already switched on, so the callback may press
            // one.
            if (resultShown) resultShown();
        });
}

void MatchFlow::hideResultParts() {
    auto& engine = s_.engine();
    auto& tweens = engine.tweens();
    fadeDealtHandBanners();
    s_.view().scrollScore().setActive(false);
    fadeLabel(engine, v_.textTotalSelf(), 0.0f, 0.5);
    fadeLabel(engine, v_.textTotalOppo(), 0.0f, 0.5);
    fadeLabel(engine, s_.view().textTotal(), 0.0f, 0.5);
    fadeImage(engine, v_.btnRematchNode(), 0.0f, 0.5);
    fadeImage(engine, v_.btnMainNode(), 0.0f, 0.5);
    tweens.fade(v_.animWin(), 0.0f, 0.5);
    // Only the pair that showResult brought up is faded, so matchWon_ must still describe the
    // finished match when this runs.
    tweens.fade(matchWon_ ? v_.win1() : v_.lose1(), 0.0f, 0.5);
    tweens.fade(matchWon_ ? v_.win2() : v_.lose2(), 0.0f, 0.5);
    roundEnd_.closeScroll(0.5f);
    tweens.fade(s_.view().blackMask(), 0.0f, 0.5);
    for (engine::Node* b : {&v_.btnAgainNode(), &v_.btnRematchNode(), &v_.btnMainNode()}) {
        table::ScoreView::setButton(*b, false);
    }
}

void MatchFlow::onRematch() {
    s_.announcements().showCaption("", 0, 0);
    // The finished match's history has to be read before newMatch below. A net of 0 counts as not
    // won, which selects the losing pair in hideResultParts.
    matchWon_ = rules::matchTotals(s_.match().scoreHistory(), s_.match().round()).net > 0;
    resetMatchValues();
    readStrength(false);
    hideResultParts();
    v_.clearSheet();
    s_.newMatch();
    s_.recycleCardAndStart();
}

void MatchFlow::onQuit() {
    // While the screen's fade runs a further quit is ignored, so leaving is not started twice.
    if (hooks_.fading && hooks_.fading()) return;
    s_.setQuit(true);
    s_.engine().clock().setTimeScale(1);
    if (hooks_.hideDialogMask) hooks_.hideDialogMask();
    if (hooks_.setMenuButtonEnabled) hooks_.setMenuButtonEnabled(false);
    // A round left unfinished is neither scored nor recorded.
    turns_.stop();
    s_.engine().scheduler().cancelAll(&roundEnd_);
    if (hooks_.leaveToTitle) hooks_.leaveToTitle();
}

bool MatchFlow::leavingLosesMatch() const {
    // In round 3 of 6 this is true. Once the last round is booked it is false, even while that
    // round's banners still play, and it is also false before a first round is shown.
    return s_.shownRound() > 0 && !roundEnd_.matchBooked;
}

void MatchFlow::onCancel() {
    if (hooks_.hideDialogMask) hooks_.hideDialogMask();
}

void MatchFlow::onConfirm() {
    s_.engine().clock().setTimeScale(1);
    // Tips are refreshed only when a round is running and it is seat 0's turn, the seat named
    // "You".
    if (turns_.inRound && s_.shown().activeSeat() == 0) turns_.refreshTips();
    if (hooks_.hideDialogMask) hooks_.hideDialogMask();
}

}  // namespace koikoi::play
