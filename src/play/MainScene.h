#pragma once
// The table screen's controller: the match model and its chain of steps.
// It owns the match in progress (a rules::Match, the only holder of rules
// state), the 48 card sprites, the sprites of the table piles and the
// table's presentation objects, and conducts the round from its start to
// the first turn. The steps live in files by phase (set-up of the screen,
// the round's deal, the dealer choice); the presentation they drive lives
// in table/.
//
// The steps send the model commands and animate its events (EventQueue)
// one by one; each event reaches the event log as its step shows it.
// Every step either calls the next one directly, schedules a named method
// after a fixed time, or runs a timed step sequence. No step waits for an
// animation: the fixed delays cover the animations they follow.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "rules/Player.h"
#include "engine/Engine.h"
#include "play/DealerPick.h"
#include "play/EventQueue.h"
#include "rules/DealRules.h"
#include "rules/Match.h"
#include "rules/MatchLog.h"
#include "storage/Prefs.h"
#include "table/Announcements.h"
#include "table/Card.h"
#include "table/GainDisplay.h"
#include "table/TableLayout.h"
#include "table/TableView.h"

namespace koikoi::play {

using table::Card;
using engine::Vec2;
using engine::Vec3;

// What the table asks of the screens above it: texts in the current
// language, the language's name and the sound effects. Empty functions mean
// no text and silence.
struct TableServices {
    std::function<std::string(const std::string& key)> text;
    std::function<std::string()> language;  // "Japanese", "English", ...
    std::function<void(const std::string& name)> playSound;
};

class MainScene {
public:
    // Timing constants of the table, seconds.
    static constexpr float actionDelay = table::actionDelay;
    static constexpr float TIME_SEND_CARD = table::TIME_SEND_CARD;
    static constexpr float TIME_TURN = table::TIME_TURN;
    static constexpr float TIME_CLICK_UP = table::TIME_CLICK_UP;
    static constexpr float TIME_DELAY = table::TIME_DELAY;
    static constexpr float TIME_DELAY_GET_CARD = table::TIME_DELAY_GET_CARD;

    // The first stage of set-up: cards, players, the table's objects.
    MainScene(engine::Engine& engine, storage::Prefs& prefs, base::Random& random, TableServices services);
    ~MainScene();
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    // The second stage, just before the screen's first frame: the layout for
    // the screen and the state of a fresh table.
    void start();
    // The layout again for the screen's present size, the view, plates and
    // resting cards moved to it; false before the table's start step.
    bool relayout();
    // Per-frame work while the table is shown: taps on cards.
    void update();

    // --- round set-up ---
    void reset();
    void gameStart();
    void RandCard();
    void SendCard();
    void moveDeskCard();
    void gameRestart();
    void recycleCard();
    void recycleCardAndStart();
    void gameOver();
    void ShowImageSelect(const std::string& text, float delay);
    void HideSelect();
    void OrderDeskCard();

    // --- dealer choice ---
    DealerPick& dealerPick() { return *dealerPick_; }
    // Who deals, on the dealer labels.
    void setDealerLabels();
    // Each side's koi-koi calls of the round beside its name ("2 Koi-Koi").
    void showKoiKoiMarks();

    // --- the enlarged view of a captured pile ---
    // Opens the pile that holds `card` (of whichever player holds it);
    // false when the card is in no captured pile.
    bool showGainCards(const Card& card);
    // Closes the view: every captured card back to its slot.
    void hideGainCards();

    // --- where the turn flow takes over ---
    // The first turn begins here. Until the turn flow is attached (by
    // setTurnFlow), the round rests in this state: `turnReady` is set and
    // the chain stops.
    void playerActive();
    void setTurnFlow(std::function<void()> flow) { turnFlow_ = std::move(flow); }
    void setRoundOver(std::function<void()> over) { roundOver_ = std::move(over); }
    // The round's score sheet clears itself at every reset.
    void setScoreSheetReset(std::function<void()> clear) { scoreSheetReset_ = std::move(clear); }
    // The chain rests where the first turn begins (set by playerActive, or
    // by a table laid straight out to a turn under way).
    bool turnReady() const { return turnReady_; }
    void markTurnReady() { turnReady_ = true; }
    // The touch area the last ray of update() hit, when that ray was cast in
    // this frame, so the hand's touch handler of the same frame casts no second ray.
    std::optional<const engine::BoxCollider*> touchHitThisFrame() const;
    // gameOver was reached: a dealt-hand yaku ended the round.
    bool dealEndedRound() const { return dealEndedRound_; }

    // --- the match model ---
    // The match in progress. The flow's steps send it the commands; tests
    // and the screens read it.
    rules::Match& match() { return match_; }
    const rules::Match& match() const { return match_; }
    // What the model did and the table has not shown yet.
    EventQueue& events() { return events_; }
    // The match as the table shows it now: the model as it stood after the
    // last event shown (the model itself runs ahead of the animations).
    const rules::Match& shown() const { return shown_; }
    // Shows an event: the table's picture of the match moves to it and the
    // event log gets its line, at the table clock's time.
    void present(const QueuedEvent& event);
    // Shows an event without its log line (it is written later).
    void show(const QueuedEvent& event);
    // Writes the event's line to the event log only.
    void logEvent(const QueuedEvent& event);
    // The event log from now on (nullptr: none).
    void setLog(rules::GameLog* log);
    // Drops every event not shown and shows the model as it stands (the
    // table is laid out anew from it).
    void showModel();
    // A new match on the model (house rules and strength as the settings
    // read now), waiting for the dealer pick; its start reaches the log at once.
    void newMatch();
    // A match that skips the dealer pick, `dealer` dealing its first round
    // (house rules and strength as the settings read now).
    void startRoundDealtBy(int dealer);
    // The table laid out straight to `match` (no deal animation); the turn
    // flow carries on from its phase. Used by tests that arrange a table.
    void adoptMatch(const rules::Match& match);
    // The round whose label the table shows (0 before a match's first deal).
    int shownRound() const { return shownRound_; }
    void clearShownRound() { shownRound_ = 0; }

    // --- where the sprites lie ---
    // The card sprites in deck order; the stock is its front.
    const std::vector<Card*>& deck() const { return cardList_; }
    // Sprites in the stock.
    int stockCount() const { return onDeskCount_; }
    // The stock's top sprite, taken off it (nullptr when it is empty).
    Card* takeFromStock();
    // The sprites of table pile k as the shown match holds it (16: the
    // overflow place).
    std::vector<Card*> pileCards(int k);

    // The player left the table: pending steps do nothing.
    bool isQuit() const { return isQuit_; }
    void setQuit(bool quit) { isQuit_ = quit; }
    // An enlarged captured pile is open.
    bool pileViewOpen() const { return isShowGainCard_; }
    // A new visit to the table: no enlarged pile counts as open.
    void dropPileView() { isShowGainCard_ = false; }

    // Layout values for this screen (valid after start()).
    const table::TableLayout& layout() const { return layout_; }
    table::TableView& view() { return *view_; }
    table::GainDisplay& gains() { return *gains_; }
    table::Announcements& announcements() { return *announcements_; }

    // The card object of a code, and the codes of a hand as the rules hold them.
    Card& cardOf(int code);
    std::vector<Card*> handCards(int player);
    engine::Node* handFourBanner() const { return handFour_; }
    engine::Node* bangBanner() const { return bang_; }
    engine::Engine& engine() { return engine_; }
    storage::Prefs& prefs() { return prefs_; }
    const TableServices& services() const { return services_; }
    std::string text(const std::string& key) const;
    void playSound(const std::string& name) const;
    // "Round n" in the current language for round `n`.
    std::string roundLabel(int n) const;
    // "3 rounds" and so on: the rounds of a match as the settings read now,
    // or as given (a resumed match keeps its own).
    std::string matchLengthLabel() const;
    std::string matchLengthLabel(int rounds) const;
    // "Easy", "Normal", "Hard" or "Master" in the current language for a strength.
    std::string levelName(int level) const;
    // The same for the match's strength.
    std::string levelName() const { return levelName(match_.computerLevel()); }

private:
    void createCards();
    void placeStock(int firstOrder);
    void sendToHand(Card& card, int player, int place);
    void sendToTable(Card& card, int pile);
    void blinkFourOfMonth(int month);
    bool endOnDealtHand();
    bool stackThreeOfMonth();
    void gatherCard(Card& card, bool scaleBack, float duration);
    int gatherPiles();
    void showDealtHandBanner(int holder, bool four);
    void layOutForScreen();

    engine::Engine& engine_;
    storage::Prefs& prefs_;
    TableServices services_;
    bool turnReady_ = false;
    bool dealEndedRound_ = false;
    const engine::BoxCollider* touchHit_ = nullptr;
    long long touchHitFrame_ = -1;
    std::vector<Card*> cardList_;
    int onDeskCount_ = 48;
    bool isQuit_ = false;
    bool isShowGainCard_ = false;
    rules::Match match_;
    EventQueue events_;
    rules::Match shown_;
    std::unique_ptr<rules::MatchLog> log_;
    int shownRound_ = 0;
    int sendStage_ = 0;
    table::TableLayout layout_;
    std::unique_ptr<table::TableView> view_;
    std::unique_ptr<table::GainDisplay> gains_;
    std::unique_ptr<table::Announcements> announcements_;
    std::unique_ptr<DealerPick> dealerPick_;
    std::vector<std::unique_ptr<Card>> cards_;  // in deck order
    std::function<void()> turnFlow_;
    std::function<void()> roundOver_;
    std::function<void()> scoreSheetReset_;
    engine::Node* handFour_ = nullptr;
    engine::Node* bang_ = nullptr;
};

}  // namespace koikoi::play
