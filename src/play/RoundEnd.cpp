/*
 * Ends a round: books its points, plays the banners, opens the scroll, writes the score lines one
 * by one and finally switches on the button that leads on. gameFinish and resumeSheet are the two
 * ways in; both fill ended_, result_ and matchBooked and meet in showRoundEnd, which schedules
 * showLines. Booking is done before any timed step, so cancelling the sequences cuts short the
 * display but not the record. MatchFlow relies on sheetShown, matchBooked and the result
 * afterwards.
 */
#include "play/RoundEnd.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/TextTemplate.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/TurnFlow.h"
#include "storage/Settings.h"
#include "table/SheetFit.h"
#include "table/TableHand.h"

namespace koikoi::play {

namespace {

constexpr engine::Color kClearWhite{1, 1, 1, 0};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kLineGap = 0.3f;  // between two lines of the sheet
// A line's cards start this far right of its caption (reference pixels).
constexpr float kCardsFromCaption = 420;

}  // namespace

RoundEnd::RoundEnd(MainScene& scene, TurnFlow& turns, table::ScoreView& score, storage::Prefs& prefs,
                   MatchHooks& hooks)
    : streaks(storage::Streaks::load(prefs)),
      s_(scene),
      turns_(turns),
      v_(score),
      prefs_(prefs),
      hooks_(hooks) {}

RoundEnd::~RoundEnd() {
    // The timed steps capture this and must not outlive it.
    s_.engine().scheduler().cancelAll(this);
}

void RoundEnd::showEarn() {
    showEarn({s_.match().player(0).earn, s_.match().player(1).earn});
}

void RoundEnd::showEarn(const std::array<float, 2>& earn) {
    const auto pts = [this](float points) {
        // lround rounds halves away from zero, so 21.5 shows as 22.
        return std::to_string(static_cast<int>(std::lround(points))) + s_.text("Pts");
    };
    v_.textSelfMoney().setText(pts(earn[0]));
    v_.textOtherMoney().setText(pts(earn[1]));
}

std::string RoundEnd::resultWords() const {
    // "You win the round: 22 points", in the player's language.
    const std::string side = std::to_string(result_.winner);
    // The text key is put together from the amount and the winning seat: seat 0 with 1 point gives
    // RoundWonOne0, seat 1 with 22 points gives RoundWonBy1.
    const bool one = result_.score.total == 1;
    return base::fillTemplate(s_.text((one ? "RoundWonOne" : "RoundWonBy") + side),
                        {std::to_string(result_.score.total)});
}

// Expects RoundEnded to be still in the queue, which holds after the Presenter's handOver because
// that leaves the event untaken. Without it the method returns before booking or showing anything.
void RoundEnd::gameFinish() {
    turns_.stop();
    sheetShown = false;
    rateShown = false;
    for (Card* card : s_.handCards(0)) card->hoopTrigger().enabled = false;
    ended_ = s_.events().take<rules::RoundEnded>();
    if (!ended_) {
        base::logWarning("round end: the match did not end the round; the table waits");
        return;
    }
    // The Presenter calls present for its events; here only show is called, and the log line
    // follows through logEvent when the total appears on the sheet.
    s_.show(*ended_);
    result_ = ended_->as<rules::RoundEnded>().result;
    const rules::Match& at = ended_->after;
    const int winner = result_.winner;
    // When roundBooker is set it replaces all the store writes below, and its return value decides
    // whether the rating dialog is due. The choice is remembered because the button step reads it
    // seconds later.
    bookedOutside_ = static_cast<bool>(roundBooker);
    if (bookedOutside_) {
        // Round 6 of 6 is the last one, round 5 of 6 is not.
        matchBooked = at.round() >= at.houseRules().rounds;
        rateDue_ = roundBooker(at);
    } else {
        // The runs go on from the store, so a statistics reset restarts them.
        streaks = storage::Streaks::load(prefs_);
        storage::recordRoundStatistics(prefs_, streaks, winner, at.player(0), at.player(winner),
                              at.houseRules().jianJiu);
        // The round is decided: its points are booked with its count, so leaving
        // the table while the banners play keeps the statistics whole.
        std::array<int, 12> history = at.scoreHistory();
        storage::recordLevelRound(prefs_, at.computerLevel(), winner == 0, result_.score.total);
        matchBooked = storage::bookRound(prefs_, history, at.round(), winner == 0, result_.score.total,
                                at.houseRules().rounds)
                          .lastRound;
        // Uses the same local history array that bookRound was given just before, and runs only
        // when that call reported the last round. The single flush below covers every write of
        // this branch.
        if (matchBooked) storage::recordLevelMatch(prefs_, history, at.round(), at.computerLevel());
        prefs_.flush();
    }
    if (roundBooked) roundBooked();
    showRoundEnd();
}

// Shows the sheet of a round that is already booked: it writes no statistics and does not call
// roundBooked, so the round is not counted twice. matchBooked is worked out again from the round
// number.
void RoundEnd::resumeSheet(const rules::Match& match) {
    turns_.stop();
    sheetShown = false;
    rateShown = false;
    // Booked before the match was saved, and saved before its sheet showed
    // the total: the round's end line is written when this sheet shows it.
    ended_ = QueuedEvent{rules::RoundEnded{match.lastResult()}, match};
    bookedOutside_ = static_cast<bool>(roundBooker);
    rateDue_ = false;
    result_ = match.lastResult();
    matchBooked = match.round() >= match.houseRules().rounds;
    showRoundEnd();
}

void RoundEnd::showRoundEnd() {
    auto& tweens = s_.engine().tweens();
    const bool won = result_.winner == 0;
    engine::Node& first = won ? v_.win1() : v_.lose1();
    engine::Node& second = won ? v_.win2() : v_.lose2();
    s_.playSound(won ? "win" : "lose");
    const float startScale = won ? 0.8f : 1.2f;
    int i = 0;
    for (engine::Node* banner : {&first, &second}) {
        banner->localPosition = Vec3{0, s_.layout().centerY, -1};
        banner->localScale = Vec3{startScale, startScale, 1};
        banner->sprite()->color = kClearWhite;
        // The first banner starts at once, the second 0.2 seconds later. Winning banners grow from
        // 0.8 to 1.2 and settle at 1, losing ones shrink from 1.2 to 1.
        const double delay = 0.2 * i++;
        tweens.fade(*banner, 1.0f, 0.3).delay(delay);
        if (won) {
            engine::Tween pulse = tweens.sequence(banner);
            pulse.appendInterval(delay);
            pulse.append(tweens.scale(*banner, Vec3{1.2f, 1.2f, 1}, 0.15));
            pulse.append(tweens.scale(*banner, Vec3{1, 1, 1}, 0.15));
        } else {
            tweens.scale(*banner, Vec3{1, 1, 1}, 0.3).delay(delay);
        }
    }

    const float halfWidth = 0.45f * v_.width();
    const float halfHeight = v_.scrollHalfHeight();
    engine::Sequence seq = s_.engine().scheduler().sequence(this, "gameFinish");
    // 0.2 is the second banner's delay and 0.3 its fade; another 1.75 seconds hold the banners, so
    // the scroll starts after 2.25.
    seq.wait(0.2 + 0.3 + 1.75).call([this, &tweens, halfWidth] {
        table::ShowHand(s_.handCards(1));
        tweens.fade(s_.view().blackMask(), 0.8f, 1.0);
        // The scroll opens sideways…
        for (int a = 0; a < 6; ++a) {
            engine::Node& end = v_.arrow(a);
            end.image()->color = kWhite;
            const int column = a % 3;
            // All ends start in the centre. The outer ones slide to 0.45 of the width, 450 either
            // way for a width of 1000, while the middle ones stretch from nothing.
            end.localPosition = Vec3{0, 0, 0};
            if (column == 1) {
                end.localScale = Vec3{0, 1, 1};
                tweens.scaleX(end, 1.0f, 0.4);
            } else {
                end.localScale = Vec3{1, 1, 1};
                tweens.moveLocal(end, Vec3{column == 0 ? -halfWidth : halfWidth, 0, 0}, 0.4);
            }
        }
    });
    seq.wait(0.4).call([this, &tweens, halfHeight, won] {
        // … then vertically, while the banners shrink and rise above the sheet.
        for (int a = 0; a < 6; ++a) {
            engine::Node& end = v_.arrow(a);
            // x is read when this step runs, so the sideways slide must be over by then; a wait
            // shorter than its 0.4 seconds would fix the outer ends short of their place.
            tweens.moveLocal(end, Vec3{end.localPosition.x, a < 3 ? halfHeight : -halfHeight, 0},
                             0.4);
        }
        const float aboveSheet = v_.bannerWorldY();
        const std::array<engine::Node*, 2> banners =
            won ? std::array<engine::Node*, 2>{&v_.win1(), &v_.win2()}
                : std::array<engine::Node*, 2>{&v_.lose1(), &v_.lose2()};
        for (engine::Node* banner : banners) {
            tweens.scale(*banner, Vec3{0.5f, 0.5f, 1}, 0.4);
            tweens.move(*banner, Vec3{0, aboveSheet, -1}, 0.4);
        }
        if (won) {
            v_.animWin().localPosition = Vec3{0, aboveSheet, -0.9f};
            v_.animWin().sprite()->color = kClearWhite;
        }
        s_.announcements().showCaption(resultWords(), v_.wordsWorldY(), 0);
    });
    seq.wait(0.4).call([this, &tweens, won] {
        s_.view().scrollScore().setActive(true);
        v_.scorePanel().setActive(true);
        if (won) tweens.fade(v_.animWin(), 1.0f, 1.0);
        showLines();
    });
}

// Each step follows the one before by 0.3 seconds: three lines appear at 0.3, 0.6 and 0.9, the
// total at 1.2 and the button at 1.5.
void RoundEnd::showLines() {
    const float s = v_.s();
    const float w = v_.width();
    const float captionX = 0.06f * w;
    const float valueX = 0.9f * w;
    const std::string pts = s_.text("Pts");

    engine::Sequence seq = s_.engine().scheduler().sequence(this, "showScore");
    // Every line at one scale, small enough that the whole sheet stands above its total.
    const table::SheetFit fit = table::fitSheet(result_.score.lines, v_.listHeight() / s);
    for (size_t i = 0; i < result_.score.lines.size(); ++i) {
        const rules::SheetLine& line = result_.score.lines[i];
        const float lineY = fit.lineY[i] * s;
        // Captured by value, since the step runs long after this loop has ended.
        seq.wait(kLineGap).call([this, line, lineY, captionX, valueX, s, pts, fit] {
            // A caption before cards keeps clear of the first card.
            const float cardsX = captionX + kCardsFromCaption * s;
            // With cards the caption may take 405 reference pixels, 15 less than where the first
            // card starts; 0 is passed for a line without cards.
            v_.addSheetText(s_.text(line.captionKey), captionX, lineY,
                            engine::TextAlign::MiddleLeft,
                            line.cards.empty() ? 0 : (kCardsFromCaption - 15) * s, fit.fontScale);
            for (size_t n = 0; n < line.cards.size(); ++n) {
                const int at = static_cast<int>(n);
                // Cards wrap into rows: with 5 to a row, the card at index 7 stands in column 2,
                // and cardTop gives its height.
                const float x = cardsX + fit.cardStep() * s * static_cast<float>(at % fit.cardsPerRow);
                v_.addSheetCard(line.cards[n], x, lineY + fit.cardTop(at) * s, 0.5f * s * fit.scale);
            }
            v_.addSheetText(rules::sheetValueText(line, pts), valueX, lineY,
                            engine::TextAlign::MiddleRight, 0, fit.fontScale);
        });
    }
    // The panel grows below the score band when the lines need more room.
    v_.scorePanel().rect()->sizeDelta = Vec2{0, std::max(0.0f, fit.height * s - v_.listHeight())};

    seq.wait(kLineGap).call([this, w, pts] {
        engine::Label& label = s_.view().textTotal();
        // The sum beside Total names every doubling, whichever lines show.
        label.setText(s_.text("Total") + "  " + rules::sheetSumText(result_.score, pts));
        label.color = kWhite;
        label.node().rect()->pivot = Vec2{0.5f, 0.5f};
        // Turns a distance from the left edge into one from the centre: for a width of 1000, 410
        // becomes -90.
        label.node().localPosition = Vec3{0.41f * w - w / 2, v_.totalLineY(), 0};
        label.node().setActive(true);
        showEarn(result_.earn);
        if (ended_) s_.logEvent(*ended_);
    });
    seq.wait(kLineGap).call([this, s] {
        engine::Node& again = v_.btnAgainNode();
        // After the last round the button leads to the match result, and says so.
        again.children().front()->label()->setText(s_.text(matchBooked ? "MatchResult" : "Next"));
        again.localPosition = Vec3{0, v_.centreY() - 725 * s, 0};
        again.group()->alpha = 1;
        again.image()->color = kWhite;
        table::ScoreView::setButton(again, true);
        // From here on MatchFlow::onNext accepts a press; before this it returns at once.
        sheetShown = true;
        const bool rate =
            bookedOutside_ ? std::exchange(rateDue_, false) : storage::countSheetForRating(prefs_, result_.winner == 0);
        if (rate) {
            prefs_.flush();
            rateShown = true;
            if (hooks_.showRate) hooks_.showRate();
        }
        // Called after sheetShown is set, so a callback that goes straight on to the next round is
        // not turned away.
        if (sheetDone) sheetDone();
    });
}

// Reverses the sideways opening: the middle ends shrink to no width, and the outer ones move to x
// = 0 at the height they have. With a duration of 0.5 the upper ends are gone after 0.7 seconds.
void RoundEnd::closeScroll(float duration) {
    auto& tweens = s_.engine().tweens();
    for (int a = 0; a < 6; ++a) {
        engine::Node& end = v_.arrow(a);
        if (a % 3 == 1) {
            tweens.scaleX(end, 0.0f, duration);
        } else {
            tweens.moveLocal(end, Vec3{0, end.localPosition.y, 0}, duration);
        }
        // The upper ends fade after the scroll closed, the lower ones at once.
        tweens.fade(end, &end.image()->color, 0.0f, 0.2).delay(a < 3 ? duration : 0.0);
    }
}

}  // namespace koikoi::play
