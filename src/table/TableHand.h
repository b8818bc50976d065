#pragma once
// Operations on the cards of one hand as the table shows them: re-laying
// the fan after a card left it, revealing the computer's hand and raising
// the computer's chosen card before it is played.
#include <vector>

#include "engine/Engine.h"
#include "table/Card.h"
#include "table/HandFan.h"

namespace koikoi::table {

// Lowers every card and sends card i to place i of a fan of the hand's size.
void adjustHand(const TableLayout& layout, int id, const std::vector<Card*>& hand);
// Turns every card face up at once.
void ShowHand(const std::vector<Card*>& hand);
// Raises the card of that code (place 0 when it is not in the hand) by 2
// along its radius over TIME_SEND_CARD, drawn above the others.
void PrepareOutCard(engine::Engine& engine, const TableLayout& layout, int id,
                    const std::vector<Card*>& hand, int code);

}  // namespace koikoi::table
