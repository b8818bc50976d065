/*
 * Builds a button and a hidden panel once, then refills the panel each time it opens. follow()
 * ties the button to the sheet's next button and closes the panel when that goes away; a press
 * asks shownMatch for the match and passes it to open(). open() reads the deal back with
 * roundDeal, lays it out from the top while adding up the height, then sizes and scales the paper
 * to fit. The headings and cards are rebuilt at each opening, while the fairness line and close
 * button stay.
 */
#include "screens/DealRevealPanel.h"

#include <algorithm>
#include <string>

#include "base/TextTemplate.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "screens/CardPictures.h"
#include "screens/LocalizationManager.h"
#include "screens/Motion.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

namespace {

using engine::Vec2;

constexpr float kPaperWidth = 1160;
constexpr float kInnerWidth = 1080;
constexpr float kMargin = 40;       // the paper's edge to its first and last lines
constexpr float kScreenMargin = 30;  // the screen's edge to the paper, canvas units
constexpr float kHeadingHeight = 72;
constexpr float kGap = 26;
constexpr float kFairLineHeight = 160;
constexpr float kButtonHeight = 150;
constexpr float kFaded = 0.35f;  // the stock cards the round never drew
// The show button beside the sheet's next button (545 wide), in the sheet
// canvas's reference pixels before its scale.
constexpr float kNextHalfWidth = 545.0f / 2;
constexpr Vec2 kShowSize{280, 171};
constexpr float kShowGap = 20;
constexpr double kFadeSeconds = 0.2;

}  // namespace

// The listeners keep `this`, so the panel must stay at one address for as long as its buttons can
// be pressed. Both callbacks may be unset: a press then makes no sound or opens nothing.
DealRevealPanel::DealRevealPanel(engine::Engine& engine, engine::Node& sheetCanvas,
                                 engine::Node& panels, const LocalizationManager& text)
    : engine_(engine), text_(text) {
    showButton_ = &addButton(sheetCanvas, "btnShowDeal", at({0.5f, 0.5f}, {}, kShowSize),
                             looks::kButtonBlue, text.GetValue("DealShow"), 50);
    // Stays hidden until follow() finds the next button up.
    showButton_->node().setActive(false);
    showButton_->addListener([this] {
        if (pressSound) pressSound();
        if (shownMatch) open(shownMatch());
    });

    root_ = &addRectNode(panels, "dealReveal", stretch());
    root_->addGroup();
    engine::Image& mask = addPicture(*root_, "mask", stretch(), {looks::kWhitePicture, {0, 0, 0, 0.7f}});
    mask.raycastTarget = true;  // nothing behind the panel takes a touch while it is up
    // The height here is only a start value; open() replaces it once the cards are laid out.
    paper_ = &addRectNode(*root_, "paper", at({0.5f, 0.5f}, {}, {kPaperWidth, 1000}));
    addPicture(*paper_, "back", stretch(), looks::kDialog);
    cards_ = &addRectNode(*paper_, "deal", stretch());
    fairLine_ = &addText(*paper_, "fair", at({0.5f, 0}, {}, {kInnerWidth, kFairLineHeight}, {0.5f, 0}),
                         text.GetValue("DealFair"), 40, kWhite);
    closeButton_ = &addButton(*paper_, "btnClose", at({0.5f, 0}, {0, kMargin}, {380, kButtonHeight}, {0.5f, 0}),
                              looks::kButtonRed, text.GetValue("DealClose"), 56);
    closeButton_->addListener([this] {
        if (pressSound) pressSound();
        close();
    });
    root_->setActive(false);
}

// Copies the next button's state at the moment of the call, so it must be called again whenever
// that button moves, scales, appears or goes.
void DealRevealPanel::follow(const engine::Node& nextButton) {
    // A next button that is visible but not yet pressable counts as down, so the deal cannot be
    // opened before the sheet can be left.
    const bool up = nextButton.active() && nextButton.button() && nextButton.button()->interactable;
    engine::Node& button = showButton_->node();
    if (!up) {
        button.setActive(false);
        if (isOpen()) close();
        return;
    }
    const float scale = nextButton.localScale.x;
    // From the centre of the sheet, half the next button, the gap and half this button make 272.5
    // + 20 + 140 = 432.5, then scaled. Only the height is taken from the next button, so this
    // holds while that one is centred.
    const float x = (kNextHalfWidth + kShowGap + kShowSize.x / 2) * scale;
    button.localScale = nextButton.localScale;
    button.localPosition = engine::Vec3{x, nextButton.localPosition.y, 0};
    button.setActive(true);
    // Set again at each call, so the button stays dead while its panel is open.
    showButton_->interactable = !isOpen();
}

// `top` counts down from the paper's upper edge, hence the minus sign. The label is returned so
// that open() can change its text or style.
engine::Label& DealRevealPanel::addHeading(const char* key, float top) {
    engine::Label& label =
        addText(*cards_, key, at({0.5f, 1}, {0, -top}, {kInnerWidth, kHeadingHeight}, {0.5f, 1}),
                text_.GetValue(key), 44, kGold, engine::TextAlign::MiddleLeft);
    label.weight = engine::FontWeight::Bold;
    return label;
}

float DealRevealPanel::addCardRows(const std::vector<int>& cards, int perRow, float width,
                                   float top, int bright) {
    // Each row is split into equal columns and cards are centred in them: 8 per row gives steps of
    // 135 with the first centre at -472.5, and 12 per row gives steps of 90. `width` must stay
    // below the step or cards overlap.
    const float step = kInnerWidth / static_cast<float>(perRow);
    const float height = width * kCardAspect;
    const float left = -kInnerWidth / 2 + step / 2;
    int rows = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        rows = row + 1;
        const float x = left + step * static_cast<float>(column);
        const float y = -(top + (height + 12) * static_cast<float>(row));
        engine::Image& card = addCardPicture(*cards_, cards[i], at({0.5f, 1}, {x, y}, {width, height}, {0.5f, 1}));
        // With 14 drawn, indexes 0 to 13 keep full colour and the rest fade. Passing the row
        // length as `bright` for a hand of at most eight fades none.
        if (static_cast<int>(i) >= bright) card.color = {1, 1, 1, kFaded};
    }
    // The gap after the last row is taken off again. An empty list still takes the height of one
    // row, which is why open() skips the call for an empty end hand.
    return top + (height + 12) * static_cast<float>(std::max(rows, 1)) - 12;
}

// The headings hang under the same node as the cards, so both go; without this, each opening would
// pile a new deal on the old one.
void DealRevealPanel::clearCards() {
    while (!cards_->children().empty()) cards_->removeChild(*cards_->children().back());
}

// `y` runs down the paper as each block is added, and its final value decides the paper's height,
// so blocks must be added in reading order.
void DealRevealPanel::open(const rules::Match& match) {
    deal_ = rules::roundDeal(match);
    // Both the deal and the end hand are copied, so the values shown do not change with the match
    // later.
    endHand_.assign(match.player(1).hand.begin(), match.player(1).hand.end());
    clearCards();

    float y = kMargin;
    engine::Label& title = addHeading("DealTitle", y);
    title.fontSize = 58;
    title.alignment = engine::TextAlign::MiddleCenter;
    y += kHeadingHeight + kGap;
    // Seat 1 is the computer, whether or not it dealt.
    const std::vector<int> dealt(deal_.hands[1].begin(), deal_.hands[1].end());
    addHeading("DealDealtHand", y);
    y = addCardRows(dealt, rules::kDealtHandSize, 118, y + kHeadingHeight, rules::kDealtHandSize) + kGap;
    engine::Label& endHeading = addHeading("DealEndHand", y);
    // The empty hand is told in the heading itself, and no card row follows it.
    if (endHand_.empty()) endHeading.setText(text_.GetValue("DealEndHand") + "  " + text_.GetValue("DealEndHandNone"));
    y += kHeadingHeight;
    if (!endHand_.empty()) y = addCardRows(endHand_, rules::kDealtHandSize, 118, y, rules::kDealtHandSize);
    y += kGap;
    engine::Label& stockHeading = addHeading("DealStock", y);
    stockHeading.setText(base::fillTemplate(text_.GetValue("DealStock"), {std::to_string(deal_.drawn)}));
    const std::vector<int> stock(deal_.stock.begin(), deal_.stock.end());
    // The drawn count is also the number of bright cards, so the figure in the heading and the
    // faded part of the stock agree.
    y = addCardRows(stock, 12, 82, y + kHeadingHeight, deal_.drawn) + kGap;

    // The fairness line and the close button stand below the cards, from the paper's foot.
    const float height = y + kFairLineHeight + kGap + kButtonHeight + kMargin;
    paper_->rect()->sizeDelta = Vec2{kPaperWidth, height};
    fairLine_->node().rect()->setAnchoredPosition(Vec2{0, kMargin + kButtonHeight + kGap});
    fairLine_->alignment = engine::TextAlign::MiddleCenter;
    // A short screen (a tablet held upright) shrinks the panel to its height.
    const float canvasHeight = engine::Canvas::kReferenceWidth * static_cast<float>(engine_.screenHeight()) /
                               static_cast<float>(std::max(1, engine_.screenWidth()));
    // Never enlarges. A canvas 1360 high leaves 1300 between the margins, so a paper 1440 high is
    // drawn at about 0.9.
    const float scale = std::min(1.0f, (canvasHeight - 2 * kScreenMargin) / height);
    paper_->localScale = engine::Vec3{scale, scale, 1};

    root_->setActive(true);
    // Made transparent right after it is switched on, so the fade starts from nothing even when an
    // earlier opening left it at full alpha.
    root_->group()->alpha = 0;
    motion::fade(engine_, *root_->group(), 1, kFadeSeconds);
    showButton_->interactable = false;
}

// Hides at once, with no fade. The cards stay in place until the next open() clears them.
void DealRevealPanel::close() {
    root_->setActive(false);
    showButton_->interactable = true;
}

bool DealRevealPanel::isOpen() const {
    return root_->active();
}

}  // namespace koikoi::screens
