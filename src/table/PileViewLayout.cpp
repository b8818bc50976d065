/*
 * Chooses the spacing, columns and rows for a pile of double-size cards, then turns a card's index
 * into a point in that block. The first arrangement that fits wins: side by side, squeezed, or
 * several rows.
 */
#include "table/PileViewLayout.h"

namespace koikoi::table {

// With cardWidth 1 and visibleWidth 10, w is 2: 4 cards keep step 2, 5 squeeze to 7.9 / 4 = 1.975,
// and 7 would need 1.317, below the 1.333 limit, so they take 6 columns and 2 rows.
PileViewLayout pileViewLayout(int n, float cardWidth, float visibleWidth) {
    const float w = 2.0f * cardWidth;
    const float room = visibleWidth - 0.1f;
    PileViewLayout l;
    if (n <= 0) return l;
    const float fn = static_cast<float>(n);
    if (fn * w + 0.1f <= visibleWidth) {
        l = PileViewLayout{w, n, 1, fn * w};
        return l;
    }
    const float squeezed = (room - w) / (fn - 1.0f);
    if (squeezed >= 2.0f * w / 3.0f) {
        l = PileViewLayout{squeezed, n, 1, room};
        return l;
    }
    l.step = 2.0f * w / 3.0f;
    // One column is the fallback when even a single card is wider than the room.
    l.columns = 1;
    for (int k = n; k >= 1; --k) {
        if (l.step * static_cast<float>(k - 1) + w < room) {
            l.columns = k;
            break;
        }
    }
    l.rows = (n + l.columns - 1) / l.columns;
    l.span = l.step * static_cast<float>(l.columns - 1) + w;
    return l;
}

Vec3 PileViewLayout::cardPosition(int i, float cardWidth, float cardHeight, float centerY) const {
    const int column = columns > 0 ? i % columns : 0;
    const int row = columns > 0 ? i / columns : 0;
    // At double size cardWidth is half a card, so the first card's left edge lands on -span / 2.
    // Rows are two cardHeights apart: two rows lie one cardHeight above and below centerY.
    return Vec3{cardWidth - span / 2.0f + step * static_cast<float>(column),
                centerY + static_cast<float>(rows - 1) * cardHeight -
                    2.0f * cardHeight * static_cast<float>(row),
                0};
}

}  // namespace koikoi::table
