#pragma once
// The round's deal shown at its score sheet, so the player can check that
// the computer played fair: a button beside the sheet's next button opens a
// panel with the computer's hand as it was dealt and as the round left it,
// the stock in the order it is drawn (the cards the round never reached
// faded), and the line that the deck was shuffled before the deal and the
// computer saw neither the player's hand nor the stock. The panel takes
// every touch while it is up; its close button (or the back key) shuts it.
#include <functional>
#include <vector>

#include "engine/NodeFwd.h"
#include "rules/Match.h"
#include "rules/RoundDeal.h"

namespace koikoi::engine {
class Engine;
class Button;
class Image;
class Label;
}  // namespace koikoi::engine

namespace koikoi::screens {

class LocalizationManager;

class DealRevealPanel {
  public:
    // The button goes into `sheetCanvas` (the table's pixel canvas that holds
    // the sheet's next button), the panel into `panels` (a canvas of the
    // 1242-wide layout above the table).
    DealRevealPanel(engine::Engine& engine, engine::Node& sheetCanvas, engine::Node& panels,
                    const LocalizationManager& text);

    // Shows the button beside the next button while that one is up, at its
    // height and scale; hides it (and closes the panel) otherwise.
    void follow(const engine::Node& nextButton);
    // Opens the panel on the deal of `match`'s round (just ended).
    void open(const rules::Match& match);
    void close();
    bool isOpen() const;

    // Asked by the button for the match whose deal it shows.
    std::function<const rules::Match&()> shownMatch;
    // The "btn" effect of a press.
    std::function<void()> pressSound;

    engine::Button& showButton() const { return *showButton_; }
    engine::Button& closeButton() const { return *closeButton_; }
    // What the panel shows now (card codes), for tests.
    const rules::RoundDeal& shownDeal() const { return deal_; }
    const std::vector<int>& shownEndHand() const { return endHand_; }

  private:
    void clearCards();
    // Lays `cards` out in rows of `perRow` from (left, top), each `width`
    // wide, the first `bright` of them at full colour; returns the bottom.
    float addCardRows(const std::vector<int>& cards, int perRow, float width, float top,
                      int bright);
    engine::Label& addHeading(const char* key, float top);

    engine::Engine& engine_;
    const LocalizationManager& text_;
    engine::Node* root_ = nullptr;   // the mask and the sheet of paper, hidden when closed
    engine::Node* paper_ = nullptr;  // the panel, scaled to fit the screen's height
    engine::Node* cards_ = nullptr;  // the card pictures and headings of the deal shown
    engine::Button* showButton_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    engine::Label* fairLine_ = nullptr;
    rules::RoundDeal deal_;
    std::vector<int> endHand_;
};

}  // namespace koikoi::screens
