/*
 * Names a card's picture from its code and places it on a canvas as a plain image.
 */
#include "screens/CardPictures.h"

#include <cstdio>

namespace koikoi::screens {

std::string cardPictureName(int code) {
    char name[16];
    // The mask keeps the code to two hex digits, so the name fits the buffer.
    std::snprintf(name, sizeof name, "card/%02X", static_cast<unsigned>(code) & 0xFFu);
    return name;
}

engine::Image& addCardPicture(engine::Node& parent, int code, const Place& place) {
    engine::Image& card = addPicture(parent, "card", place, {cardPictureName(code).c_str()});
    // Touches pass through the card to whatever lies behind it.
    card.raycastTarget = false;
    return card;
}

}  // namespace koikoi::screens
