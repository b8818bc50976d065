#pragma once
// Hold to look at the table under the koi-koi question: a finger held on
// the dialog (anywhere but its two buttons) for a moment hides it and its
// dimming, so the piles and plates it covers can be read; lifting the
// finger brings it back as it was. Nothing is answered by the hold.
#include <functional>

#include "engine/Engine.h"

namespace koikoi::screens {

class KoiKoiPanel;

class QuestionPeek {
  public:
    static constexpr double kHoldSeconds = 0.35;

    QuestionPeek(engine::Engine& engine, engine::Node& owner, KoiKoiPanel& question,
                 std::function<void(bool)> setMask, std::function<void(bool)> setOverlay);
    ~QuestionPeek();
    QuestionPeek(const QuestionPeek&) = delete;
    QuestionPeek& operator=(const QuestionPeek&) = delete;

    bool peeking() const { return peeking_; }

  private:
    void update();
    void show(bool shown);

    engine::Engine& engine_;
    KoiKoiPanel& question_;
    std::function<void(bool)> setMask_;     // the dialog's own dimming
    std::function<void(bool)> setOverlay_;  // the table's dark overlay under it
    bool holding_ = false;  // a touch began on the dialog's body
    double heldSince_ = 0;
    bool peeking_ = false;
    engine::FrameHandlerId handler_ = 0;
};

}  // namespace koikoi::screens
