#pragma once
// The table screen as the screen controller sees it: the whole table game
// (its controller, turns, score sheet and match) with the koi-koi dialog,
// the rating dialog, the in-game menu and the sound panel. Entering the
// table starts a match; the back key and the menu button open the in-game
// menu.
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

#include "base/Random.h"
#include "engine/FrameHandlers.h"
#include "play/TableGame.h"
#include "screens/DealRevealPanel.h"
#include "screens/InGamePanels.h"
#include "screens/KoiKoiPanel.h"
#include "screens/QuestionAside.h"
#include "screens/QuestionPeek.h"
#include "screens/ModalPanel.h"
#include "screens/RoundReplayPanel.h"
#include "screens/ScreenHost.h"
#include "table/MemoryAidStrip.h"

namespace koikoi::screens {

class TableScreen : public Screen {
  public:
    TableScreen(engine::Engine& engine, storage::Prefs& prefs, base::Random& random, ScreenHost& host);
    ~TableScreen() override;

    engine::Node& canvasNode() override;
    void setShown(bool shown) override;
    void onLoaded() override;
    // The back key answers the topmost panel or dialog as its cancel would
    // (the leave question: the match goes on), and only that; with none open
    // it opens the in-game menu.
    void onBackKey() override;
    // The table follows a new window size mid-match, even mid-motion.
    void onResized() override;

    play::TableGame& game() { return *game_; }
    // Asked each time the table is entered: a saved match to lay out and
    // carry on instead of dealing a new one (null or unset: a new match).
    std::function<const rules::Match*()> continuedMatch;
    play::MainScene& scene() { return game_->scene(); }
    InGameMenu& menu() { return *menu_; }
    // The menu button at the table's top centre; pressable from a match's
    // start until the table is left.
    engine::Button& btnSetting() { return *btnSetting_; }
    KoiKoiPanel& dlgGoStop() { return *dlgGoStop_; }
    const QuestionPeek& questionPeek() const { return *questionPeek_; }
    RatePanel& dlgRate() { return *dlgRate_; }
    // Asked when the menu's way to the title would throw a match away.
    ModalPanel& dlgLeave() { return *dlgLeave_; }
    // The round's deal, opened from beside the sheet's next button.
    DealRevealPanel& dealReveal() { return *dealReveal_; }
    // The memory aid along the table's foot (shown while its setting is on).
    table::MemoryAidStrip& memoryAid() { return *memoryAid_; }
    // The round just played, replayed move by move from beside the sheet's next button.
    RoundReplayPanel& roundReplay() { return *roundReplay_; }
    bool isQuit() const { return game_->scene().isQuit(); }

    // The menu's and the sound panel's own handlers. The menu's way to the
    // title asks first while a match is under way.
    void onQuitPressed();
    void onQuit() { game_->match().onQuit(); }
    void onCancel() { game_->match().onCancel(); }
    void onConfirm() { game_->match().onConfirm(); }
    // The rating dialog's answers.
    void onFiveStar();
    void onOneToFour() {}

  private:
    play::MatchHooks makeHooks();
    void buildMenuButton();
    void buildDealReveal();
    void buildMemoryAid();
    void placeMenuButton();
    // Writes the koi-koi receipt of the player who is asked into the dialog
    // and places it above that player's captured piles.
    void prepareGoStop();
    void showGoStop();

    engine::Engine& engine_;
    storage::Prefs& prefs_;
    ScreenHost& host_;
    engine::Node* panels_ = nullptr;
    engine::Image* dialogMask_ = nullptr;
    engine::Node* menuCanvas_ = nullptr;
    engine::Button* btnSetting_ = nullptr;
    engine::FrameHandlerId placeHandler_ = 0;
    std::unique_ptr<KoiKoiPanel> dlgGoStop_;
    std::unique_ptr<QuestionAside> questionAside_;
    std::unique_ptr<QuestionPeek> questionPeek_;
    std::unique_ptr<RatePanel> dlgRate_;
    std::unique_ptr<ModalPanel> dlgLeave_;
    std::unique_ptr<InGameMenu> menu_;
    std::unique_ptr<DealRevealPanel> dealReveal_;
    engine::FrameHandlerId dealHandler_ = 0;
    rules::RoundRecord roundRecord_;
    std::unique_ptr<RoundReplayPanel> roundReplay_;
    std::unique_ptr<table::MemoryAidStrip> memoryAid_;
    engine::FrameHandlerId memoryHandler_ = 0;
    std::pair<int, int> memoryAidSize_{};
    std::unique_ptr<play::TableGame> game_;
};

}  // namespace koikoi::screens
