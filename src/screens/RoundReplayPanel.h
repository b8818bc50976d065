#pragma once
// The round just played, replayed at its sheet move by move from the
// round's record (rules/RoundRecord): both hands open, the table, both
// captured piles, a line that says what the step did (the card moved is
// framed), and at a koi-koi question or answer the receipt the asked side
// had. Back, forward and to the end step through it; close (or the back key)
// returns to the sheet. A button beside the sheet's next button opens it
// while a whole round is on record; it replays a copy of that record.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/RoundRecord.h"

namespace koikoi::screens {

class LocalizationManager;

class RoundReplayPanel {
  public:
    // As DealRevealPanel: the button into the sheet's canvas, the panel into `panels`.
    RoundReplayPanel(engine::Engine& engine, engine::Node& sheetCanvas, engine::Node& panels,
                     const LocalizationManager& text);

    // The record the table keeps; the button shows while it holds the round
    // whose sheet is up (`shownRound`).
    void follow(const engine::Node& nextButton, const rules::RoundRecord& record, int shownRound);
    void open(const rules::RoundRecord& record);
    void close();
    bool isOpen() const;

    void forward();
    void back();
    void toEnd();
    // The step shown (0 the deal) and how many there are.
    int step() const { return step_; }
    int stepCount() const { return static_cast<int>(steps_.size()); }
    // The match as the step shown left it, and the line that says what it did.
    const rules::Match* shownMatch() const;
    std::string caption() const;

    std::function<void()> pressSound;

    engine::Button& showButton() const { return *showButton_; }
    engine::Button& closeButton() const { return *closeButton_; }
    engine::Button& backButton() const { return *backButton_; }
    engine::Button& forwardButton() const { return *forwardButton_; }
    engine::Button& endButton() const { return *endButton_; }

  private:
    void draw();
    std::string cardWords(int code) const;

    engine::Engine& engine_;
    const LocalizationManager& text_;
    engine::Node* root_ = nullptr;
    engine::Node* paper_ = nullptr;
    engine::Node* drawn_ = nullptr;  // the step's cards and texts, made anew at each step
    engine::Label* title_ = nullptr;
    engine::Label* counter_ = nullptr;
    engine::Label* caption_ = nullptr;
    engine::Button* showButton_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    engine::Button* backButton_ = nullptr;
    engine::Button* forwardButton_ = nullptr;
    engine::Button* endButton_ = nullptr;
    const rules::RoundRecord* record_ = nullptr;
    // The round as it was when the replay opened: a copy, so the table may
    // go on (the autoplay presses on) while it stays open.
    std::vector<rules::ReplayStep> steps_;
    int step_ = 0;
};

}  // namespace koikoi::screens
