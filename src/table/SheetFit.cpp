#include "table/SheetFit.h"

#include <algorithm>
#include <cmath>

namespace koikoi::table {
namespace {

constexpr float kTopMargin = 42;      // above the first line's cards
constexpr float kBottomMargin = 42;   // below the last line
constexpr float kCardHeight = 116;    // a card at the sheet's full scale
constexpr float kRowStep = 124;       // a card and a gap: every card shows whole
constexpr float kLineGap = 40;        // between two lines
constexpr float kCardStep = 75;       // between two cards of a row
constexpr int kFullRow = 5;           // cards in a row at full scale
constexpr float kScaleStep = 0.05f;

int rowsOf(const rules::SheetLine& line, int perRow) {
    return line.cards.empty() ? 1 : static_cast<int>((line.cards.size() + perRow - 1) / perRow);
}

SheetFit planAt(const std::vector<rules::SheetLine>& lines, float scale) {
    SheetFit fit;
    fit.scale = scale;
    fit.fontScale = std::fmin(1.0f, 0.5f + scale / 2);
    // A smaller card takes less of the row: the row keeps its width.
    fit.cardsPerRow = static_cast<int>(std::floor(kFullRow / scale + 0.001f));
    float top = -kTopMargin;
    for (const rules::SheetLine& line : lines) {
        const float first = kCardHeight * scale;
        fit.lineY.push_back(top - first / 2);
        top -= first + kRowStep * scale * static_cast<float>(rowsOf(line, fit.cardsPerRow) - 1) +
               kLineGap * scale;
    }
    fit.height = -top + kLineGap * scale * (lines.empty() ? 0 : -1) + kBottomMargin;
    return fit;
}

}  // namespace

float SheetFit::cardTop(int n) const {
    return kCardHeight * scale / 2 - kRowStep * scale * static_cast<float>(n / cardsPerRow);
}

float SheetFit::cardStep() const {
    return kCardStep * scale;
}

SheetFit fitSheet(const std::vector<rules::SheetLine>& lines, float listHeight) {
    for (float scale = 1; scale > kSheetMinScale; scale -= kScaleStep) {
        SheetFit fit = planAt(lines, scale);
        if (fit.height <= listHeight) return fit;
    }
    return planAt(lines, kSheetMinScale);
}

float resultRowStep(int rounds, float listHeight) {
    // Half a row below the last round's centre keeps its letters inside.
    const float room = listHeight - kResultHeadY - kResultRowStep / 2;
    if (rounds <= 0 || room <= 0) return kResultRowStep;
    return std::min(kResultRowStep, room / static_cast<float>(rounds));
}

}  // namespace koikoi::table
