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

// The table's cards in one run, held inline so that reading them allocates
// nothing (a play reads them for every hand card).
class DeskCards {
  public:
    void push(CardCode card) { cards_[count_++] = card; }
    const CardCode* begin() const { return cards_.data(); }
    const CardCode* end() const { return cards_.data() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    operator std::span<const CardCode>() const { return {begin(), end()}; }

  private:
    std::array<CardCode, 48> cards_{};
    std::size_t count_ = 0;
};

// Every table card in table order: pile after pile, each pile in its order.
DeskCards flattenDesk(std::span<const Pile> desk);

}  // namespace koikoi::rules
