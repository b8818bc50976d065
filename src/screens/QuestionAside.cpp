/*
 * Closes the koi-koi question for a menu and polls every frame until the panels are gone, then
 * reopens it if the match still waits for the answer.
 */
#include "screens/QuestionAside.h"

#include "screens/KoiKoiPanel.h"

namespace koikoi::screens {

QuestionAside::QuestionAside(engine::Engine& engine, engine::Node& owner, KoiKoiPanel& question,
                             std::function<void(bool)> setMask, std::function<bool()> panelsOpen,
                             std::function<bool()> stillAsked, std::function<void()> reopen)
    : engine_(engine),
      question_(question),
      setMask_(std::move(setMask)),
      panelsOpen_(std::move(panelsOpen)),
      stillAsked_(std::move(stillAsked)),
      reopen_(std::move(reopen)) {
    handler_ = engine_.addFrameHandler(owner, [this] { update(); });
}

QuestionAside::~QuestionAside() { engine_.removeFrameHandler(handler_); }

bool QuestionAside::setAside() {
    if (!question_.IsVisible()) return false;
    setMask_(false);
    question_.ClosePanel();
    aside_ = true;
    return true;
}

void QuestionAside::update() {
    // The menu must be up by the next update after setAside, or the question returns at once.
    if (!aside_ || panelsOpen_()) return;
    // Cleared before reopening so that one setAside brings at most one return.
    aside_ = false;
    if (stillAsked_()) reopen_();
}

}  // namespace koikoi::screens
