#include "table/Card.h"

#include <cmath>
#include <string>

#include "art/Pictures.h"
#include "engine/Node.h"
#include "rules/CardCode.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Sprite.h"
#include "table/TableArt.h"

namespace koikoi::table {
namespace {

constexpr float kTouchDepthStep = 0.00001f;
constexpr float kPi = 3.1415927f;

engine::Node& makeFace(engine::Engine& engine, engine::Node& parent, const char* name,
                       const std::string& picture, Vec3 localPosition, Vec3 localEuler) {
    engine::Node& n = parent.createChild(name);
    engine::Sprite& s = n.addSprite();
    setSpritePicture(engine, s, picture);
    n.localPosition = localPosition;
    n.localEuler = localEuler;
    return n;
}

}  // namespace

Card::Card(engine::Engine& engine, engine::Node& parent, int code) : value(code), engine_(engine) {
    node_ = &parent.createChild("card_" + std::to_string(code));
    back_ = &makeFace(engine, *node_, "back", "card/back", Vec3{}, Vec3{});
    // The face and the highlights look away from the camera until the card
    // turns; a half turn about y brings them round, reading the right way.
    front_ = &makeFace(engine, *node_, "front", art::cardFaceName(code), Vec3{}, Vec3{0, 180, 0});
    frameAffect_ = &makeFace(engine, *node_, "frameAffect", "card/frame", Vec3{0, 0, 0.0002f},
                             Vec3{0, 180, 0});
    circleAffect_ = &makeFace(engine, *node_, "circleAffect", "card/circle", Vec3{0, 0, 0.0003f},
                              Vec3{0, 180, 0});
    frameAffect_->setActive(false);
    circleAffect_->setActive(false);
    // The frame breathes; the circle turns slowly.
    frameAffect_->addAnimator(engine.tweens()).addClip("Loop", [](engine::Node& self, engine::Tweens& t) {
        self.sprite()->color.a = 1;
        t.fade(self, 0.45f, 0.6f).ease(engine::Ease::InOutSine).loops(engine::kEndless, engine::LoopType::Yoyo);
    });
    circleAffect_->addAnimator(engine.tweens()).addClip("Loop", [](engine::Node& self, engine::Tweens& t) {
        self.localEuler.z = 0;
        t.rotate(self, Vec3{0, 180, 90}, 1.0f).ease(engine::Ease::Linear).loops(engine::kEndless, engine::LoopType::Incremental);
    });

    engine::BoxCollider& box = node_->addCollider();
    box.size = Vec3{1.49f, 2.32f, 0.0f};
    box.enabled = false;
    // Before any sorting order is given, the code decides which card is on top.
    setTouchDepth(static_cast<float>(rules::getValue(code) + 4 * rules::getMonth(code)) *
                  kTouchDepthStep);
}

Card::~Card() { engine_.tweens().kill(*node_); }

engine::BoxCollider& Card::hoopTrigger() const { return *node_->collider(); }

void Card::MoveTo(Vec3 point) { engine_.tweens().move(*node_, point, actionDelay); }

void Card::MoveToAndTurnLeft(Vec3 point, float scale) {
    engine_.tweens().move(*node_, point, actionDelay);
    if (scale != node_->localScale.x)
        engine_.tweens().scale(*node_, Vec3{scale, scale, node_->localScale.z}, actionDelay);
    engine_.tweens().rotate(*node_, Vec3{0, 179.999f, 0}, actionDelay);
    isBack = false;
}

void Card::MoveToAndTurnRight(Vec3 point, float scale) {
    engine_.tweens().move(*node_, point, actionDelay);
    if (scale != node_->localScale.x)
        engine_.tweens().scale(*node_, Vec3{scale, scale, node_->localScale.z}, actionDelay);
    engine_.tweens().rotate(*node_, Vec3{0, -179.999f, 0}, actionDelay);
    isBack = false;
}

void Card::SendTo(Vec3 point, float angle) {
    auto& t = engine_.tweens();
    t.move(*node_, point, actionDelay);
    t.scale(*node_, Vec3{2, 2, node_->localScale.z}, actionDelay);
    if (isBack) {
        t.rotate(*node_, Vec3{0, 0, nearestZ(angle)}, actionDelay);
    } else {
        settleFaceUp();
        t.rotate(*node_, Vec3{0, -180, nearestZ(-angle)}, actionDelay);
    }
}

void Card::SendToAndTurn(Vec3 point, float angle) {
    turnInstantlyAboutZ(-180.0f);
    auto& t = engine_.tweens();
    t.move(*node_, point, actionDelay);
    t.scale(*node_, Vec3{2, 2, node_->localScale.z}, actionDelay);
    t.rotate(*node_, Vec3{179.999f, 0, -180.0f - angle}, actionDelay);
    isBack = false;
}

void Card::PutTo(Vec3 point, float scale) {
    auto& t = engine_.tweens();
    t.scale(*node_, Vec3{scale, scale, node_->localScale.z}, TIME_SEND_CARD);
    t.move(*node_, point, TIME_SEND_CARD);
}

void Card::OutTo(Vec3 point, float scale) {
    auto& t = engine_.tweens();
    t.kill(*node_);
    t.scale(*node_, Vec3{scale, scale, node_->localScale.z}, TIME_SEND_CARD);
    t.move(*node_, point, TIME_SEND_CARD);
    if (!isBack) {
        settleFaceUp();
        t.rotate(*node_, Vec3{0, -180, nearestZ(0)}, TIME_SEND_CARD);
    } else {
        // The computer's card flips face up on its way and arrives unrotated.
        turnInstantlyAboutZ(180.0f);
        t.rotate(*node_, Vec3{-179.99f, 0, nearestZ(-180)}, TIME_SEND_CARD);
        isBack = false;
    }
}

void Card::Enter(int direct) {
    auto& t = engine_.tweens();
    const float d = static_cast<float>(direct);
    engine::Tween seq = t.sequence(node_);
    seq.append(t.moveX(*node_, 4 * d, 0.33f).ease(engine::Ease::InOutSine));
    seq.append(t.moveX(*node_, kDealerCardOutX * d, 0.33f).ease(engine::Ease::InOutSine));
    seq.insert(0.15f, t.scale(*node_, Vec3{2, 2, 1}, 0.51f).ease(engine::Ease::InOutSine));
}

void Card::Exit(int direct) {
    auto& t = engine_.tweens();
    const float d = static_cast<float>(direct);
    engine::Tween seq = t.sequence(node_);
    seq.append(t.moveX(*node_, 4 * d, 0.33f).ease(engine::Ease::InOutSine));
    seq.append(t.moveX(*node_, 0, 0.33f).ease(engine::Ease::InOutSine));
    seq.insert(0, t.scale(*node_, Vec3{1, 1, 1}, 0.51f).ease(engine::Ease::InOutSine));
    seq.insert(0, t.rotate(*node_, Vec3{0, 0, 0}, 0.66f).ease(engine::Ease::InOutSine));
}

void Card::Turn() { engine_.tweens().rotate(*node_, Vec3{0, -180, 0}, TIME_TURN); }

void Card::TurnLeft() {
    engine_.tweens().rotate(*node_, Vec3{0, -179.9f, 0}, 1.5f * TIME_TURN).ease(engine::Ease::InOutSine);
}

void Card::TurnRight() {
    engine_.tweens().rotate(*node_, Vec3{0, 179.9f, 0}, 1.5f * TIME_TURN).ease(engine::Ease::InOutSine);
}

void Card::GatherTo(Vec3 point, float duration, bool scaleBack) {
    auto& t = engine_.tweens();
    t.move(*node_, point, duration);
    // A face-up hand card flipped over its horizontal axis, (180, 0, -180 - a),
    // would swing half a turn about z on its way; (0, -180, -a) turns over
    // about the vertical axis only.
    settleFaceUp();
    t.rotate(*node_, Vec3{0, 0, nearestZ(0)}, duration);
    // Hand cards, and table cards drawn larger than the stock's, shrink back.
    if (scaleBack || node_->localScale.x != 1.0f) t.scale(*node_, Vec3{1, 1, 1}, duration);
}

void Card::setIsBack(bool back) {
    if (back == isBack) return;
    // Half a turn about the vertical axis; the angle about z keeps its look.
    Vec3& e = node_->localEuler;
    e.y += back ? 180.0f : -180.0f;
    e.z = -e.z;
    isBack = back;
}

void Card::hide() { node_->setActive(false); }
void Card::show() { node_->setActive(true); }

void Card::setSortOrder(int newOrder) {
    order = newOrder;
    for (engine::Node* n : {back_, front_, frameAffect_, circleAffect_}) {
        n->sprite()->sortingOrder = newOrder;
    }
    setTouchDepth(static_cast<float>(newOrder) * kTouchDepthStep);
}

void Card::ClickUp(bool up) {
    clickUp = up;
    setTouchDepth(static_cast<float>(up ? order + 10 : order) * kTouchDepthStep);
}

void Card::SetOutValue(int v) {
    if (v < 0 || v > 2) return;
    outValue_ = v;
    frameAffect_->setActive(v == 1);
    circleAffect_->setActive(v == 2);
    for (engine::Node* n : {frameAffect_, circleAffect_}) {
        engine::Animator* a = n->animator();
        if (!a) continue;
        if (n->active()) {
            a->play("Loop");  // restarts from its first frame
        } else {
            a->stop();
        }
    }
}

void Card::reset() {
    hoopTrigger().enabled = false;
    node_->localEuler = Vec3{};
    node_->localScale = Vec3{1, 1, 1};
    SetOutValue(0);
    clickUp = false;
    isBack = true;
}

void Card::placeAt(Vec3 point) { node_->localPosition = point; }

void Card::placeInHand(Vec3 point, float angle, bool faceUp) {
    node_->localPosition = point;
    node_->localScale = Vec3{2, 2, node_->localScale.z};
    node_->localEuler = faceUp ? Vec3{179.999f, 0, -180.0f - angle} : Vec3{0, 0, angle};
    isBack = !faceUp;
}

void Card::placeFaceUp(Vec3 point, bool right, float scale) {
    node_->localPosition = point;
    node_->localScale = Vec3{scale, scale, node_->localScale.z};
    node_->localEuler = Vec3{0, right ? -179.999f : 179.999f, 0};
    isBack = false;
}

void Card::onTouch(engine::TouchPhase phase, const engine::BoxCollider* hit) {
    if (!OnClick || !hoopTrigger().enabled) {
        isOn = false;
        return;
    }
    const bool onMe = hit == &hoopTrigger();
    if (phase == engine::TouchPhase::Began) {
        isOn = onMe;
    } else if (phase == engine::TouchPhase::Ended) {
        const bool tapped = onMe && isOn;
        isOn = false;
        if (tapped) {
            CardClick listener = OnClick;  // the listener may clear itself
            listener(*this);
        }
    } else if (phase == engine::TouchPhase::Cancelled) {
        isOn = false;
    }
}

bool Card::showsFace() const {
    const Vec3 e = node_->localEuler;
    return std::cos(e.x * kPi / 180.0f) * std::cos(e.y * kPi / 180.0f) < 0;
}

void Card::turnInstantlyAboutZ(float degrees) { node_->localEuler.z += degrees; }

// Rotations are tweened angle by angle, so two settings that look the same
// can be far apart. A face-up card that arrived flipped over its horizontal
// axis, (±180, 0, z), is the same as (0, -180, z + 180): switching to that
// form before a turn keeps the card from flipping over on its way.
void Card::settleFaceUp() {
    Vec3& e = node_->localEuler;
    if (std::fabs(std::fabs(e.x) - 180.0f) < 0.5f && std::fabs(e.y) < 0.5f) e = Vec3{0, -180, e.z + 180};
}

// The target angle about z, moved by whole turns to lie within half a turn
// of the current one, so a card never spins round on its way.
float Card::nearestZ(float target) const {
    const float current = node_->localEuler.z;
    while (target - current > 180.0f) target -= 360.0f;
    while (target - current < -180.0f) target += 360.0f;
    return target;
}

void Card::setTouchDepth(float depth) { hoopTrigger().center = Vec3{0, 0, depth}; }

}  // namespace koikoi::table
