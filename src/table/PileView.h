#pragma once
// The enlarged view of one captured pile: its cards spread large across the
// middle of the screen over the darkened table, and put back into their
// captured-pile slots at the next touch.
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "table/Card.h"
#include "table/TableLayout.h"
#include "table/TableView.h"

namespace koikoi::table {

// A player's captured piles as cards, in the order light, point, strip, skin.
using CapturedCards = std::array<std::vector<Card*>, 4>;

// Spreads `pile` across the table and darkens the rest.
void openPileView(engine::Engine& engine, TableView& view, const TableLayout& layout,
                  const std::vector<Card*>& pile);
// Lowers the overlay and returns every captured card of both players to its slot.
void closePileView(engine::Engine& engine, TableView& view, const TableLayout& layout,
                   const std::array<CapturedCards, 2>& captured);

// Slot i of a captured pile kind (0 light, 1 point, 2 strip, 3 skin) of a player.
Vec3 capturedSlot(const TableLayout& layout, int player, int kind, int i);

}  // namespace koikoi::table
