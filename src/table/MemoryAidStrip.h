#pragma once
// The memory aid: a strip along the foot of the table with the twelve months
// and, under each, how many of its cards the player has not seen yet (in the
// computer's hand or the stock). It is counted from what the player's seat
// observes (rules/UnseenMonths), so it tells how many, never where. A month
// with none left is dimmed. Shown only while the setting is on.
#include <array>
#include <cstdint>
#include <string>

#include "rules/Match.h"
#include "rules/UnseenMonths.h"
#include "table/TableLayout.h"
#include "table/TableView.h"

namespace koikoi::table {

class MemoryAidStrip {
  public:
    // `monthNames`: the twelve short month names, separated by spaces.
    MemoryAidStrip(TableView& view, const std::string& monthNames);

    // Sizes and places the strip for the screen: the band below the player's hand.
    void layout(const TableLayout& l);
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Counts `shown` again when a card moved since the last call.
    void update(const rules::Match& shown);

    // What the strip shows now (for tests).
    const rules::MonthCounts& shownCounts() const { return counts_; }
    std::string countText(int month) const;  // month 0 … 11

  private:
    engine::Node* root_ = nullptr;
    std::array<engine::Node*, 12> months_{};
    std::array<engine::Node*, 12> countLabels_{};
    rules::MonthCounts counts_{};
    std::uint64_t seenKey_ = ~0ull;
    bool enabled_ = false;
};

}  // namespace koikoi::table
