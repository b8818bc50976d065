#pragma once
// Where the cards of one captured pile go when the pile is shown enlarged:
// one row of double-size cards when they fit the screen's width, closer
// together when they nearly fit, and otherwise several rows at two thirds of a
// card's width apart, the block centred on the table's centre line.
#include "table/TableLayout.h"

namespace koikoi::table {

struct PileViewLayout {
    float step = 0;    // distance between neighbouring columns
    int columns = 0;
    int rows = 0;
    float span = 0;    // width of the block

    // Place of card i of the pile (i from 0).
    Vec3 cardPosition(int i, float cardWidth, float cardHeight, float centerY) const;
};

// n cards at double size on a table visibleWidth world units wide.
PileViewLayout pileViewLayout(int n, float cardWidth, float visibleWidth);

}  // namespace koikoi::table
