// The deal read back at a round's end is the deal the round was dealt: the
// hands and the stock the match held when it told of the deal, for seeded
// matches at every strength, dealt-hand yaku included, and the same from a
// match saved at its sheet and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "rules/Autoplay.h"
#include "rules/MatchText.h"
#include "rules/RoundDeal.h"

namespace koikoi::rules {
namespace {

// Keeps the hands and the stock as the match stood when it told of the
// deal, and checks the deal read back at the round's end against them.
class DealWatcher : public MatchListener {
  public:
    int rounds = 0;
    int dealtHandEnds = 0;

    void told(const Match& after, const MatchEvent& event) override {
        if (std::holds_alternative<Dealt>(event)) {
            dealt_ = RoundDeal{};
            dealt_->dealer = after.dealer();
            for (int seat = 0; seat < 2; ++seat)
                dealt_->hands[static_cast<size_t>(seat)] = after.player(seat).hand;
            const auto stock = after.stock();
            dealt_->stock.assign(stock.rbegin(), stock.rend());
            tableCards_.clear();
            for (const rules::Pile& pile : after.table())
                tableCards_.insert(tableCards_.end(), pile.begin(), pile.end());
        }
        if (const auto* ended = std::get_if<RoundEnded>(&event)) {
            ASSERT_TRUE(dealt_) << "a round ended with no deal told";
            check(after);
            // A match saved at the sheet (a kill, then Continue) shows the same deal.
            const MatchTextRead read = readMatchText(writeMatchText(after));
            ASSERT_TRUE(read.match) << read.error;
            EXPECT_EQ(roundDeal(*read.match), roundDeal(after));
            if (ended->result.cause == RoundEndCause::handFour ||
                ended->result.cause == RoundEndCause::bang)
                ++dealtHandEnds;
            ++rounds;
            dealt_.reset();
        }
    }

  private:
    void check(const Match& after) {
        const RoundDeal shown = roundDeal(after);
        EXPECT_EQ(shown.dealer, dealt_->dealer);
        EXPECT_EQ(shown.hands, dealt_->hands);
        EXPECT_EQ(shown.stock, dealt_->stock);
        EXPECT_EQ(static_cast<int>(shown.stock.size()), kDealtStockSize);
        EXPECT_EQ(shown.drawn, kDealtStockSize - after.stockCount());
        // The table as laid out holds the cards the table had once stacked.
        std::vector<CardCode> laid = shown.table;
        std::sort(laid.begin(), laid.end());
        std::vector<CardCode> told = tableCards_;
        std::sort(told.begin(), told.end());
        EXPECT_EQ(laid, told);
        // The computer's hand at the end is what is left of its dealt hand.
        for (CardCode c : after.player(1).hand) {
            const auto& hand = shown.hands[1];
            EXPECT_NE(std::find(hand.begin(), hand.end(), c), hand.end());
        }
    }

    std::optional<RoundDeal> dealt_;
    std::vector<CardCode> tableCards_;
};

TEST(RoundDeal, TheDealReadAtTheRoundsEndIsTheDealItWasDealt) {
    DealWatcher watcher;
    for (int level = 0; level < 4; ++level) {
        for (std::uint64_t seed = 1; seed <= (level == 3 ? 2u : 12u); ++seed) {
            rules::HouseRules rules;
            rules.rounds = level == 3 ? 3 : 12;
            rules.handFour = true;
            Match m(seed * 31 + static_cast<std::uint64_t>(level));
            m.setListener(&watcher);
            m.newMatch(rules, level);
            rules::MasterOptions fast;
            fast.playouts = 8;
            fast.minSamples = 2;
            playToEnd(m, {1, level}, fast);
        }
    }
    EXPECT_GT(watcher.rounds, 300);
    EXPECT_GT(watcher.dealtHandEnds, 0) << "no seed ended a round on a dealt hand";
}

TEST(RoundDeal, NothingIsDealtBeforeTheFirstDeal) {
    Match m(5);
    m.newMatch(rules::HouseRules{}, 1);
    const RoundDeal deal = roundDeal(m);
    EXPECT_TRUE(deal.hands[0].empty());
    EXPECT_TRUE(deal.stock.empty());
}

}  // namespace
}  // namespace koikoi::rules
