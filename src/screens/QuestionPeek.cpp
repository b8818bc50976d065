/*
 * Watches the touch each frame and hides the koi-koi question while a finger rests on its body. A
 * touch that begins there arms holding_, and after kHoldSeconds show(false) switches off the
 * dialog's nodes, its mask and the table's overlay. The end of the touch, or of the question, ends
 * the peek.
 */
#include "screens/QuestionPeek.h"

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/KoiKoiPanel.h"

namespace koikoi::screens {
namespace {

bool inside(const engine::Node& node, engine::Vec2 p) { return node.rect()->screenBounds().contains(p); }

// Only the nodes are switched; the panel's own state is untouched, so IsVisible still tells a
// peeked question from a closed one.
void setDialogActive(const DialogParts& parts, bool active) {
    for (engine::Node* n : {parts.root, &parts.backImage->node(), &parts.yesButton->node(), &parts.noButton->node()})
        n->setActive(active);
}

}  // namespace

QuestionPeek::QuestionPeek(engine::Engine& engine, engine::Node& owner, KoiKoiPanel& question,
                           std::function<void(bool)> setMask, std::function<void(bool)> setOverlay)
    : engine_(engine), question_(question), setMask_(std::move(setMask)), setOverlay_(std::move(setOverlay)) {
    handler_ = engine_.addFrameHandler(owner, [this] { update(); });
}

QuestionPeek::~QuestionPeek() { engine_.removeFrameHandler(handler_); }

void QuestionPeek::show(bool shown) {
    setDialogActive(question_.parts(), shown);
    setMask_(shown);
    setOverlay_(shown);
    peeking_ = !shown;
}

void QuestionPeek::update() {
    const std::optional<engine::Touch>& touch = engine_.input().touch();
    // Checked before the general exit below, which would otherwise return on a vanished touch and
    // leave the question hidden.
    if (peeking_ && (!question_.IsVisible() || !touch || touch->phase == engine::TouchPhase::Ended ||
                     touch->phase == engine::TouchPhase::Cancelled)) {
        holding_ = false;
        // Answered meanwhile (the autoplay), it stays closed.
        if (question_.IsVisible()) {
            show(true);
        } else {
            // Closed meanwhile (answered, or set aside by the back key): the
            // table's overlay is the round's again, the dialog's mask its closer's.
            setOverlay_(true);
            peeking_ = false;
        }
        return;
    }
    // A touch that begins while the dialog is still animating is not armed later; the finger has
    // to be lifted and put down again.
    if (!touch || !question_.IsVisible() || question_.IsAnimation()) {
        holding_ = false;
        return;
    }
    const DialogParts& parts = question_.parts();
    switch (touch->phase) {
        case engine::TouchPhase::Began:
            holding_ = inside(*parts.root, touch->position) && !inside(parts.yesButton->node(), touch->position) &&
                       !inside(parts.noButton->node(), touch->position);
            heldSince_ = engine_.clock().realTime();
            return;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // Held from 10.00, the dialog hides on the first frame at or after 10.35, wherever the
            // finger has moved since. Once peeking_ is set, further frames of the same hold do
            // nothing.
            if (holding_ && !peeking_ && engine_.clock().realTime() - heldSince_ >= kHoldSeconds) show(false);
            return;
        default:
            holding_ = false;
            return;
    }
}

}  // namespace koikoi::screens
