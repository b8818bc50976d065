/*
 * Turns the frame's touch into moves of the human's hand cards and keeps the clock and battery
 * readouts current. The constructor registers a frame handler, which handles the touch first and
 * then steps the two refresh timers. A drag lives in dragCard, offset and the turn flow's isDrag
 * from the start of a touch to its end; the release either plays the card through OutCard or
 * leaves it raised. The order of the scene's hand cards gives both their places in the fan and
 * their sorting orders. The scene's layout has to be computed before layout runs here, since the
 * labels are placed from it.
 */
#include "play/HandInput.h"

#include <algorithm>
#include <string>

#include "art/Pictures.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/TurnFlow.h"
#include "table/HandFan.h"
#include "table/PileTap.h"

namespace koikoi::play {

namespace {

engine::Node& statusLabel(engine::Node& parent, const char* name) {
    engine::Node& n = parent.createChild(name);
    n.addRect();
    engine::Label& l = n.addLabel();
    l.fit = engine::TextFit::Both;
    l.alignment = engine::TextAlign::MiddleCenter;
    l.color = engine::Color{1, 1, 1, 0.9f};
    l.outline = 2;  // readable over the computer's hand, like the round label beside it
    return n;
}

}  // namespace

HandInput::HandInput(MainScene& scene, TurnFlow& turns) : s_(scene), turns_(turns) {
    engine::Node& canvas = s_.view().canvas();
    textTime_ = &statusLabel(canvas, "textTime");
    textBattery_ = &statusLabel(canvas, "textBattery");
    battery_ = &canvas.createChild("battery");
    battery_->addRect();
    battery_->addImage().raycastTarget = false;
    handler_ = s_.engine().addFrameHandler(s_.view().root(), [this] { update(); });
}

// The handler captured this, so without the removal the engine would go on calling update on a
// destroyed object.
HandInput::~HandInput() { s_.engine().removeFrameHandler(handler_); }

void HandInput::layout() {
    const table::TableLayout& l = s_.layout();
    // px scales lengths given for the reference width to this screen: at half that width px is
    // 0.5, and the 64 by 32 battery becomes 32 by 16. Positions count from the canvas centre, so
    // -w / 2 is the left edge and h / 2 the top.
    const float px = static_cast<float>(l.screenWidth) / table::kReferenceWidth;
    const float h = static_cast<float>(l.screenHeight);
    const float w = static_cast<float>(l.screenWidth);
    const float y = h / 2 - l.safeInsetTop - 110.0f * px;
    // The clock and the battery grow with the width up to the status labels'
    // size, which follows the readable size: wide shapes no longer enlarge them.
    const float statusFont = std::min(40 * px, static_cast<float>(l.statusFontSize()));
    textTime().fontSize = statusFont;
    textBattery().fontSize = statusFont;
    textTime_->localPosition = Vec3{-w / 2 + 150.0f * px, y, 0};
    battery_->rect()->sizeDelta = Vec2{64 * px, 32 * px};
    battery_->localPosition = Vec3{w / 2 - 230.0f * px, y, 0};
    textBattery_->localPosition = Vec3{w / 2 - 130.0f * px, y, 0};
    // Both are filled at once, because update refreshes them only when their timers fall due.
    refreshBattery();
    refreshClock();
}

void HandInput::refreshBattery() {
    const std::optional<float> fraction = s_.engine().platform().batteryLevel();
    // A machine without a battery shows neither the symbol nor a made-up level.
    battery_->setActive(fraction.has_value());
    textBattery_->setActive(fraction.has_value());
    // batteryLevel_ keeps its last value here, or its initial 2 if no level was ever read.
    if (!fraction) return;
    const int level = table::GetBatteryLevel(*fraction);
    textBattery().setText(std::to_string(level) + "%");
    batteryLevel_ = table::batteryWidgetLevel(level);
    battery_->image()->setPicture(art::file("ui/battery" + std::to_string(batteryLevel_)));
}

void HandInput::refreshClock() {
    const engine::TimeOfDay now = s_.engine().platform().timeOfDay();
    textTime().setText(table::clockText(now.hour, now.minute));
}

void HandInput::update() {
    handleTouch();
    bool batteryDue = false, clockDue = false;
    timers_.step(static_cast<float>(s_.engine().clock().deltaTime()), batteryDue, clockDue);
    if (batteryDue) refreshBattery();
    if (clockDue) refreshClock();
}

// Gives each hand card but `except` its fan sorting order again and, with `move`, its place as
// well. With `move` false a raised card stays raised and only drops back in the order; a null
// `except` covers the whole hand.
void HandInput::lowerOthers(const Card* except, bool move) {
    const std::vector<Card*> hand = s_.handCards(0);
    // The fan is sized for the whole hand, `except` included, so the others leave its place free.
    const table::HandFan fan{&s_.layout(), 0, static_cast<int>(hand.size())};
    for (size_t i = 0; i < hand.size(); ++i) {
        Card* card = hand[i];
        if (card == except) continue;
        if (move) {
            card->ClickUp(false);
            card->MoveTo(fan.getHandCardPosition(static_cast<int>(i)));
        }
        card->setSortOrder(table::kOrderHand + static_cast<int>(i));
    }
}

void HandInput::returnDragged() {
    dragCard = nullptr;
    turns_.isDrag = false;
    lowerOthers(nullptr, true);  // every hand card, the dragged one too, to its place in the fan
    turns_.refreshDeskCardColor();
}

Card* HandInput::raisedCard() {
    for (Card* card : s_.handCards(0))
        if (card->clickUp) return card;
    return nullptr;
}

// Collects one spot for each card on the table, not one for each pile, so a pile of three cards
// offers three places to hit. An empty table gives -1 like a miss.
int HandInput::pileUnder(Vec2 screen, const Card& card) {
    std::vector<table::PileSpot> spots;
    for (int k = 0; k <= rules::kOverflow; ++k) {
        for (const Card* c : s_.pileCards(k)) spots.push_back({k, rules::getMonth(c->value), c->node().worldPosition()});
    }
    if (spots.empty()) return -1;
    // The point is taken at the depth of the first card found, and that one depth serves for all
    // spots.
    const Vec3 point = s_.engine().camera().screenToWorld(screen, spots.front().centre.z);
    return table::pileAt(point, rules::getMonth(card.value), spots, s_.layout().cardWidth, s_.layout().cardHeight);
}

const engine::BoxCollider* HandInput::touchedCollider(const engine::Touch& touch) const {
    // One ray per frame: the table's tap handler may have cast it already.
    if (const auto cast = s_.touchHitThisFrame()) return *cast;
    if (const auto hit = s_.engine().raycast(touch.position)) return hit->collider;
    return nullptr;
}

void HandInput::holdTapped(const engine::Touch& touch) {
    const engine::BoxCollider* collider = touchedCollider(touch);
    if (!collider) return;
    const std::vector<Card*> hand = s_.handCards(0);
    // The test comes before the decrement, so the unsigned index stops at 0: five cards run from 4
    // down to 0.
    for (size_t i = hand.size(); i-- > 0;) {
        Card* card = hand[i];
        if (&card->hoopTrigger() != collider) continue;
        // Raised as a tap on the human's turn raises it; it plays when that turn begins.
        const table::HandFan fan{&s_.layout(), 0, static_cast<int>(hand.size())};
        card->ClickUp(true);
        card->MoveTo(fan.getHandCardUpPosition(static_cast<int>(i), 0.8f));
        card->setSortOrder(table::kOrderRaised);
        lowerOthers(card, true);
        // HumanSeat::decide takes the card from here. A later tap on another card replaces it, and
        // lowerOthers then puts the earlier one back.
        turns_.human().heldCard = card;
        return;
    }
}

void HandInput::handleTouch() {
    const std::optional<engine::Touch>& touch = s_.engine().input().touch();
    // This check comes first: while a pile is enlarged every touch ends here, so the one that
    // closes it cannot also pick up a hand card.
    if (s_.pileViewOpen()) {
        if (touch && touch->phase == engine::TouchPhase::Began) s_.hideGainCards();
        return;
    }
    // mayHoldCard is false once canOut is set, so this branch does not compete with the touches of
    // the human's own turn.
    if (touch && touch->phase == engine::TouchPhase::Began && !turns_.isDialogShow() && turns_.human().mayHoldCard()) {
        holdTapped(*touch);
        return;
    }
    const bool blocked = turns_.isDialogShow() || !turns_.human().canOut;
    // A drag blocked midway is kept until its touch ends or is gone. If the panel closes before
    // that, the card goes on following the finger.
    if (blocked && turns_.isDrag && dragCard && (!touch || touch->phase == engine::TouchPhase::Ended ||
                                touch->phase == engine::TouchPhase::Cancelled)) {
        // Released while a panel is up: the card is not played, so it goes back.
        returnDragged();
        return;
    }
    if (blocked || !touch) return;
    const engine::Camera& camera = s_.engine().camera();
    switch (touch->phase) {
        case engine::TouchPhase::Began: {
            const engine::BoxCollider* collider = touchedCollider(*touch);
            const std::vector<Card*> hand = s_.handCards(0);
            for (auto it = hand.rbegin(); collider && it != hand.rend(); ++it) {
                Card* card = *it;
                if (&card->hoopTrigger() != collider) continue;
                card->setSortOrder(table::kOrderRaised);
                dragCard = card;
                const Vec3 world = card->node().worldPosition();
                const Vec2 screen = camera.worldToScreen(world);
                screenPosition = Vec3{screen.x, screen.y, world.z};
                // Keeps the card from jumping to the finger. With the card at x 2 and the finger
                // at 1.5 the offset is 0.5, so a finger moved to 3 puts the card at 3.5.
                offset = world - camera.screenToWorld(touch->position, world.z);
                turns_.isDrag = true;
                turns_.OnSelectCard(*card);
                // This call resets only the sorting orders of the others; their places follow once
                // the finger moves or the card is raised on release.
                lowerOthers(card, false);
                return;
            }
            // With a card raised, a tap on a highlighted table pile plays it there.
            if (Card* raised = raisedCard()) {
                const int pile = pileUnder(touch->position, *raised);
                // With -1 no pile was met, and the tap goes on to the checks below.
                if (pile >= 0) {
                    turns_.OutCard(0, *raised, pile);
                    return;
                }
            }
            // A tap on empty space changes nothing. A tap on some other collider resets the
            // sorting orders only, so a raised card stays raised.
            if (!collider) return;
            lowerOthers(nullptr, false);
            return;
        }
        case engine::TouchPhase::Moved: {
            if (!turns_.isDrag || !dragCard) return;
            const float depth = dragCard->node().worldPosition().z;
            dragCard->node().localPosition = camera.screenToWorld(touch->position, depth) + offset;
            // The dragged card is left out, so its clickUp survives the move and the release can
            // still read it.
            lowerOthers(dragCard, true);
            return;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: {
            if (!turns_.isDrag || !dragCard) return;
            Card* card = dragCard;
            // The drag is over whatever follows, so its state is cleared before the early return
            // and before OutCard runs.
            dragCard = nullptr;
            turns_.isDrag = false;
            const std::vector<Card*> hand = s_.handCards(0);
            const auto it = std::find(hand.begin(), hand.end(), card);
            if (it == hand.end()) return;
            const int pos = static_cast<int>(it - hand.begin());
            const table::HandFan fan{&s_.layout(), 0, static_cast<int>(hand.size())};
            const float restY = fan.getHandCardPosition(pos).y;
            // Height counts from the card's unraised place: with restY at -5 and a card height of
            // 2, a release above -3 plays it. A card already raised plays at any height, which is
            // what makes the second tap on it a play.
            if (card->node().worldPosition().y > restY + s_.layout().cardHeight || card->clickUp) {
                // Let go over a highlighted pile, it plays there; tapped, it asks when two piles match.
                const Vec2 at = camera.worldToScreen(card->node().worldPosition());
                // The card's own position decides the pile, not the finger's, which may be off by
                // the offset.
                turns_.OutCard(0, *card, pileUnder(at, *card));
                return;
            }
            // Released low and not raised before: this was the first tap, so the card only comes
            // up and waits for the second.
            card->ClickUp(true);
            card->MoveTo(fan.getHandCardUpPosition(pos, 0.8f));
            card->setSortOrder(table::kOrderRaised);
            lowerOthers(card, true);
            return;
        }
        default: return;
    }
}

engine::Label& HandInput::textTime() const {
    return *textTime_->label();
}

engine::Label& HandInput::textBattery() const {
    return *textBattery_->label();
}

}  // namespace koikoi::play
