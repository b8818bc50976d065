/*
 * Tallies the unseen cards by month; months count from 1, so January lands at index 0.
 */
#include "rules/UnseenMonths.h"

namespace koikoi::rules {

MonthCounts unseenByMonth(const Observation& view) {
    MonthCounts counts{};
    for (CardCode c : view.unseen()) counts[static_cast<size_t>(rules::getMonth(c) - 1)] += 1;
    return counts;
}

}  // namespace koikoi::rules
