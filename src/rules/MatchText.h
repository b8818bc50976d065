#pragma once
// A match in progress as a small text, and back. The text holds the whole
// state (the random source's included), so a match read back plays on
// exactly as the one written would have. Reading checks the text line by
// line and the state as a whole: every one of the 48 cards in exactly one
// place, captured cards in the pile of their kind, the phase fitting the
// piles (a hand to play from, a choice between two piles of the card's
// month, nothing dealt at the dealer pick …); a text that fails is refused
// with the first fault found.
//
// The form, one field per line, in this order:
//   koikoi-match 1
//   rules <sake cup> <seven-point doubling> <koi-koi doubling> <dealt-hand yaku> <rounds>
//   level <computer level>
//   random <four 64-bit words in hexadecimal>
//   deck <the 48 codes in deck order>           (the stock is its front)
//   stock <cards left in the stock>
//   phase <dealerPick|play|choosePile|koikoi|roundOver|matchOver>
//   round <n>, dealer <seat>, active <seat>
//   history <12 signed round results>
//   choice <card> <drawn 0|1> <pile> <pile>      ("choice -" when none is pending)
//   dealer_cards <first place> <second place>
//   cause <none|stop|exhausted|handFour|bang>
//   taking <the cards this turn captures so far>
//   per seat s: earn s <points>, koikoi s <called 0|1> <calls>, hand s …, light s …,
//     strip s …, skin s …, point s …, counts s <21 remembered counts>, gains s <12 states>
//   pile k <codes> for k = 0 … 16 (16 is the overflow place)
//   end
// Card codes are written as in the event log ("0x31"); lists may be empty.
#include <optional>
#include <string>
#include <string_view>

#include "rules/Match.h"

namespace koikoi::rules {

std::string writeMatchText(const Match& match);

struct MatchTextRead {
    std::optional<Match> match;  // set when the text was whole and consistent
    std::string error;           // otherwise what was wrong, e.g. "line 5: …"
};
MatchTextRead readMatchText(std::string_view text);

}  // namespace koikoi::rules
