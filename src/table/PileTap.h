#pragma once
// Which table pile a touch chooses for the raised hand card: the piles of
// the card's month are the highlighted ones, and a point on any card of such
// a pile (its face, at the table's card size) chooses that pile. Pure
// geometry on the cards' resting places, so a tap and a drag's release read
// the same.
#include <vector>

#include "engine/Math.h"

namespace koikoi::table {

// One card lying on the table: its pile, its month and its centre.
struct PileSpot {
    int pile = 0;
    int month = 0;
    engine::Vec3 centre;
};

// The pile of `month` whose card lies under `point` (x and y, world units),
// or -1 when the point is on none of them. Cards of a pile overlap; any of
// them counts.
int pileAt(engine::Vec3 point, int month, const std::vector<PileSpot>& spots, float cardWidth, float cardHeight);

}  // namespace koikoi::table
