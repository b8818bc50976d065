/*
 * Steps through a recorded round on a sheet of paper laid over the screen. follow() keeps the show
 * button placed and remembers the record; a press on it leads to open(), which copies the steps,
 * scales the paper to the screen and draws the first step. The step buttons only change step_ and
 * call draw(), which throws away the previous step's pictures and builds the new ones from the
 * match state stored with that step. No moves are played out again, so going back is as simple as
 * going forward.
 */
#include "screens/RoundReplayPanel.h"

#include <algorithm>
#include <string>

#include "base/TextTemplate.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "rules/KoiKoiReceipt.h"
#include "rules/Yaku.h"
#include "screens/CardPictures.h"
#include "screens/KoiKoiReceiptText.h"
#include "screens/LocalizationManager.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

namespace {

using engine::Vec2;

constexpr float kPaperWidth = 1160;
constexpr float kInner = 1080;
constexpr float kMargin = 36;
constexpr float kCaptionTop = 112;
constexpr float kOpponentHandTop = 222;
constexpr float kHandCard = 112;
constexpr float kOpponentTakenTop = 408;
constexpr float kTakenCard = 58;
constexpr float kTableTop = 512;
constexpr float kPileCard = 96;
constexpr float kPileRow = 186;
constexpr float kPlayerTakenTop = 894;
constexpr float kPlayerHandTop = 998;
constexpr float kReceiptTop = 1184;
constexpr float kReceiptLine = 42;
constexpr int kReceiptLines = 6;
// The six receipt lines take 252 units, which puts the buttons at 1184 + 252 + 20 = 1456 and makes
// the paper 1632 high. A change to the lines or their height moves both.
constexpr float kButtonsTop = kReceiptTop + kReceiptLine * kReceiptLines + 20;
constexpr float kButtonHeight = 140;
constexpr float kPaperHeight = kButtonsTop + kButtonHeight + kMargin;
constexpr float kScreenMargin = 30;
// The show button beside the sheet's next button (545 wide), to its left.
constexpr float kNextHalfWidth = 545.0f / 2;
constexpr Vec2 kShowSize{280, 171};
constexpr float kShowGap = 20;
constexpr engine::Color kFrame{0.98f, 0.82f, 0.30f, 1};

Place fromTop(float x, float y, Vec2 size, Vec2 pivot = {0.5f, 1}) { return at({0.5f, 1}, {x, -y}, size, pivot); }

// A row of cards centred on the paper, closer together when there are many.
void cardRow(engine::Node& parent, const std::vector<rules::CardCode>& cards, float top, float width,
             rules::CardCode framed) {
    if (cards.empty()) return;
    // Three hand cards of 112 lie 126 apart, at -126, 0 and 126. With 24 taken cards of 58 the
    // step shrinks from 72 to 1080 / 24 = 45, so they overlap.
    const float step = std::min(width + 14, kInner / static_cast<float>(cards.size()));
    const float left = -step * (static_cast<float>(cards.size()) - 1) / 2;
    for (size_t i = 0; i < cards.size(); ++i) {
        const float x = left + step * static_cast<float>(i);
        const Vec2 size{width, width * kCardAspect};
        // The frame is a plain rectangle 6 units larger on every side, added before the card so
        // that the card covers its middle.
        if (cards[i] == framed)
            addPicture(parent, "frame", fromTop(x, top - 6, {size.x + 12, size.y + 12}), {looks::kWhitePicture, kFrame});
        addCardPicture(parent, cards[i], fromTop(x, top, size));
    }
}

std::vector<rules::CardCode> takenCards(const rules::Player& p) {
    std::vector<rules::CardCode> all;
    // Joining the piles one after the other keeps cards of the same pile side by side in the row.
    for (const rules::Pile* pile : {&p.light, &p.point, &p.strip, &p.skin}) all.insert(all.end(), pile->begin(), pile->end());
    return all;
}

engine::Button& panelButton(engine::Node& parent, const char* name, float x, const std::string& caption,
                            const Look& look) {
    return addButton(parent, name, fromTop(x, kButtonsTop, {250, kButtonHeight}), look, caption, 46);
}

}  // namespace

RoundReplayPanel::RoundReplayPanel(engine::Engine& engine, engine::Node& sheetCanvas, engine::Node& panels,
                                   const LocalizationManager& text)
    : engine_(engine), text_(text) {
    showButton_ = &addButton(sheetCanvas, "btnReplay", at({0.5f, 0.5f}, {}, kShowSize), looks::kButtonBlue,
                             text.GetValue("ReplayShow"), 50);
    // Hidden until follow() finds a finished round that belongs to the sheet.
    showButton_->node().setActive(false);
    showButton_->addListener([this] {
        // pressSound may be left unset, and calling an empty std::function throws. It is looked up
        // at the press, so it can be assigned after construction.
        if (pressSound) pressSound();
        if (record_) open(*record_);
    });

    root_ = &addRectNode(panels, "roundReplay", stretch());
    engine::Image& mask = addPicture(*root_, "mask", stretch(), {looks::kWhitePicture, {0, 0, 0, 0.75f}});
    // The mask takes the presses that miss the paper, so they don't reach the sheet underneath.
    mask.raycastTarget = true;
    paper_ = &addRectNode(*root_, "paper", at({0.5f, 0.5f}, {}, {kPaperWidth, kPaperHeight}));
    addPicture(*paper_, "back", stretch(), looks::kDialog);
    title_ = &addText(*paper_, "title", fromTop(-kInner / 2, kMargin, {kInner * 0.7f, 70}, {0, 1}), "", 52, kGold,
                      engine::TextAlign::MiddleLeft);
    title_->weight = engine::FontWeight::Bold;
    counter_ = &addText(*paper_, "counter", fromTop(kInner / 2, kMargin, {300, 70}, {1, 1}), "", 40, kWhite,
                        engine::TextAlign::MiddleRight);
    caption_ = &addText(*paper_, "caption", fromTop(0, kCaptionTop, {kInner, 104}), "", 38, kWhite);
    // Holds only what draw() makes, so it can be emptied while the title, counter, caption and
    // buttons stay.
    drawn_ = &addRectNode(*paper_, "step", stretch());
    // The four buttons are centred at -405, -135, 135 and 405; at 250 wide that leaves gaps of 20.
    const float step = 270;
    backButton_ = &panelButton(*paper_, "btnBack", -1.5f * step, text.GetValue("ReplayBack"), looks::kButtonBlue);
    forwardButton_ = &panelButton(*paper_, "btnForward", -0.5f * step, text.GetValue("ReplayForward"), looks::kButtonBlue);
    endButton_ = &panelButton(*paper_, "btnEnd", 0.5f * step, text.GetValue("ReplayEnd"), looks::kButtonBlue);
    closeButton_ = &panelButton(*paper_, "btnClose", 1.5f * step, text.GetValue("DealClose"), looks::kButtonRed);
    // Wraps a member function so that the press sound comes before the action. The listeners hold
    // this panel's address, so the panel must not be moved or copied while the buttons live.
    const auto press = [this](void (RoundReplayPanel::*what)()) {
        return [this, what] {
            if (pressSound) pressSound();
            (this->*what)();
        };
    };
    backButton_->addListener(press(&RoundReplayPanel::back));
    forwardButton_->addListener(press(&RoundReplayPanel::forward));
    endButton_->addListener(press(&RoundReplayPanel::toEnd));
    closeButton_->addListener(press(&RoundReplayPanel::close));
    root_->setActive(false);
}

bool RoundReplayPanel::isOpen() const { return root_->active(); }

void RoundReplayPanel::follow(const engine::Node& nextButton, const rules::RoundRecord& record, int shownRound) {
    // Only the address is kept, so the record must outlive its use by the show button. The steps
    // are copied later, in open().
    record_ = &record;
    // complete() is asked before steps().back(), which needs a step to be there. The round number
    // is compared so that a record of another round is not offered on this sheet.
    const bool up = nextButton.active() && nextButton.button() && nextButton.button()->interactable &&
                    record.complete() && record.steps().back().after.round() == shownRound;
    engine::Node& button = showButton_->node();
    if (!up) {
        button.setActive(false);
        return;
    }
    const float scale = nextButton.localScale.x;
    button.localScale = nextButton.localScale;
    // Half the next button, the gap and half this button make 272.5 + 20 + 140 = 432.5 units to
    // the left. Multiplying by the scale keeps the gap in proportion while the next button grows
    // or shrinks.
    button.localPosition = engine::Vec3{-(kNextHalfWidth + kShowGap + kShowSize.x / 2) * scale, nextButton.localPosition.y, 0};
    button.setActive(true);
    showButton_->interactable = !isOpen();
}

void RoundReplayPanel::open(const rules::RoundRecord& record) {
    record_ = &record;
    // With no steps there is nothing to draw, so the panel keeps the state it had, open or closed.
    if (record.steps().empty()) return;
    steps_ = record.steps();
    step_ = 0;
    // The canvas has a fixed reference width, so its height follows from the screen's shape. The
    // floor of 1 avoids a division by zero.
    const float canvasHeight = engine::Canvas::kReferenceWidth * static_cast<float>(engine_.screenHeight()) /
                               static_cast<float>(std::max(1, engine_.screenWidth()));
    // Shrinks the paper on short screens but never enlarges it: a canvas 1500 high gives (1500 -
    // 60) / 1632, about 0.88, and from 1692 up it has full size. This is worked out only on
    // opening.
    const float scale = std::min(1.0f, (canvasHeight - 2 * kScreenMargin) / kPaperHeight);
    paper_->localScale = engine::Vec3{scale, scale, 1};
    title_->setText(base::fillTemplate(text_.GetValue("ReplayTitle"), {std::to_string(steps_.front().after.round())}));
    root_->setActive(true);
    showButton_->interactable = false;
    draw();
}

void RoundReplayPanel::close() {
    // The copied steps and the position are kept, so caption() and shownMatch() still answer after
    // closing; the next open() that has steps starts over at 0.
    root_->setActive(false);
    showButton_->interactable = true;
}

void RoundReplayPanel::forward() {
    if (step_ + 1 < stepCount()) ++step_;
    draw();
}

void RoundReplayPanel::back() {
    if (step_ > 0) --step_;
    draw();
}

void RoundReplayPanel::toEnd() {
    // Without steps stepCount() - 1 would be -1; step_ must not go below 0 because it is used as
    // an index.
    step_ = std::max(0, stepCount() - 1);
    draw();
}

const rules::Match* RoundReplayPanel::shownMatch() const {
    if (step_ >= stepCount()) return nullptr;
    // Points into steps_, so it must not be kept across another open(), which replaces the list.
    return &steps_[static_cast<size_t>(step_)].after;
}

std::string RoundReplayPanel::cardWords(int code) const {
    // A card is named by its month alone: month 3 looks up the text "3Month".
    return text_.GetValue(std::to_string(rules::getMonth(code)) + "Month");
}

std::string RoundReplayPanel::caption() const {
    if (step_ >= stepCount()) return "";
    const rules::ReplayStep& s = steps_[static_cast<size_t>(step_)];
    const auto who = [](int seat) { return std::to_string(seat); };
    // The seat number is part of the text key, as in "ReplayDealt0" or "ReplayDealt1", so each
    // side has a sentence of its own instead of a name filled in.
    if (std::holds_alternative<rules::Dealt>(s.what))
        return text_.GetValue("ReplayDealt" + who(s.after.dealer()));
    if (const auto* move = std::get_if<rules::CardMoved>(&s.what)) {
        std::string line = base::fillTemplate(text_.GetValue((move->drawn ? "ReplayDraw" : "ReplayPlay") + who(move->seat)),
                                        {cardWords(move->card)});
        // One is taken off for the moved card itself: a list of 2 reads as taking 1 card, a list
        // of 4 as taking 3. An empty list means the card stays on the table.
        const int taken = move->captured.empty() ? 0 : static_cast<int>(move->captured.size()) - 1;
        line += taken > 0 ? base::fillTemplate(text_.GetValue("ReplayTakes"), {std::to_string(taken)})
                          : text_.GetValue("ReplayStays");
        return line;
    }
    if (const auto* yaku = std::get_if<rules::YakuCompleted>(&s.what)) {
        std::string names;
        // The separator goes in front of every name but the first, so a single yaku stands without
        // one.
        for (int y : yaku->yaku) names += (names.empty() ? "" : "・") + text_.GetValue(rules::yakuFact(y).captionKey);
        return base::fillTemplate(text_.GetValue("ReplayYaku" + who(yaku->seat)), {names});
    }
    if (const auto* asked = std::get_if<rules::KoiKoiAsked>(&s.what))
        return text_.GetValue("ReplayAsked" + who(asked->seat));
    if (const auto* answer = std::get_if<rules::KoiKoiAnswered>(&s.what))
        return base::fillTemplate(text_.GetValue("ReplayAnswer" + who(answer->seat)),
                            {text_.GetValue(answer->koikoi ? "KoiKoi" : "Stop")});
    if (const auto* ended = std::get_if<rules::RoundEnded>(&s.what)) {
        // A total of exactly 1 has its own text, for languages where the singular differs.
        const bool one = ended->result.score.total == 1;
        return base::fillTemplate(text_.GetValue((one ? "RoundWonOne" : "RoundWonBy") + who(ended->result.winner)),
                            {std::to_string(ended->result.score.total)});
    }
    return "";
}

void RoundReplayPanel::draw() {
    while (!drawn_->children().empty()) drawn_->removeChild(*drawn_->children().back());
    const rules::Match* m = shownMatch();
    // Reached with the old pictures already removed, so nothing of an earlier step is left on the
    // paper.
    if (!m) return;
    const rules::ReplayStep& s = steps_[static_cast<size_t>(step_)];
    counter_->setText(std::to_string(step_ + 1) + " / " + std::to_string(stepCount()));
    caption_->setText(caption());
    const auto* move = std::get_if<rules::CardMoved>(&s.what);
    // For steps that move no card this is kNoCard, which matches no card drawn, so no frame
    // appears.
    const rules::CardCode framed = move ? move->card : rules::kNoCard;

    cardRow(*drawn_, m->player(1).hand, kOpponentHandTop, kHandCard, framed);
    cardRow(*drawn_, takenCards(m->player(1)), kOpponentTakenTop, kTakenCard, framed);
    // The table's piles in slot order, two rows of eight, a pile's cards fanned.
    const float pileStep = kInner / 8;
    // The loop includes index kSlots itself, one more pile than there are places; the min() below
    // puts that pile at the last slot's place.
    for (int slot = 0; slot <= rules::kSlots; ++slot) {
        const rules::Pile& pile = m->table()[static_cast<size_t>(slot)];
        const int at = std::min(slot, rules::kSlots - 1);
        // Slot 10 falls in column 2 of the second row: x = -540 + 135 * 2.5 - 10 = -212.5 and y =
        // 512 + 186 = 698. The shift of 10 to the left makes up for the fan spreading right.
        const float x = -kInner / 2 + pileStep * (static_cast<float>(at % 8) + 0.5f) - 10;
        const float y = kTableTop + kPileRow * static_cast<float>(at / 8);
        for (size_t k = 0; k < pile.size(); ++k) {
            // Later cards of a pile lie 12 units further right and down, so the third is offset by
            // 24 and the ones beneath still show.
            const float dx = 12.0f * static_cast<float>(k);
            const Vec2 size{kPileCard, kPileCard * kCardAspect};
            if (pile[k] == framed)
                addPicture(*drawn_, "frame", fromTop(x + dx, y - 6 + dx, {size.x + 12, size.y + 12}),
                           {looks::kWhitePicture, kFrame});
            addCardPicture(*drawn_, pile[k], fromTop(x + dx, y + dx, size));
        }
    }
    cardRow(*drawn_, takenCards(m->player(0)), kPlayerTakenTop, kTakenCard, framed);
    cardRow(*drawn_, m->player(0).hand, kPlayerHandTop, kHandCard, framed);

    // The koi-koi question's receipt, for its question and its answer.
    int asked = -1;
    if (const auto* a = std::get_if<rules::KoiKoiAsked>(&s.what)) asked = a->seat;
    if (const auto* a = std::get_if<rules::KoiKoiAnswered>(&s.what)) asked = a->seat;
    if (asked >= 0) {
        const ReceiptText receipt = receiptText(
            rules::makeKoiKoiReceipt(m->player(asked), m->player(1 - asked), m->houseRules(), cardsLeftIn(*m)),
            [this](const std::string& key) { return text_.GetValue(key); });
        std::vector<std::pair<std::string, std::string>> lines;
        for (const ReceiptRow& row : receipt.rows) lines.emplace_back(row.caption, row.value);
        // The order matters for the limit below: rows first, then the stop line, then the risks,
        // so that risks are the first to be dropped.
        lines.emplace_back(receipt.stopNow, "");
        for (const std::string& risk : receipt.risks) lines.emplace_back(risk, "");
        // Only six lines fit above the buttons: 3 rows, the stop line and 3 risks would make 7,
        // and the last risk is not drawn.
        for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(kReceiptLines); ++i) {
            const float y = kReceiptTop + kReceiptLine * static_cast<float>(i);
            engine::Label& left = addText(*drawn_, "receipt", fromTop(-kInner / 2, y, {kInner * 0.8f, kReceiptLine}, {0, 1}),
                                          lines[i].first, 34, i < receipt.rows.size() ? kWhite : kGold,
                                          engine::TextAlign::MiddleLeft);
            left.wrap = false;
            if (!lines[i].second.empty())
                addText(*drawn_, "receiptValue", fromTop(kInner / 2, y, {260, kReceiptLine}, {1, 1}), lines[i].second,
                        34, kWhite, engine::TextAlign::MiddleRight);
        }
    }
    // Set on every draw so the buttons match the position: back is off at the first step, forward
    // and end at the last, and a single step turns off all three.
    backButton_->interactable = step_ > 0;
    forwardButton_->interactable = step_ + 1 < stepCount();
    endButton_->interactable = step_ + 1 < stepCount();
}

}  // namespace koikoi::screens
