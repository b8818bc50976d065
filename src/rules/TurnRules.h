#pragma once
// The rules of a turn that need no pictures: which table piles a played or
// drawn card can take, which of two piles the human's released card lands
// on, which hand cards carry a tip, and which yaku a capture step announces.
// They work on card codes so the table flow and the tests share them.
#include <span>
#include <vector>

#include "rules/Desk.h"
#include "rules/Player.h"

namespace koikoi::rules {

// The piles a card can capture, as pile indexes in slot order: every
// non-empty pile of the card's month. A drawn card skips piles of exactly two
// cards: such a pile is the pair the played card has just made, whose capture
// is still pending.
std::vector<int> candidatePiles(std::span<const Pile> desk, CardCode card,
                                bool skipPairs);
// The same without allocating, for a play: how many there are, and the first two.
int firstCandidatePiles(std::span<const Pile> desk, CardCode card, bool skipPairs,
                        int (&firstTwo)[2]);

// The hand cards that have a table card of their month (the card tips).
std::vector<CardCode> tippedCards(std::span<const CardCode> hand,
                                         std::span<const Pile> desk);

// The yaku a capture step announces, as yaku indexes in the announcement
// order (rules::kAnnouncementOrder): the lights group once (the best
// completing light yaku), the two sake-cup pairs while that rule is on, then
// boar-deer-butterfly, red ribbons, blue ribbons, animals, ribbons and plain
// cards. Its size is the number of completing yaku groups, which raises the
// koi-koi question.
std::vector<int> completingAnnouncements(const GainStates& states, bool jianJiu);
// Whether that list would hold anything, found without making it.
bool announcesAny(const GainStates& states, bool jianJiu);

// The count a count announcement shows: the size of the captured pile it
// counts (animals, ribbons, plain cards); -1 for a word announcement.
int announcementCount(int yaku, const Player& player);

}  // namespace koikoi::rules
