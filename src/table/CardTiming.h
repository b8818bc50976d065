#pragma once
// The fixed durations of the table's card motions and the flow's waits
// around them, in game seconds. The flow never waits for an animation to end:
// it waits these known times.
namespace koikoi::table {

inline constexpr float actionDelay = 0.35f;        // moves into and within a hand
inline constexpr float TIME_SEND_CARD = 0.26f;     // laying a card on the table, deal stages
inline constexpr float TIME_TURN = 0.3f;           // turning a card where it lies
inline constexpr float TIME_CLICK_UP = 0.25f;      // the computer's pause before playing
inline constexpr float TIME_DELAY = 0.02f;         // a short extra pause
inline constexpr float TIME_DELAY_GET_CARD = 0.08f;  // between two captured cards flying

// Drawing orders the flow uses.
inline constexpr int kOrderFlyingCapture = 49;   // + i while the i-th capture flies
inline constexpr int kOrderDrawnCard = 96;
inline constexpr int kOrderDealtTableCard = 100;
inline constexpr int kOrderHand = 101;           // + place
inline constexpr int kOrderRaised = 109;
inline constexpr int kOrderDealerChoice = 111;
inline constexpr int kOrderPileView = 111;       // + i

}  // namespace koikoi::table
