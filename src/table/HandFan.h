#pragma once
// The fan of a hand: cards on an arc whose outer cards of a full hand lie on
// the hand's row. The player's fan bulges upward and runs left to right; the
// computer's is the same fan turned half a turn about the table centre.
// Pure functions of the layout, the seat, the card count and the angle step.
#include "table/TableLayout.h"

namespace koikoi::table {

// How far a tapped hand card rises along its radius.
inline constexpr float kRaisedLift = 0.8f;

struct HandFan {
    const TableLayout* layout = nullptr;
    int id = 0;                   // 0 the player, 1 the computer
    int count = 0;                // cards now in the hand
    float handCardAngle = 5.0f;   // degrees between neighbours of a full hand

    // Half-width of a full hand (the designed 3.5 card steps, closed up where
    // the screen is too narrow for its outer cards), the arc's radius and the
    // centre's distance below the row.
    float halfWidth() const;
    float radius() const;
    float centreDepth() const;

    float getHandCardAngle(int pos) const;
    Vec3 getHandCardPosition(int pos) const;
    // The same place moved outward along the card's own radius by `up`.
    Vec3 getHandCardUpPosition(int pos, float up) const;
    // Place pos of a full eight-card hand, whatever the current count.
    float getStaticHandCardAngle(int pos) const;
    Vec3 getStaticHandCardPosition(int pos) const;

private:
    Vec3 onArc(float angleDegrees, float r) const;
};

}  // namespace koikoi::table
