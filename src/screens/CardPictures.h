#pragma once
// A card's face as a picture on a screen's canvas (the deal and the replay
// panels lay cards out this way, outside the table's own card sprites).
#include <string>

#include "screens/UiBuild.h"

namespace koikoi::screens {

// A card picture's height over its width.
inline constexpr float kCardAspect = 398.0f / 256.0f;

// "card/B3" for the card 0xB3.
std::string cardPictureName(int code);
engine::Image& addCardPicture(engine::Node& parent, int code, const Place& place);

}  // namespace koikoi::screens
