/*
 * Holds the match model, the card sprites and the objects that draw the table, and keeps the model
 * apart from the picture on screen. match_ reports to events_, while shown_ is a second copy that
 * moves on as steps present those events, or jumps to the present in showModel. The lookups of
 * hands, table piles and captured cards read shown_, so they agree with the picture when the model
 * is ahead. The constructor builds the objects, start computes the layout and puts the stock down,
 * and relayout repeats the layout later.
 */
#include "play/MainScene.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "base/TextTemplate.h"
#include "engine/Node.h"
#include "rules/CardCode.h"
#include "rules/ComputerLevel.h"
#include "engine/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Label.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/RoundValue.h"
#include "table/NotchManager.h"
#include "table/PileView.h"
#include "table/TableCards.h"
#include "rules/Yaku.h"
#include "table/TablePrefabs.h"

namespace koikoi::play {

MainScene::MainScene(engine::Engine& engine, storage::Prefs& prefs, base::Random& random, TableServices services)
    : engine_(engine), prefs_(prefs), services_(std::move(services)) {
    // The model draws every shuffle, dealer pick and computer decision from
    // its own random source, which starts where the game's stands.
    match_.random().setState(random.state());
    match_.setListener(&events_);
    shown_ = match_;
    table::registerTablePrefabs(engine_);
    view_ = std::make_unique<table::TableView>(engine_);
    gains_ = std::make_unique<table::GainDisplay>(engine_, *view_, prefs_);
    // The key is put together from the yaku's caption key: a captionKey of "Moon" would be looked
    // up as "Plate_Moon".
    gains_->plateName = [this](int slot) { return text(std::string("Plate_") + rules::yakuFact(slot).captionKey); };
    announcements_ = std::make_unique<table::Announcements>(
        engine_, *view_, [this](const std::string& name) { playSound(name); });
    // The banners' art is Japanese: other languages get the name beneath.
    announcements_->yakuCaption = [this](std::string_view key) {
        const bool japanese = services_.language && services_.language() == "Japanese";
        return japanese ? std::string() : text(std::string(key));
    };
    announcements_->text = [this](std::string_view key) { return text(std::string(key)); };

    dealerPick_ = std::make_unique<DealerPick>(*this);
    onDeskCount_ = 48;
    createCards();
    view_->scrollScore().setActive(false);

    engine_.addFrameHandler(view_->root(), [this] { update(); }, [this] { start(); });
}

// Callbacks and tweens are stopped here while the members still exist. The cards are destroyed
// after this body, and a tween left running would then work on a freed node.
MainScene::~MainScene() {
    engine_.scheduler().cancelAll(this);
    for (auto& card : cards_) engine_.tweens().kill(card->node());
}

// cards_ owns the sprites, and cardOf finds them in it by faceIndex, so kDeck has to list the
// codes in that order. cardList_ starts out the same but only borrows the sprites, and adoptMatch
// reorders it.
void MainScene::createCards() {
    cards_.reserve(rules::kDeck.size());
    cardList_.reserve(rules::kDeck.size());
    for (rules::CardCode code : rules::kDeck) {
        cards_.push_back(std::make_unique<Card>(engine_, view_->cardsParent(), code));
        cardList_.push_back(cards_.back().get());
    }
}

void MainScene::start() {
    engine_.clock().setTargetFrameRate(60);
    view_->blackMask().sprite()->color = engine::Color{0, 0, 0, 0};
    // Has to come before the view is laid out and the stock is placed, as both use layout_.
    layOutForScreen();

    // Before the first match: the strength the settings hold.
    view_->setName(1, levelName(storage::readComputerLevel(prefs_)));
    view_->setName(0, text("You"));

    view_->layout(layout_);
    // The stock at creation: card i at place i with sorting order i + 1.
    placeStock(1);

    view_->textMonth().setText(matchLengthLabel());
    reset();
}

void MainScene::layOutForScreen() {
    table::ScreenSetup setup;
    setup.width = engine_.screenWidth();
    setup.height = engine_.screenHeight();
    setup.cameraZ = engine_.camera().position.z;
    setup.fovDegrees = engine_.camera().fieldOfView;
    setup.safeInsetTop = engine_.service<table::NotchManager>().GetSafeInsetTop();
    setup.minTextPixels = engine_.renderer().minimumTextPixels();
    // The gains and announcements get the new layout below; the view does not, so start and
    // relayout pass it on themselves.
    layout_ = table::makeTableLayout(setup);
    gains_->setLayout(layout_);
    announcements_->setLayout(layout_);
}

bool MainScene::relayout() {
    // start fills layout_, so a width of 0 means there is nothing to lay out yet.
    if (layout_.screenWidth == 0) return false;
    layOutForScreen();
    view_->layout(layout_);
    // Laid out from shown_ and not match_: the model may already hold moves the table has not
    // shown, and the cards would jump ahead to them.
    table::layOut(shown_, layout_, [this](rules::CardCode code) -> Card& { return cardOf(code); });
    dealerPick_->keepCardsOut();
    gains_->layOutGains(shown_.players(), shown_.gainStates(), shown_.houseRules().jianJiu);
    return true;
}

void MainScene::update() {
    const std::optional<engine::Touch>& touch = engine_.input().touch();
    if (!touch) return;
    // A touch that began on a button or panel is the UI's, not the cards'.
    if (engine_.ui().touchOnUi()) return;
    const engine::TouchPhase phase = touch->phase;
    if (phase != engine::TouchPhase::Began && phase != engine::TouchPhase::Ended &&
        phase != engine::TouchPhase::Cancelled) {
        return;
    }
    // One ray for every card that listens for taps.
    const engine::BoxCollider* hit = nullptr;
    bool anyListener = false;
    for (Card* card : cardList_) anyListener = anyListener || static_cast<bool>(card->OnClick);
    // With no listener no ray is cast and no hit is noted, so HandInput finds none for this frame
    // and casts its own.
    if (!anyListener) return;
    // A cancelled touch casts no ray; the cards are told of it with a null hit.
    if (phase != engine::TouchPhase::Cancelled) {
        if (const auto result = engine_.raycast(touch->position)) hit = result->collider;
        // A null is stored too, telling HandInput in the same frame that the ray met nothing.
        touchHit_ = hit;
        touchHitFrame_ = engine_.clock().frameCount();
    }
    // Every sprite gets the phase, not just the one hit, so a card pressed earlier also hears of a
    // release elsewhere.
    for (Card* card : cardList_) card->onTouch(phase, hit);
}

// Later cards lie higher: with firstOrder 1, card 0 gets order 1 and card 47 gets 48.
// takeFromStock relies on this when it takes from the back.
void MainScene::placeStock(int firstOrder) {
    for (size_t i = 0; i < cardList_.size(); ++i) {
        Card& card = *cardList_[i];
        card.setSortOrder(static_cast<int>(i) + firstOrder);
        card.placeAt(layout_.stockPosition(static_cast<int>(i)));
    }
}

Card& MainScene::cardOf(int code) {
    // A code outside the deck falls back to the first card, which keeps the index inside cards_
    // but gives the caller no sign of it.
    const int index = rules::isDeckCard(code) ? rules::faceIndex(code) : 0;
    return *cards_[static_cast<size_t>(index)];
}

// The list follows the order of the shown hand, and callers use an index in it as the place in the
// fan. It is a snapshot, so fetch it again after another event is shown.
std::vector<Card*> MainScene::handCards(int player) {
    std::vector<Card*> out;
    for (rules::CardCode code : shown_.player(player).hand) out.push_back(&cardOf(code));
    return out;
}

void MainScene::present(const QueuedEvent& event) {
    // Takes the state stored with the event, not the present model: with three events waiting,
    // presenting the first shows the table as it stood after that one.
    shown_ = event.after;
    view_->showRoundValues(table::roundValueTexts(shown_, services_.text));
    logEvent(event);
}

void MainScene::show(const QueuedEvent& event) {
    shown_ = event.after;
    view_->showRoundValues(table::roundValueTexts(shown_, services_.text));
}

void MainScene::logEvent(const QueuedEvent& event) {
    // The line is written against the event's own state, so a late call still describes that step
    // and not the present one.
    if (log_) log_->told(event.after, event.what);
}

void MainScene::setLog(rules::GameLog* log) {
    log_ = log ? std::make_unique<rules::MatchLog>(*log, [this] { return engine_.clock().time(); })
               : nullptr;
}

void MainScene::adoptMatch(const rules::Match& match) {
    match_ = match;
    // Set again after the assignment, so that events reach this table's queue whatever listener
    // the given match had.
    match_.setListener(&events_);
    showModel();
    // Which sprite lies where follows the model: the stock in deck order, the piles as they lie.
    for (size_t i = 0; i < cardList_.size(); ++i) cardList_[i] = &cardOf(match_.deckOrder()[i]);
    // The count has to agree with the new order: with 24 cards in the stock, the next
    // takeFromStock gives cardList_[23]. No sprite is moved in this method; that is left to the
    // caller.
    onDeskCount_ = match_.stockCount();
    shownRound_ = match_.round();
}

Card* MainScene::takeFromStock() {
    if (onDeskCount_ <= 0) return nullptr;
    // Only the count changes; the sprite keeps its entry in cardList_. From 48 the count drops to
    // 47, and the sprite at index 47, the topmost, is returned.
    onDeskCount_ -= 1;
    return cardList_[static_cast<size_t>(onDeskCount_)];
}

std::vector<Card*> MainScene::pileCards(int k) {
    std::vector<Card*> out;
    // k is not checked here, so callers must keep it between 0 and the overflow place.
    for (rules::CardCode code : shown_.table()[static_cast<size_t>(k)]) out.push_back(&cardOf(code));
    return out;
}

std::optional<const engine::BoxCollider*> MainScene::touchHitThisFrame() const {
    // The frame stamp keeps a hit from an earlier frame from being taken for this one's.
    if (touchHitFrame_ != engine_.clock().frameCount()) return std::nullopt;
    return touchHit_;
}

void MainScene::showModel() {
    // Waiting events are dropped because each carries an older state, and presenting one later
    // would set the picture back.
    events_.clear();
    shown_ = match_;
    view_->showRoundValues(table::roundValueTexts(shown_, services_.text));
}

std::string MainScene::text(const std::string& key) const {
    return services_.text ? services_.text(key) : std::string();
}

void MainScene::playSound(const std::string& name) const {
    if (services_.playSound) services_.playSound(name);
}

std::string MainScene::matchLengthLabel() const { return matchLengthLabel(storage::readMatchRounds(prefs_)); }

std::string MainScene::matchLengthLabel(int rounds) const {
    return base::fillTemplate(text("MatchRounds"), {std::to_string(rounds)});
}

std::string MainScene::levelName(int level) const {
    static const char* const kLevels[] = {"Easy", "Normal", "Hard", "Master"};
    // The clamp keeps a level out of range from reading past the array, so kLevels must stay in
    // step with the level constants.
    return text(kLevels[std::clamp(level, rules::kEasyLevel, rules::kMasterLevel)]);
}

namespace {

// The captured piles of a player as cards, in the order light, point, strip, skin.
table::CapturedCards capturedCards(const rules::Player& p, const std::function<Card&(int)>& cardOf) {
    table::CapturedCards out;
    const rules::Player::Pile* piles[4] = {&p.light, &p.point, &p.strip, &p.skin};
    for (size_t k = 0; k < 4; ++k) {
        for (rules::CardCode code : *piles[k]) out[k].push_back(&cardOf(code));
    }
    return out;
}

}  // namespace

bool MainScene::showGainCards(const Card& card) {
    const auto lookup = [this](int code) -> Card& { return cardOf(code); };
    for (const rules::Player& p : shown_.players()) {
        const table::CapturedCards piles = capturedCards(p, lookup);
        for (const auto& pile : piles) {
            // Comparing addresses is enough, because cardOf gives the same sprite object for a
            // code each time.
            if (std::find(pile.begin(), pile.end(), &card) == pile.end()) continue;
            table::openPileView(engine_, *view_, layout_, pile);
            // While this is set, HandInput lets a touch do nothing but close the view.
            isShowGainCard_ = true;
            return true;
        }
    }
    return false;
}

void MainScene::hideGainCards() {
    const auto lookup = [this](int code) -> Card& { return cardOf(code); };
    isShowGainCard_ = false;
    // The touch that closes the view is not a tap: released over an
    // enlarged card, it would open the view again at once.
    for (Card* card : cardList_) card->isOn = false;
    // Both players' piles are handed over, since it is not recorded whose pile was opened.
    table::closePileView(engine_, *view_, layout_,
                         {capturedCards(shown_.player(0), lookup), capturedCards(shown_.player(1), lookup)});
}

void MainScene::playerActive() {
    // Set before the flow runs, so code called from it already finds turnReady() true.
    turnReady_ = true;
    if (turnFlow_) turnFlow_();
}

void MainScene::setDealerLabels() {
    const std::string level = levelName();
    // The player's side is named as the computer's is, by "You".
    const std::string you = text("You");
    // Both names are written in either case, so the dealer's word also disappears from the seat
    // that dealt before.
    if (match_.dealer() == 1) {
        view_->setName(1, level + " " + text("Parent"));
        view_->setName(0, you);
    } else {
        view_->setName(0, you + " " + text("Parent"));
        view_->setName(1, level);
    }
}

void MainScene::showKoiKoiMarks() {
    for (int p = 0; p < 2; ++p) {
        // The count comes from match_ and not from shown_. Zero calls write an empty text, which
        // clears a mark left by an earlier round.
        const int calls = match_.player(p).koikoiCount;
        view_->setKoiKoiMark(p,
            calls > 0 ? base::fillTemplate(text("KoiKoiMark"), {std::to_string(calls)}) : "");
    }
}

}  // namespace koikoi::play
