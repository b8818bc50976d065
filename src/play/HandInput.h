#pragma once
// The table's per-frame handler: touches on the human's hand (a tap raises
// a card, a tap on the raised card plays it, a tap on a table pile of its
// month plays it there, a drag upward by more than a card height plays it,
// onto the highlighted pile it is let go over), the next touch closing the enlarged pile view, and
// the clock and battery labels at the top of the table.
#include "play/MainScene.h"
#include "table/StatusLabels.h"

namespace koikoi::play {

class TurnFlow;

class HandInput {
public:
    HandInput(MainScene& scene, TurnFlow& turns);
    ~HandInput();
    HandInput(const HandInput&) = delete;
    HandInput& operator=(const HandInput&) = delete;

    // Places the labels for the screen and fills them once.
    void layout();
    // Once per frame while the table is shown.
    void update();

    Card* dragCard = nullptr;
    Vec3 screenPosition;
    Vec3 offset;

    engine::Label& textTime() const;
    engine::Label& textBattery() const;
    int batteryLevel() const { return batteryLevel_; }  // the symbol's level, 0 to 4

private:
    void handleTouch();
    // The collider under a touch that begins in this frame (nullptr: none).
    const engine::BoxCollider* touchedCollider(const engine::Touch& touch) const;
    // A tap during the computer's move: the card is raised and held for the human's turn.
    void holdTapped(const engine::Touch& touch);
    void returnDragged();
    // The raised hand card, if any.
    Card* raisedCard();
    // The highlighted table pile (of `card`'s month) under a screen point, or -1.
    int pileUnder(Vec2 screen, const Card& card);
    void lowerOthers(const Card* except, bool move);
    void refreshBattery();
    void refreshClock();

    MainScene& s_;
    TurnFlow& turns_;
    table::StatusTimers timers_;
    engine::Node* textTime_ = nullptr;
    engine::Node* textBattery_ = nullptr;
    engine::Node* battery_ = nullptr;
    int batteryLevel_ = 2;
    engine::FrameHandlerId handler_{};
};

}  // namespace koikoi::play
