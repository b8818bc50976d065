#pragma once
// The memory aid's count: how many cards of each month one seat has not seen
// yet (they are in the other hand or the stock). It is read from the seat's
// Observation, which holds neither the other hand nor the stock's order, so
// it cannot tell where the unseen cards are, only how many there are.
#include <array>

#include "rules/Observation.h"

namespace koikoi::rules {

using MonthCounts = std::array<int, 12>;  // January first

MonthCounts unseenByMonth(const Observation& view);

}  // namespace koikoi::rules
