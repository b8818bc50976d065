#include "screens/TableScreen.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "rules/KoiKoiReceipt.h"
#include "screens/LocalizationManager.h"
#include "screens/MainCamera.h"
#include "screens/Motion.h"
#include "screens/StoreLink.h"
#include "screens/UiBuild.h"
#include "storage/RoundBooking.h"
#include "storage/Settings.h"
#include "table/NotchManager.h"
#include "table/TableLayout.h"

namespace koikoi::screens {

namespace {

constexpr double kResumePause = 0.2;  // the table's first frames, under the fade
// The dialogs and the menu draw above the table's own canvases.
constexpr int kPanelsOrder = 500;
// The menu button draws above the computer's hand and the dark overlay, and
// below the table's main canvas, whose score sheet may reach over it.
constexpr int kMenuButtonOrder = 125;
// The menu button's size and place (table::kMenuButtonSize, kMenuButtonDrop)
// put it between the round label and the clock on the left and the match
// length and the battery on the right.
// The koi-koi dialog's band, in canvas units: its lower edge clears the
// player's status row (name and points), its upper edge the top labels.
constexpr float kAboveStatusRow = 45;
constexpr float kBelowTopLabels = 170;
constexpr float kLeastReceiptScale = 0.8f;  // of the receipt's designed size, kept readable
// The leave question's opening animation.
constexpr double kLeaveOpenSeconds = 0.2;
}  // namespace

TableScreen::TableScreen(engine::Engine& engine, storage::Prefs& prefs, base::Random& random, ScreenHost& host)
    : engine_(engine), prefs_(prefs), host_(host) {
    LocalizationManager& text = engine.service<LocalizationManager>();
    panels_ = &engine.uiRoot().createChild("tablePanels");
    panels_->addCanvas().sortingOrder = kPanelsOrder;
    panels_->addRect();

    // The koi-koi dialog and the rating dialog, each over a dimming layer
    // that takes every touch while it is up.
    dialogMask_ = &addPicture(*panels_, "dlgMask", stretch(), looks::kMask);
    dialogMask_->node().setActive(false);
    dlgGoStop_ = std::make_unique<KoiKoiPanel>(
        engine, *panels_, DialogTexts{text.GetValue("KoiKoiQuestion"), text.GetValue("KoiKoi"), text.GetValue("Stop")});
    dlgGoStop_->mainCamera = &host;
    const DialogParts rate = buildDialog(
        *panels_, "dlgRate", {text.GetValue("RateQuestion"), text.GetValue("RateFive"), text.GetValue("RateOneToFour")});
    dlgRate_ = std::make_unique<RatePanel>(engine, rate, rate.root->addGroup());
    dlgRate_->mainCamera = &host;

    menu_ = std::make_unique<InGameMenu>(engine, *panels_, text, prefs, host, [this] { return isQuit(); });
    menu_->settingPanel.init();
    menu_->switchPanel.init();
    menu_->settingPanel.SetEvent([this] { menu_->onSetting(); }, [this] { onQuitPressed(); }, [this] { onCancel(); });
    menu_->switchPanel.SetEvent([this] { onConfirm(); });
    // Over the in-game menu's dimming picture, which stays while it is up.
    dlgLeave_ = std::make_unique<ModalPanel>(
        engine, buildDialog(*panels_, "dlgLeave",
                            {text.GetValue("LeaveQuestion"), text.GetValue("Leave"), text.GetValue("KeepPlaying")}));
    dlgLeave_->mainCamera = &host;

    play::TableServices services;
    services.text = [&text](const std::string& key) { return text.GetValue(key); };
    services.language = [&text] { return text.language(); };
    services.playSound = [&host](const std::string& name) { host.playSound(name); };
    game_ = std::make_unique<play::TableGame>(engine, prefs, random, std::move(services), makeHooks());
    // The banners, count art and koi-koi banner letter the player's language.
    game_->score().setLanguage(text.language());
    game_->scene().announcements().setLanguage(text.language());
    buildMenuButton();
    buildDealReveal();
    buildMemoryAid();

    questionAside_ = std::make_unique<QuestionAside>(
        engine, *panels_, *dlgGoStop_, [this](bool on) { dialogMask_->node().setActive(on); },
        [this] { return menu_->blocksInput() || dlgLeave_->IsVisible(); },
        [this] {
            const rules::Match& m = scene().match();
            return !scene().isQuit() && m.phase() == rules::Phase::koikoi && m.actor() == 0;
        },
        [this] { showGoStop(); });
    // A peek shows the table undimmed: the dialog's mask and the dark overlay
    // the yaku announcement left on the table both go while the finger holds.
    questionPeek_ = std::make_unique<QuestionPeek>(
        engine, *panels_, *dlgGoStop_, [this](bool on) { dialogMask_->node().setActive(on); },
        [this](bool on) { scene().view().blackMask().setActive(on); });
    dlgGoStop_->init();
    dlgGoStop_->SetEvent(
        [this] {
            dialogMask_->node().setActive(false);
            game_->turns().onContinue();
        },
        [this] {
            dialogMask_->node().setActive(false);
            game_->turns().onStop();
        });
    dlgLeave_->init();
    dlgLeave_->SetEvent(
                        [this] {
                            // Leaving a match under way books it as a lost match.
                            if (game_->match().leavingLosesMatch()) {
                                storage::bookLeftMatch(prefs_, scene().match().computerLevel());
                                prefs_.flush();
                            }
                            onQuit();
                        },
                        [this] {
                            engine_.clock().setTimeScale(1);
                            onCancel();
                        });
    dlgRate_->init();
    dlgRate_->SetEvent(
        [this] {
            dialogMask_->node().setActive(false);
            onFiveStar();
        },
        [this] {
            dialogMask_->node().setActive(false);
            onOneToFour();
        });
}

void TableScreen::onResized() {
    game_->relayout();
    placeMenuButton();
}

void TableScreen::onBackKey() {
    if (questionAside_->setAside()) {
        menu_->SettingDialog();  // in the question's place; it comes back as the menu closes
    } else if (roundReplay_->isOpen()) {
        roundReplay_->closeButton().click();
    } else if (dealReveal_->isOpen()) {
        dealReveal_->closeButton().click();
    } else if (dlgLeave_->IsVisible()) {
        dlgLeave_->parts().noButton->click();  // the match goes on
    } else if (menu_->switchPanel.IsVisible()) {
        menu_->switchPanel.btnConfirm->click();
    } else if (menu_->settingPanel.IsVisible()) {
        menu_->settingPanel.btnCancel->click();
    } else if (dlgRate_->IsVisible()) {
        dlgRate_->parts().noButton->click();
    } else {
        menu_->SettingDialog();
    }
}

play::MatchHooks TableScreen::makeHooks() {
    play::MatchHooks hooks;
    hooks.showGoStop = [this] { showGoStop(); };
    hooks.closeGoStop = [this] {
        questionAside_->drop();
        dialogMask_->node().setActive(false);
        if (dlgGoStop_->IsVisible()) dlgGoStop_->ClosePanel();
    };
    hooks.dialogShown = [this] {
        return dlgGoStop_->IsVisible() || questionAside_->aside() || dlgLeave_->IsVisible() || menu_->blocksInput() ||
               (dealReveal_ && dealReveal_->isOpen()) || (roundReplay_ && roundReplay_->isOpen());
    };
    hooks.showRate = [this] {
        if (!hasStorePage(prefs_)) return;  // no store to rate the game at
        dialogMask_->node().setActive(true);
        dlgRate_->Show();
    };
    hooks.fading = [this] {
        const auto* camera = dynamic_cast<const MainCamera*>(&host_);
        return camera && camera->alpha() > 0 && camera->alpha() < 1;
    };
    hooks.leaveToTitle = [this] { host_.FadeScene([this] { host_.ShowScene(ScreenHost::kStartScene); }); };
    hooks.hideDialogMask = [this] { menu_->fadeMask(0); };
    hooks.setMenuButtonEnabled = [this](bool enabled) {
        if (btnSetting_) btnSetting_->interactable = enabled;
    };
    return hooks;
}

void TableScreen::showGoStop() {
    prepareGoStop();
    dialogMask_->node().setActive(true);
    dlgGoStop_->Show();
}

void TableScreen::prepareGoStop() {
    const play::MainScene& s = scene();
    // The question is the seat's the match asks; its points as they stand.
    const rules::Match& match = s.shown();
    const int asked = match.activeSeat();
    const rules::KoiKoiReceipt receipt =
        rules::makeKoiKoiReceipt(match.player(asked), match.player(1 - asked), match.houseRules(),
                                 cardsLeftIn(match));
    const LocalizationManager& text = engine_.service<LocalizationManager>();
    const ReceiptText shown = receiptText(receipt, [&text](const std::string& key) { return text.GetValue(key); });

    // Canvas units from the screen centre, y upward: between the two status
    // rows, so both sides' captured piles, plates, names and round values
    // stay in view (the dialog is set smaller where that band is short).
    const table::TableLayout& l = s.layout();
    const float w = static_cast<float>(engine_.screenWidth());
    const float h = static_cast<float>(engine_.screenHeight());
    const float unitsPerPixel = table::kReferenceWidth / w;
    const float statusY = l.worldToScreen(engine::Vec3{0, l.statusRowY(0), 0}).y;
    const float bottom = (h / 2 - statusY) * unitsPerPixel + kAboveStatusRow;
    const float inset = engine_.service<table::NotchManager>().GetSafeInsetTop();
    const float otherStatusY = l.worldToScreen(engine::Vec3{0, l.statusRowY(1), 0}).y;
    const float belowLabels = (h / 2 - inset) * unitsPerPixel - kBelowTopLabels;
    const float belowOtherRow = std::min(belowLabels, (h / 2 - otherStatusY) * unitsPerPixel - kAboveStatusRow);
    dlgGoStop_->setReceipt(shown, bottom, belowOtherRow);
    // Where that band would set the receipt too small to read, it may rise
    // over the computer's piles (holding the dialog shows them).
    if (dlgGoStop_->shownScale < kLeastReceiptScale) dlgGoStop_->setReceipt(shown, bottom, belowLabels);
}


void TableScreen::onQuitPressed() {
    if (!game_->match().leavingLosesMatch()) {
        onQuit();
        return;
    }
    // The menu has paused the game; the question needs the clock to open,
    // and pauses it again once it stands.
    engine_.clock().setTimeScale(1);
    dlgLeave_->Show();
    engine_.scheduler().invoke(this, "pauseUnderLeave", kLeaveOpenSeconds, [this] {
        if (dlgLeave_->IsVisible()) engine_.clock().setTimeScale(0);
    });
}

void TableScreen::buildMenuButton() {
    menuCanvas_ = &engine_.uiRoot().createChild("menuButtonCanvas");
    engine::Canvas& canvas = menuCanvas_->addCanvas();
    canvas.scaleMode = engine::CanvasScale::ConstantPixel;
    canvas.sortingOrder = kMenuButtonOrder;
    menuCanvas_->addRect();
    btnSetting_ = &addButton(*menuCanvas_, "btnSetting", {}, looks::kIconMenu, "", 0);
    btnSetting_->interactable = false;  // until a match starts
    btnSetting_->addListener([this] {
        questionAside_->setAside();  // the menu takes the koi-koi question's place
        menu_->onSettingDialog();
    });
    // Placed once the table has laid itself out for the screen (its own
    // start step runs first: its handler was added first).
    placeHandler_ = engine_.addFrameHandler(*menuCanvas_, {}, [this] { placeMenuButton(); });
}

void TableScreen::placeMenuButton() {
    // At the top centre, in the band of the top labels. Every other place
    // near the top is taken once a round is under way: the computer's
    // captured cards run along the row below its hand from edge to edge,
    // and its full hand reaches the top edge everywhere but at the corners,
    // which hold the labels. Here the button only lies over that hand's
    // backs, which take no touches.
    const float w = static_cast<float>(engine_.screenWidth());
    const float h = static_cast<float>(engine_.screenHeight());
    const float px = w / table::kReferenceWidth;
    const float side = table::kMenuButtonSize * px;
    const float inset = engine_.service<table::NotchManager>().GetSafeInsetTop();
    engine::Node& button = btnSetting_->node();
    button.rect()->sizeDelta = engine::Vec2{side, side};
    button.localPosition = engine::Vec3{0, h / 2 - inset - table::kMenuButtonDrop * px, 0};
}

void TableScreen::buildDealReveal() {
    dealReveal_ = std::make_unique<DealRevealPanel>(engine_, scene().view().canvas(), *panels_,
                                                    engine_.service<LocalizationManager>());
    dealReveal_->shownMatch = [this]() -> const rules::Match& { return scene().shown(); };
    dealReveal_->pressSound = [this] { host_.playSound("btn"); };
    // The round's record is told every event the table's model tells.
    scene().events().alsoTell = &roundRecord_;
    roundReplay_ = std::make_unique<RoundReplayPanel>(engine_, scene().view().canvas(), *panels_,
                                                      engine_.service<LocalizationManager>());
    roundReplay_->pressSound = [this] { host_.playSound("btn"); };
    // The buttons stand beside the sheet's next button while that one is up.
    dealHandler_ = engine_.addFrameHandler(*panels_, [this] {
        dealReveal_->follow(game_->score().btnAgainNode());
        roundReplay_->follow(game_->score().btnAgainNode(), roundRecord_, scene().shown().round());
    });
}

void TableScreen::buildMemoryAid() {
    memoryAid_ = std::make_unique<table::MemoryAidStrip>(
        scene().view(), engine_.service<LocalizationManager>().GetValue("MonthsShort"));
    // Follows the cards the table shows, laid out again for a new screen size.
    memoryHandler_ = engine_.addFrameHandler(*panels_, [this] {
        const std::pair<int, int> size{engine_.screenWidth(), engine_.screenHeight()};
        if (size != memoryAidSize_) {
            memoryAidSize_ = size;
            memoryAid_->layout(scene().layout());
        }
        memoryAid_->update(scene().shown());
    });
}

TableScreen::~TableScreen() {
    engine_.removeFrameHandler(memoryHandler_);
    engine_.removeFrameHandler(dealHandler_);
    engine_.removeFrameHandler(placeHandler_);
    engine_.scheduler().cancelAll(this);
    engine_.uiRoot().removeChild(*menuCanvas_);
}

engine::Node& TableScreen::canvasNode() { return *engine_.uiRoot().find("mainCanvas"); }

void TableScreen::setShown(bool shown) {
    if (shown) memoryAid_->setEnabled(storage::readBoolSetting(prefs_, storage::kMemoryAidEnable, false));
    scene().view().setShown(shown);
    panels_->setActive(shown);
    menuCanvas_->setActive(shown);
}

void TableScreen::onLoaded() {
    const rules::Match* saved = continuedMatch ? continuedMatch() : nullptr;
    if (!saved) {
        game_->match().onLoaded();
        return;
    }
    // Laid out once the table's start step has placed its parts, as a new
    // match is dealt then. A copy: the keeper's own moves on at the first save.
    engine_.scheduler().invoke(this, "resumeMatch", kResumePause, [this, match = *saved] {
        if (!game_->resume(match)) game_->match().onLoaded();
    });
}

void TableScreen::onFiveStar() {
    openStorePage(engine_.platform(), prefs_);
}

}  // namespace koikoi::screens
