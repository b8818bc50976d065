/*
 * Tests a point against upright card rectangles, taking the first match in list order.
 */
#include "table/PileTap.h"

#include <cmath>

namespace koikoi::table {

int pileAt(engine::Vec3 point, int month, const std::vector<PileSpot>& spots, float cardWidth, float cardHeight) {
    for (const PileSpot& spot : spots) {
        if (spot.month != month) continue;
        // Edges count: a card 2 wide centred at 5 spans 4 to 6.
        if (std::fabs(point.x - spot.centre.x) <= cardWidth / 2 && std::fabs(point.y - spot.centre.y) <= cardHeight / 2)
            return spot.pile;
    }
    return -1;
}

}  // namespace koikoi::table
