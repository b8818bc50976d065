#pragma once
// One of the 48 cards on the table: a face and a back, two highlights, a
// touch area and the card code. Its operations are the table's vocabulary of
// motions; each starts its tweens and returns at once, and the caller waits
// the known duration itself.
//
// Orientation: at rotation (0, 0, 0) a card shows its back to the camera;
// turned half a turn about y, (0, -180, 0), it shows its face. The face is
// mirrored by that turn, so a face-up card's fan angle about z is applied
// with the opposite sign. Table, stock and captured cards have scale 1, hand
// and dealer-choice cards scale 2.
#include <functional>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "table/CardTiming.h"

namespace koikoi::table {

using engine::Vec3;

// How far from the middle Enter() sets a card out, in world units.
inline constexpr float kDealerCardOutX = 3.0f;

class Card {
public:
    using CardClick = std::function<void(Card&)>;

    // Builds the card's nodes under `parent` (which sits at the origin,
    // unrotated and unscaled, so local coordinates are world coordinates).
    Card(engine::Engine& engine, engine::Node& parent, int code);
    ~Card();
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    engine::Node& node() const { return *node_; }
    engine::Node& back() const { return *back_; }
    engine::Node& front() const { return *front_; }
    engine::Node& frameAffect() const { return *frameAffect_; }
    engine::Node& circleAffect() const { return *circleAffect_; }
    engine::BoxCollider& hoopTrigger() const;

    bool isBack = true;   // showing its back
    bool clickUp = false; // a hand card raised by a tap
    int order = 0;        // the sorting order last given
    CardClick OnClick;    // the tap listener; empty: taps are ignored
    int value = 0;        // card code
    bool isOn = false;    // a touch that began on this card is still down

    // Motions (all world-space moves of the card's position).
    void MoveTo(Vec3 point);
    // `scale` is the card's size where it arrives: the table's cards may be
    // larger than the captured ones (TableLayout::deskScale).
    void MoveToAndTurnLeft(Vec3 point, float scale = 1);
    void MoveToAndTurnRight(Vec3 point, float scale = 1);
    void SendTo(Vec3 point, float angle);
    void SendToAndTurn(Vec3 point, float angle);
    void PutTo(Vec3 point, float scale = 1);
    void OutTo(Vec3 point, float scale = 1);
    // Out of the stock to x = kDealerCardOutX * direct, doubled in size.
    void Enter(int direct);
    void Exit(int direct);
    void Turn();
    void TurnLeft();
    void TurnRight();
    // Moves to `point` and turns face down and upright over `duration`
    // (gathering onto the stock), the short way from whatever form the
    // card's rotation is in; scales back to 1 when `scaleBack`.
    void GatherTo(Vec3 point, float duration, bool scaleBack);
    // Shows the other side at once, keeping the angle about z.
    void setIsBack(bool back);
    void hide();
    void show();

    // State.
    void setSortOrder(int order);
    void ClickUp(bool up);
    // 0 no highlight, 1 the frame, 2 the circle; other values change nothing.
    void SetOutValue(int v);
    int outValue() const { return outValue_; }
    // Back to the stock's state for a new round: face down, unrotated, scale 1,
    // no highlight, not raised, touch area off.
    void reset();

    // Puts the card somewhere at once (no tween).
    void placeAt(Vec3 point);
    // Puts the card at once where SendTo (face down) or SendToAndTurn (face
    // up) would bring it: a hand card of a table laid out with no deal.
    void placeInHand(Vec3 point, float angle, bool faceUp);
    // Puts the card at once face up, turned as MoveToAndTurnRight (`right`)
    // or MoveToAndTurnLeft leaves it: a table card laid out with no deal.
    void placeFaceUp(Vec3 point, bool right, float scale = 1);

    // Tap detection, once per frame with the first touch: `hit` is the touch
    // area the camera's ray met first (nullptr for none). A tap counts when
    // the touch both begins and ends on this card.
    void onTouch(engine::TouchPhase phase, const engine::BoxCollider* hit);

    // Which face the camera sees now (from the card's rotation).
    bool showsFace() const;

private:
    void turnInstantlyAboutZ(float degrees);
    void settleFaceUp();
    float nearestZ(float target) const;
    void setTouchDepth(float depth);
    void updateFaces();

    engine::Engine& engine_;
    engine::Node* node_ = nullptr;
    engine::Node* back_ = nullptr;
    engine::Node* front_ = nullptr;
    engine::Node* frameAffect_ = nullptr;
    engine::Node* circleAffect_ = nullptr;
    int outValue_ = 0;
};

}  // namespace koikoi::table
