#pragma once
// What the match flow asks of the screens above the table: the koi-koi
// dialog, the rating dialog, whether a dialog or panel covers the table, and
// the way back to the title. The screens wire these when they build the
// table screen; empty functions mean no dialog (tests wire their own).
#include <functional>

namespace koikoi::play {

struct MatchHooks {
    // Opens the koi-koi dialog; its yes answer must call onContinue and its
    // no answer onStop of the turn flow.
    std::function<void()> showGoStop;
    // Closes the koi-koi dialog without an answer (the autoplay answers it).
    std::function<void()> closeGoStop;
    // True while the koi-koi dialog, the in-game menu or the sound panel is visible.
    std::function<bool()> dialogShown;
    // Opens the rating dialog.
    std::function<void()> showRate;
    // True while the screen controller's fade runs (opacity strictly between 0 and 1).
    std::function<bool()> fading;
    // Fades the screen out and shows the title menu.
    std::function<void()> leaveToTitle;
    // The in-game menu's dim layer fades to 0.
    std::function<void()> hideDialogMask;
    // The menu button can be pressed.
    std::function<void(bool)> setMenuButtonEnabled;
};

}  // namespace koikoi::play
