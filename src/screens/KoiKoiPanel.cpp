/*
 * Lays out the koi-koi dialog from a pool of labels made once in the constructor. setReceipt()
 * hides the pool, fills and places as many labels as the receipt needs from the top down, and
 * derives the dialog's height from where the last one ends. That height gives the scale and
 * position that fit the dialog into the band it was given, so it has to run before the dialog is
 * shown. The shown...() readers take their answers back from the labels themselves, so no second
 * copy of the receipt is kept.
 */
#include "screens/KoiKoiPanel.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

namespace {
// Canvas units of the 1242-wide layout.
constexpr float kWidth = 1000;
// Leaves 1000 - 2 * 80 = 840 units for a row, split into 588 for the caption and 252 for the
// value.
constexpr float kSideMargin = 80;
constexpr float kTopPad = 46;
constexpr float kQuestionHeight = 84;
constexpr float kGap = 18;
constexpr float kRowHeight = 62;
constexpr float kStopHeight = 84;
constexpr float kRiskHeight = 54;
constexpr float kButtonBlock = 236;  // the buttons and the margin under them
constexpr float kRowFont = 44;
constexpr float kStopFont = 52;
constexpr float kRiskFont = 36;
constexpr engine::Color kRiskColor{0.93f, 0.88f, 0.78f, 1};

// Makes an empty label at offset zero; setReceipt() gives it text and place later. Wrapping is off
// because the layout advances by fixed heights and counts on one line per label.
engine::Label& line(engine::Node& parent, const char* name, engine::Vec2 anchor, engine::Vec2 pivot,
                    float width, float height, float font, engine::Color color,
                    engine::TextAlign align) {
    engine::Label& label =
        addText(parent, name, at(anchor, {0, 0}, {width, height}, pivot), "", font, color, align);
    label.wrap = false;
    return label;
}

// top counts downward from the dialog's upper edge, while the canvas y axis points up, hence the
// minus sign. Placing a label also activates it, which is how a pooled label comes into use.
void placeAt(engine::Label& label, float x, float top) {
    label.node().rect()->setAnchoredPosition({x, -top});
    label.node().setActive(true);
}
}  // namespace

KoiKoiPanel::KoiKoiPanel(engine::Engine& engine, engine::Node& parent, const DialogTexts& texts)
    : ModalPanel(engine, buildDialog(parent, "dlgGoStop", texts)) {
    const DialogParts& p = parts();
    // The question sits on one line at the top; the receipt fills the space
    // down to the buttons.
    engine::RectTransform& q = *p.question->node().rect();
    q.sizeDelta = {kWidth - 2 * kSideMargin + 60, kQuestionHeight};
    q.setAnchoredPosition({0, -kTopPad});
    p.question->alignment = engine::TextAlign::MiddleCenter;
    p.question->fontSize = 54;

    // Stretched over the dialog root, so it follows when setReceipt() changes the root's size. The
    // labels in it are anchored to its top edge and keep their distance from there.
    receipt_ = &addRectNode(*p.root, "receipt", stretch());
    extraGroup = &receipt_->addGroup();
    const float inner = kWidth - 2 * kSideMargin;
    for (Row& row : rows_) {
        row.caption = &line(*receipt_, "caption", {0, 1}, {0, 1}, inner * 0.7f, kRowHeight,
                            kRowFont, kWhite, engine::TextAlign::MiddleLeft);
        row.value = &line(*receipt_, "value", {1, 1}, {1, 1}, inner * 0.3f, kRowHeight, kRowFont,
                          kWhite, engine::TextAlign::MiddleRight);
    }
    stopNow_ = &line(*receipt_, "stopNow", {0.5f, 1}, {0.5f, 1}, inner, kStopHeight, kStopFont,
                     kGold, engine::TextAlign::MiddleCenter);
    stopNow_->weight = engine::FontWeight::Bold;
    // The loop variable is a reference to the pointer, so the new label is stored in risks_
    // itself.
    for (engine::Label*& risk : risks_)
        risk = &line(*receipt_, "risk", {0.5f, 1}, {0.5f, 1}, kWidth - 60, kRiskHeight, kRiskFont,
                     kRiskColor, engine::TextAlign::MiddleCenter);
}

void KoiKoiPanel::setReceipt(const ReceiptText& receipt, float bottom, float top) {
    // A shorter receipt must not leave lines of the previous one behind: after five rows, a
    // receipt with two would still show the last three.
    for (Row& row : rows_) {
        row.caption->node().setActive(false);
        row.value->node().setActive(false);
    }
    for (engine::Label* risk : risks_) risk->node().setActive(false);

    // The first row starts at 46 + 84 + 18 = 148, below the question. With three rows and two
    // risks, the stop line lands at 148 + 186 + 18 = 352, the risks at 436 and 490, and the height
    // comes to 544 + 18 + 236 = 798.
    float y = kTopPad + kQuestionHeight + kGap;
    // Entries beyond the pool's 12 rows are not shown; the same holds for risks beyond 8. The
    // limit keeps the loops inside the arrays.
    const std::size_t rowCount = std::min(receipt.rows.size(), rows_.size());
    for (std::size_t i = 0; i < rowCount; ++i) {
        rows_[i].caption->setText(receipt.rows[i].caption);
        rows_[i].value->setText(receipt.rows[i].value);
        placeAt(*rows_[i].caption, kSideMargin, y);
        // The value is anchored to the right edge, so the negative margin moves it inward.
        placeAt(*rows_[i].value, -kSideMargin, y);
        y += kRowHeight;
    }
    y += kGap;
    stopNow_->setText(receipt.stopNow);
    placeAt(*stopNow_, 0, y);
    y += kStopHeight;
    const std::size_t riskCount = std::min(receipt.risks.size(), risks_.size());
    for (std::size_t i = 0; i < riskCount; ++i) {
        risks_[i]->setText(receipt.risks[i]);
        placeAt(*risks_[i], 0, y);
        y += kRiskHeight;
    }
    // The gap belongs to the risk block and is left out when there are no risks.
    if (riskCount > 0) y += kGap;
    height_ = y + kButtonBlock;

    // Just above the player's captured piles, shrunk when the band is short.
    shownScale = std::min(1.0f, std::max(0.1f, (top - bottom) / height_));
    engine::RectTransform& root = *parts().root->rect();
    root.sizeDelta = {kWidth, height_};
    // Places the centre half the scaled height above bottom, so the lower edge rests on bottom at
    // any scale. With bottom at -200 and a scaled height of 600, the centre is at 100.
    root.setAnchoredPosition({0, bottom + height_ * shownScale / 2});
}

// Hidden labels keep their old text, so the active flag decides what counts. The caption's flag
// speaks for the whole row, as setReceipt() switches both labels together.
std::vector<ReceiptRow> KoiKoiPanel::shownRows() const {
    std::vector<ReceiptRow> out;
    for (const Row& row : rows_)
        if (row.caption->node().active()) out.push_back({row.caption->text(), row.value->text()});
    return out;
}

// Needs no such test, because setReceipt() always places the stop line. Before the first call the
// text is empty.
std::string KoiKoiPanel::shownStopNow() const {
    return stopNow_->text();
}

std::vector<std::string> KoiKoiPanel::shownRisks() const {
    std::vector<std::string> out;
    for (const engine::Label* risk : risks_)
        if (risk->node().active()) out.push_back(risk->text());
    return out;
}

}  // namespace koikoi::screens
