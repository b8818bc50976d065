#pragma once
// Keeps the table's match through the game being closed or killed
// (storage/MatchKeeper.h): written at every decision point and round end,
// each round booked by the keeper (the match saved first, then its
// statistics with the booking marker) in the table's stead, and nothing
// kept once the match has ended or the player left it through the menu.
namespace koikoi::storage {
class MatchKeeper;
}

namespace koikoi::play {

class TableGame;

// Wires `game` to `keeper` for as long as both live.
void keepMatch(TableGame& game, storage::MatchKeeper& keeper);

}  // namespace koikoi::play
