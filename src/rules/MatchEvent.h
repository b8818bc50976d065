#pragma once
// What a match tells as it moves: one value per event, in the order it
// happened, which is the order of the game's event log. A listener gets
// each event with the match as it stands just after it.
//
// Every kind is a plain struct and `MatchEvent` is the variant of all of
// them, so a listener that visits it handles each kind or says, in one
// generic case, that it ignores the rest.
#include <array>
#include <variant>
#include <vector>

#include "rules/CardCode.h"
#include "rules/DealRules.h"
#include "rules/MatchResult.h"
#include "rules/Scoring.h"

namespace koikoi::rules {

enum class RoundEndCause { none, stop, exhausted, handFour, bang };
// "stop", "exhausted", "handFour", "bang" (the event log's words); "" for none.
const char* causeName(RoundEndCause cause);

// The two face-down cards of the dealer pick, as places in the deck order.
struct DealerCards {
    int first = 0;   // the left card
    int second = 0;  // the right card
    bool operator==(const DealerCards&) const = default;
};

struct RoundResult {
    int round = 0;
    int winner = 0;
    RoundEndCause cause = RoundEndCause::none;
    RoundScore score;
    std::array<float, 2> earn{};  // both seats' match points after this round
};

// A new match: rules, strength and scores set.
struct MatchStarted {};
// The two face-down cards of the dealer pick lie out.
struct DealerCardsShown {
    DealerCards cards;
};
struct DealerChosen {
    int picked = 0;  // 0 the left card, 1 the right
    int dealer = 0;
};
// Four of a month lay on the table: the cards go back and are dealt anew.
struct Redealt {};
// The round's cards as dealt (after three of a month were stacked), or, for
// a dealt-hand yaku, as they lay when the round ended on it.
struct Dealt {};
// Three cards of a month joined the lowest pile of their month.
struct Stacked {
    std::vector<StackMove> moves;
};
struct TurnBegan {
    int seat = 0;
};
// A card played or drawn onto `pile`; `captured` lists the pile's cards it
// takes (empty when it opened the pile).
struct CardMoved {
    bool drawn = false;
    int seat = 0;
    CardCode card = kNoCard;
    int pile = -1;
    std::vector<CardCode> captured;
};
// The captured cards went to the seat's piles and the progress checks ran.
struct Captured {
    int seat = 0;
    std::vector<CardCode> cards;
};
// Yaku completed or improved by that capture step, in announcement order.
struct YakuCompleted {
    int seat = 0;
    std::vector<int> yaku;
};
struct KoiKoiAsked {
    int seat = 0;
};
struct KoiKoiAnswered {
    int seat = 0;
    bool koikoi = false;
};
struct RoundEnded {
    RoundResult result;
};
struct MatchEnded {
    MatchTotals totals;
};

using MatchEvent = std::variant<MatchStarted, DealerCardsShown, DealerChosen, Redealt, Dealt,
                                Stacked, TurnBegan, CardMoved, Captured, YakuCompleted,
                                KoiKoiAsked, KoiKoiAnswered, RoundEnded, MatchEnded>;

class Match;

// The one listener a match tells its events to.
class MatchListener {
  public:
    virtual ~MatchListener() = default;
    virtual void told(const Match& after, const MatchEvent& event) = 0;
};

}  // namespace koikoi::rules
