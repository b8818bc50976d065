/*
 * Starts short tweens that enlarge one captured pile over a dimmed table, and others that bring
 * the cards back. Both functions return at once, while the cards are still moving.
 */
#include "table/PileView.h"

#include "base/Log.h"
#include "engine/Sprite.h"
#include "table/PileViewLayout.h"

namespace koikoi::table {

void openPileView(engine::Engine& engine, TableView& view, const TableLayout& layout,
                  const std::vector<Card*>& pile) {
    const int n = static_cast<int>(pile.size());
    // Dividing by 100 turns the screen width into the world units the layout expects.
    const PileViewLayout spread = pileViewLayout(n, layout.cardWidth, layout.getScreenWidth() / 100.0f);
    auto& t = engine.tweens();
    for (int i = 0; i < n; ++i) {
        Card& card = *pile[static_cast<size_t>(i)];
        t.move(card.node(), spread.cardPosition(i, layout.cardWidth, layout.cardHeight, layout.centerY), 0.2f);
        t.scale(card.node(), Vec3{2, 2, 1}, 0.2f);
        // Later cards lie over earlier ones where the spread overlaps them.
        card.setSortOrder(kOrderPileView + i);
    }
    t.fade(view.blackMask(), 0.5f, 0.2f);
}

// Any kind other than 0 to 2 reads the skin slots. An index past the row's end logs a warning and
// yields the origin, but player must be 0 or 1.
Vec3 capturedSlot(const TableLayout& layout, int player, int kind, int i) {
    const size_t p = static_cast<size_t>(player);
    const size_t k = static_cast<size_t>(i);
    switch (kind) {
        case 0:
            if (k < layout.ptLight[p].size()) return layout.ptLight[p][k];
            break;
        case 1:
            if (k < layout.ptPoint[p].size()) return layout.ptPoint[p][k];
            break;
        case 2:
            if (k < layout.ptStrip[p].size()) return layout.ptStrip[p][k];
            break;
        default:
            if (k < layout.ptSkin[p].size()) return layout.ptSkin[p][k];
            break;
    }
    base::logWarning("table: captured pile ", kind, " of player ", player, " has no slot ", i);
    return Vec3{};
}

void closePileView(engine::Engine& engine, TableView& view, const TableLayout& layout,
                   const std::array<CapturedCards, 2>& captured) {
    auto& t = engine.tweens();
    t.fade(view.blackMask(), 0.0f, 0.2f);
    // Which pile was open is not passed in, so all of them are sent home; cards already in place
    // just tween to where they are.
    for (int p = 0; p < 2; ++p) {
        for (int kind = 0; kind < 4; ++kind) {
            const std::vector<Card*>& pile = captured[static_cast<size_t>(p)][static_cast<size_t>(kind)];
            for (size_t i = 0; i < pile.size(); ++i) {
                Card& card = *pile[i];
                t.move(card.node(), capturedSlot(layout, p, kind, static_cast<int>(i)), 0.2f);
                t.scale(card.node(), Vec3{1, 1, 1}, 0.2f);
                // Restores the stacking within the pile, counted from 1.
                card.setSortOrder(static_cast<int>(i) + 1);
            }
        }
    }
}

}  // namespace koikoi::table
