#pragma once
// The dealer choice at the start of a match: the two face-down cards the
// model drew, of different months, slide out of the stock, the player taps
// one (the model deals the first round at once), both turn over, and the
// holder of the earlier month deals; then the two go back and the deal is
// shown. Its steps are MainScene's scheduled calls (a table cleared drops them).
#include <functional>

#include "table/Card.h"

namespace koikoi::play {

class MainScene;

class DealerPick {
  public:
    explicit DealerPick(MainScene& scene);
    DealerPick(const DealerPick&) = delete;
    DealerPick& operator=(const DealerPick&) = delete;

    // The two cards the model drew come out and wait for a tap.
    void begin();
    // A new layout put the two cards back on the stock: they stand out again.
    void keepCardsOut();
    // True while the two cards wait for a tap.
    bool waiting() const { return open_ && one_ && one_->OnClick; }
    // The two cards (0 enters from the left; nullptr before they come out)
    // and the one the human picked.
    table::Card* card(int which) const { return which == 0 ? one_ : two_; }
    int picked() const { return which_; }
    // A dialog or panel is open over the table: taps are ignored.
    void setDialogOpen(bool open) { dialogOpen_ = open; }
    // Called when the two cards wait for the human's tap (the decision point).
    std::function<void()> onWait;

  private:
    void onCardClick(table::Card& tapped);
    void afterSelect();
    void afterShowMonth();
    void afterTurn();
    void putBack();
    void fadeLabels(int which, float alpha);

    MainScene& s_;
    table::Card* one_ = nullptr;  // enters from the left
    table::Card* two_ = nullptr;
    int which_ = 0;
    bool open_ = false;
    // From the two cards sliding out until they go back to the stock: a new
    // layout leaves them out beside it, not in it.
    bool out_ = false;
    bool dialogOpen_ = false;
};

}  // namespace koikoi::play
