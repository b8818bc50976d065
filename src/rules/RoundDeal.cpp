/*
 * Rebuilds a round's deal by walking the match's deck order again from the back. The first 24
 * cards go out by stage to the two hands and the table, and what is left becomes the stock.
 * Nothing in the match is changed.
 */
#include "rules/RoundDeal.h"

#include "rules/DealRules.h"

namespace koikoi::rules {

RoundDeal roundDeal(const Match& match) {
    RoundDeal deal;
    if (match.round() == 0 || match.phase() == Phase::dealerPick) return deal;
    deal.dealer = match.dealer();
    // Sized before the loop because table cards are written by place, while hands grow by
    // push_back.
    deal.table.resize(kDealtTableSize);
    const auto& deck = match.deckOrder();
    // The deal takes the deck from its back, four cards a stage.
    int next = static_cast<int>(deck.size());
    for (int stage = 0; stage < 6; ++stage) {
        const DealStage s = dealStage(stage);
        for (int n = 0; n < 4; ++n) {
            const CardCode card = deck[static_cast<size_t>(--next)];
            switch (s.target) {
                case DealTarget::DealerHand:
                    deal.hands[static_cast<size_t>(deal.dealer)].push_back(card);
                    break;
                case DealTarget::OtherHand:
                    deal.hands[static_cast<size_t>(1 - deal.dealer)].push_back(card);
                    break;
                case DealTarget::Table:
                    deal.table[static_cast<size_t>(s.firstPlace + n)] = card;
                    break;
            }
        }
    }
    for (int i = next - 1; i >= 0; --i) deal.stock.push_back(deck[static_cast<size_t>(i)]);
    // After the loop `next` is the stock's size at the deal: 48 cards leave 24, and with 10 still
    // in the match's stock, 14 were drawn.
    deal.drawn = next - match.stockCount();
    return deal;
}

}  // namespace koikoi::rules
