#pragma once
// How the round's score sheet fits its band: every line of the sheet is set
// at one scale, shrunk from full size until the whole list stands above the
// total (the rows of a long pile then hold more, smaller cards), so no line,
// and no doubling, hides below the fold. Sizes are in reference pixels of
// the sheet (multiply by the screen's s).
#include <vector>

#include "rules/Scoring.h"

namespace koikoi::table {

// The smallest scale the sheet's lines are set at; a sheet that would need
// less scrolls instead (no round's sheet comes near it).
inline constexpr float kSheetMinScale = 0.35f;

struct SheetFit {
    float scale = 1;       // of the cards, the rows' steps and the gaps
    float fontScale = 1;   // of the captions and values (they shrink less)
    int cardsPerRow = 5;
    // The y of each line's caption (its first row's centre), from the top of
    // the list, downward negative; and the height the whole list needs.
    std::vector<float> lineY;
    float height = 0;
    // The top of card n of a line, from its caption's y, and its x step.
    float cardTop(int n) const;
    float cardStep() const;
};

// The largest scale (1 at most) at which `lines` fit in `listHeight`.
SheetFit fitSheet(const std::vector<rules::SheetLine>& lines, float listHeight);

// The match result's rows: the column heads stand at kResultHeadY and round i
// (from 1) at kResultHeadY + i × step below the top of the list. The step is
// the full kResultRowStep until the last round would pass the list's foot,
// then smaller, so every round stands above the total and the column adds up
// on screen (twelve rounds fit at every shape).
inline constexpr float kResultHeadY = 75.0f;
inline constexpr float kResultRowStep = 70.0f;
float resultRowStep(int rounds, float listHeight);

}  // namespace koikoi::table
