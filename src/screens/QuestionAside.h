#pragma once
// One dialog at a time at the koi-koi question: the in-game menu (the back
// key, the menu button) takes the question's place instead of opening over
// it, and the question comes back, unanswered, once every panel over the
// table has closed (the menu cancelled, the sound panel confirmed, "Keep
// playing" at the leave question). Leaving the table drops it.
#include <functional>

#include "engine/Engine.h"

namespace koikoi::screens {

class KoiKoiPanel;

class QuestionAside {
  public:
    // panelsOpen: some menu panel or the leave question is up (or still
    // closing); stillAsked: the match waits for the player's koi-koi answer
    // and the table is not being left; reopen: shows the question again.
    QuestionAside(engine::Engine& engine, engine::Node& owner, KoiKoiPanel& question,
                  std::function<void(bool)> setMask, std::function<bool()> panelsOpen,
                  std::function<bool()> stillAsked, std::function<void()> reopen);
    ~QuestionAside();
    QuestionAside(const QuestionAside&) = delete;
    QuestionAside& operator=(const QuestionAside&) = delete;

    // Closes the question if it is up, to come back later; true if it was.
    bool setAside();
    bool aside() const { return aside_; }
    // The question was answered another way (the autoplay): nothing comes back.
    void drop() { aside_ = false; }

  private:
    void update();

    engine::Engine& engine_;
    KoiKoiPanel& question_;
    std::function<void(bool)> setMask_;
    std::function<bool()> panelsOpen_;
    std::function<bool()> stillAsked_;
    std::function<void()> reopen_;
    bool aside_ = false;
    engine::FrameHandlerId handler_ = 0;
};

}  // namespace koikoi::screens
