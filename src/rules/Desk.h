#pragma once
// The table piles: sixteen lists of card codes, pile k lying on table slot k;
// an empty pile is a free slot.
#include <array>
#include <span>
#include <vector>

#include "rules/CardCode.h"

namespace koikoi::rules {

using Pile = std::vector<CardCode>;
inline constexpr int kDeskSlots = 16;
using DeskPiles = std::array<Pile, kDeskSlots>;

// Every table card in table order: pile after pile, each pile in its order.
std::vector<CardCode> flattenDesk(std::span<const Pile> desk);

}  // namespace koikoi::rules
