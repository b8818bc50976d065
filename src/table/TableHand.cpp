/*
 * Moves and turns the cards of one hand, taking each place from a HandFan built on the spot for
 * the hand's current size. The hand's order decides both a card's place in the fan and its drawing
 * order.
 */
#include "table/TableHand.h"

namespace koikoi::table {

void adjustHand(const TableLayout& layout, int id, const std::vector<Card*>& hand) {
    const HandFan fan{&layout, id, static_cast<int>(hand.size())};
    for (size_t i = 0; i < hand.size(); ++i) {
        Card& card = *hand[i];
        const int pos = static_cast<int>(i);
        card.ClickUp(false);
        card.SendTo(fan.getHandCardPosition(pos), fan.getHandCardAngle(pos));
        card.setSortOrder(kOrderHand + pos);
    }
}

void ShowHand(const std::vector<Card*>& hand) {
    for (Card* card : hand) card->setIsBack(false);
}

void PrepareOutCard(engine::Engine& engine, const TableLayout& layout, int id,
                    const std::vector<Card*>& hand, int code) {
    if (hand.empty()) return;
    size_t place = 0;
    for (size_t i = 0; i < hand.size(); ++i) {
        // The first match wins when a value occurs twice.
        if (hand[i]->value == code) {
            place = i;
            break;
        }
    }
    // The raised card still counts in the fan's size, so the others keep their places.
    const HandFan fan{&layout, id, static_cast<int>(hand.size())};
    Card& card = *hand[place];
    card.setSortOrder(kOrderRaised);
    engine.tweens().move(card.node(), fan.getHandCardUpPosition(static_cast<int>(place), 2.0f),
                         TIME_SEND_CARD);
}

}  // namespace koikoi::table
