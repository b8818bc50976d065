/*
 * Builds the in-game menu and the sound panel in code and runs their opening, closing and pausing.
 * Both panels follow one cycle: Show() activates the nodes, fades and scales them in, and stops
 * the clock once the backdrop fade completes; ClosePanel() kills that fade, animates out and
 * leaves a timer keyed "EnableObject" to deactivate the nodes. isShow changes at the start of
 * either move, so InGameMenu::blocksInput() follows the intent and not the animation. The sound
 * panel also writes its switches straight to the preferences. InGameMenu owns both panels and the
 * mask behind them, and decides when the menu may open.
 */
#include "screens/InGamePanels.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "screens/LocalizationManager.h"
#include "screens/Motion.h"
#include "screens/ScreenHost.h"
#include "screens/UiBuild.h"
#include "storage/Keys.h"
#include "storage/Settings.h"

namespace koikoi::screens {

namespace {
// Shared by the fades, the scaling and the delay before EnableObject(), so a closing panel is
// deactivated when its fade is due to end. A longer fade with the old delay would be cut off.
constexpr float kSeconds = 0.2f;
// An opening panel grows from this scale to 1, and a closing one shrinks back to it.
constexpr float kClosedScale = 0.9f;

// Position and pivot are both at the top centre, so y is the button's top edge measured from the
// panel's top. With the height of 150, tops at -90, -285 and -480 leave gaps of 45 (-90 - 150 =
// -240, then -285).
engine::Button& menuButton(engine::Node& root, const char* name, float y, const Look& look,
                           const std::string& caption) {
    return addButton(root, name, at({0.5f, 1}, {0, y}, {700, 150}, {0.5f, 1}), look, caption, 58);
}

// The scale is reset before the tween starts, so a panel reopened while it was still shrinking
// grows from 0.9 again.
void openScale(engine::Engine& engine, engine::Node& root) {
    root.localScale = {kClosedScale, kClosedScale, 1};
    motion::scaleTo(engine, root, 1, kSeconds);
}

// Touches only the alpha, so the tint given at build time survives the fades.
void setAlpha(engine::Image& image, float a) {
    image.color.a = a;
}
void setAlpha(engine::Label& label, float a) {
    label.color.a = a;
}
}  // namespace

// ---- SettingPanel -------------------------------------------------------

SettingPanel::SettingPanel(engine::Engine& engine, engine::Node& parent,
                           const LocalizationManager& text)
    : engine_(engine) {
    modalPanelObject = &addRectNode(parent, "settingPanel", at({0.5f, 0.5f}, {0, 0}, {860, 720}));
    modalPanelObject->addGroup();
    backImage = &addPicture(*modalPanelObject, "backImage", stretch(), looks::kDialog);
    btnSetting = &menuButton(*modalPanelObject, "btnSetting", -90, looks::kButtonBlue,
                             text.GetValue("SoundSetting"));
    btnQuit = &menuButton(*modalPanelObject, "btnQuit", -285, looks::kButtonBlue,
                          text.GetValue("BackToTitle"));
    btnCancel = &menuButton(*modalPanelObject, "btnCancel", -480, looks::kButtonRed,
                            text.GetValue("Cancel"));
    // Only the root is switched off here. The setActive() member also sets the children's own
    // flags, so later calls keep root and parts in step.
    modalPanelObject->setActive(false);
}

SettingPanel::~SettingPanel() {
    // The pending EnableObject() callback captures this, so it has to go before the panel does.
    engine_.scheduler().cancelAll(this);
}

void SettingPanel::setActive(bool active) {
    modalPanelObject->setActive(active);
    backImage->node().setActive(active);
    for (engine::Button* b : {btnSetting, btnQuit, btnCancel}) b->node().setActive(active);
}

// Runs the closing path once from an active state: the parts end up faded out and not
// interactable, and the timer deactivates them 0.2 seconds later.
void SettingPanel::init() {
    setActive(true);
    ClosePanel();
}

// Adds listeners to the buttons, so call it once per panel. An empty function is accepted and
// skipped, while the closing and the sound still happen.
void SettingPanel::SetEvent(std::function<void()> settingEvent, std::function<void()> quitEvent,
                            std::function<void()> cancelEvent) {
    btnSetting->addListener([this, settingEvent = std::move(settingEvent)] {
        // The event runs before ClosePanel(). If it opens the sound panel, that one is already
        // visible when this one stops being so, and blocksInput() never drops to false in between.
        if (settingEvent) settingEvent();
        ClosePanel();
        soundBtn();
    });
    btnQuit->addListener([this, quitEvent = std::move(quitEvent)] {
        if (quitEvent) quitEvent();
        ClosePanel();
        soundBtn();
    });
    btnCancel->addListener([this, cancelEvent = std::move(cancelEvent)] {
        // Closing comes first because it kills the fade whose completion would stop the clock.
        // Only then can onCancel() set the time scale to 1 and have it stay there. cancelEvent
        // runs last and finds the menu closed and the game running.
        ClosePanel();
        onCancel();
        soundBtn();
        if (cancelEvent) cancelEvent();
    });
}

void SettingPanel::Show() {
    // A menu reopened during its closing would otherwise be hidden by the old timer: closed at 0 s
    // and reopened at 0.1 s, it would vanish at 0.2 s.
    motion::cancel(engine_, this, "EnableObject");
    setActive(true);
    modalPanelObject->group()->blocksRaycasts = true;
    for (engine::Button* b : {btnSetting, btnQuit, btnCancel}) {
        b->interactable = true;
        b->node().group()->alpha = 0;
        motion::fade(engine_, *b->node().group(), 1, kSeconds);
    }
    isShow = true;
    setAlpha(*backImage, 0);
    // The handle is kept so that ClosePanel() can stop this fade. The other fades need no handle
    // because nothing hangs on their completion.
    backFadeIn_ = engine_.tweens().fade(backImage->node(), &backImage->color, 1, kSeconds);
    // The clock stops only when the backdrop has fully appeared, so a menu closed within the first
    // 0.2 seconds never pauses the game.
    backFadeIn_.onComplete([this] { engine_.clock().setTimeScale(0); });
    openScale(engine_, *modalPanelObject);
}

void SettingPanel::ClosePanel() {
    // An opening that has not finished must not pause the game after it closed.
    backFadeIn_.kill();
    // A closing panel is out of the way at once: it may stay up while the
    // game is paused by the other panel.
    modalPanelObject->group()->blocksRaycasts = false;
    for (engine::Button* b : {btnSetting, btnQuit, btnCancel}) {
        motion::fade(engine_, *b->node().group(), 0, kSeconds);
        // The buttons stay on screen while they fade, so they are disabled at once to keep a
        // second press from running the event again.
        b->interactable = false;
    }
    motion::fade(engine_, *backImage, 0, kSeconds);
    motion::scaleTo(engine_, *modalPanelObject, kClosedScale, kSeconds);
    // Cleared before the animation ends, so open() accepts a new request while the menu is still
    // fading out.
    isShow = false;
    // Cancelling before arming leaves one timer at most. A second close restarts the delay.
    motion::cancel(engine_, this, "EnableObject");
    motion::after(engine_, this, "EnableObject", kSeconds, [this] { EnableObject(); });
}

void SettingPanel::EnableObject() {
    setActive(false);
}

// ClosePanel() leaves the time scale alone; this is the step that lets the game run again.
void SettingPanel::onCancel() {
    engine_.clock().setTimeScale(1);
}

void SettingPanel::soundBtn() {
    if (mainCamera) mainCamera->playSound("btn");
}

// ---- SwitchPanel --------------------------------------------------------

SwitchPanel::SwitchPanel(engine::Engine& engine, engine::Node& parent,
                         const LocalizationManager& text, storage::Prefs& prefs)
    : engine_(engine), prefs_(prefs) {
    modalPanelObject = &addRectNode(parent, "switchPanel", at({0.5f, 0.5f}, {0, 0}, {1000, 900}));
    modalPanelObject->addGroup();
    engine::Node& root = *modalPanelObject;
    backImage = &addPicture(root, "backImage", stretch(), looks::kDialog);
    title = &addText(root, "title", at({0.5f, 1}, {0, -100}, {900, 110}),
                     text.GetValue("SoundSetting"), 64, kGold);
    title->weight = engine::FontWeight::Bold;
    imageSplitTop =
        &addPicture(root, "imageSplitTop", at({0.5f, 1}, {0, -175}, {900, 8}), looks::kSeparator);
    imageSplitBottom =
        &addPicture(root, "imageSplitBottom", at({0.5f, 0}, {0, 215}, {900, 8}), looks::kSeparator);
    // The three arrays run in parallel: index 0 is music, 1 sound effects, 2 card tips. A null key
    // means the caption is the literal "BGM" and is not looked up.
    const char* keys[3] = {nullptr, "Sound", "GuideDisplay"};
    engine::Label** labels[3] = {&textBg, &textSe, &textTip};
    std::unique_ptr<TogglePanel>* toggles[3] = {&toggleBg, &toggleSe, &toggleTip};
    for (int i = 0; i < 3; ++i) {
        // Rows are 150 apart, giving y = -270, -420 and -570. Label and toggle share this y, the
        // label held to the left edge and the toggle to the right.
        const float y = -270 - 150.0f * static_cast<float>(i);
        const std::string caption = keys[i] ? text.GetValue(keys[i]) : std::string("BGM");
        *labels[i] =
            &addText(root, "text" + std::to_string(i), at({0, 1}, {60, y}, {560, 110}, {0, 0.5f}),
                     caption, 52, kWhite, engine::TextAlign::MiddleLeft);
        engine::Node& node = root.addChild(TogglePanel::build());
        node.rect()->setAnchors({1, 1}, {1, 1});
        node.rect()->setAnchoredPosition({-60, y});
        *toggles[i] = std::make_unique<TogglePanel>(engine, node);
    }
    btnConfirm = &addButton(root, "btnConfirm", at({0.5f, 0}, {0, 110}, {420, 140}),
                            looks::kButtonRed, text.GetValue("OK"), 58);
    root.setActive(false);
}

SwitchPanel::~SwitchPanel() {
    engine_.scheduler().cancelAll(this);
}

void SwitchPanel::setActive(bool active) {
    modalPanelObject->setActive(active);
    for (engine::Node* node :
         {&backImage->node(), &imageSplitTop->node(), &imageSplitBottom->node(), &title->node(),
          &textBg->node(), &textSe->node(), &textTip->node(), &btnConfirm->node()})
        node->setActive(active);
    for (TogglePanel* toggle : {toggleBg.get(), toggleSe.get(), toggleTip.get()})
        toggle->root().setActive(active);
}

// As in the menu, one pass through the closing path, but the toggles are enabled first.
void SwitchPanel::init() {
    setActive(true);
    for (TogglePanel* toggle : {toggleBg.get(), toggleSe.get(), toggleTip.get()}) toggle->enable();
    ClosePanel();
}

// Call this before the first Show(). start() adds the listener that closes the panel to the same
// button, and the order of adding makes confirmEvent run ahead of it.
void SwitchPanel::SetEvent(std::function<void()> confirmEvent) {
    btnConfirm->addListener([confirmEvent = std::move(confirmEvent)] {
        if (confirmEvent) confirmEvent();
    });
}

void SwitchPanel::start() {
    // Show() calls this on each opening. Without the guard the confirm button would gain another
    // closing listener each time, and one press would play the sound repeatedly.
    if (started_) return;
    started_ = true;
    toggleBg->setListener([this](bool on) { switchBGM(on); });
    toggleSe->setListener([this](bool on) { switchSE(on); });
    toggleTip->setListener([this](bool on) { switchCardTip(on); });
    if (storage::readBoolSetting(prefs_, storage::kBGMEnable))
        toggleBg->switchOn();
    else
        toggleBg->switchOff();
    if (storage::readBoolSetting(prefs_, storage::kCardTipEnable))
        toggleTip->switchOn();
    else
        toggleTip->switchOff();
    btnConfirm->addListener([this] {
        ClosePanel();
        soundBtn();
    });
}

// For pictures, labels and the button alpha is the target value. The toggles take only a direction
// from it: above 0 fades them in, otherwise out.
void SwitchPanel::fadeParts(float alpha) {
    motion::fade(engine_, *btnConfirm->node().group(), alpha, kSeconds);
    motion::fade(engine_, *imageSplitTop, alpha, kSeconds);
    motion::fade(engine_, *imageSplitBottom, alpha, kSeconds);
    motion::fade(engine_, *title, alpha, kSeconds);
    for (engine::Label* label : {textBg, textSe, textTip})
        motion::fade(engine_, *label, alpha, kSeconds);
    for (TogglePanel* toggle : {toggleBg.get(), toggleSe.get(), toggleTip.get()}) {
        if (alpha > 0)
            toggle->fadeIn();
        else
            toggle->fadeOut();
    }
}

void SwitchPanel::Show() {
    // The menu may have stopped the clock before handing over to this panel. It runs again during
    // the opening and is stopped once more when the backdrop fade completes.
    engine_.clock().setTimeScale(1);
    motion::cancel(engine_, this, "EnableObject");
    start();
    setActive(true);
    modalPanelObject->group()->blocksRaycasts = true;
    isShow = true;
    // The stored values are read again on each opening, so a setting changed elsewhere since the
    // last one shows correctly.
    refreshSetting();
    btnConfirm->interactable = true;
    // The parts are put to zero before fadeParts(1), so an opening that interrupts a closing still
    // starts from nothing.
    setAlpha(*backImage, 0);
    setAlpha(*imageSplitTop, 0);
    setAlpha(*imageSplitBottom, 0);
    setAlpha(*title, 0);
    for (engine::Label* label : {textBg, textSe, textTip}) setAlpha(*label, 0);
    btnConfirm->node().group()->alpha = 0;
    for (TogglePanel* toggle : {toggleBg.get(), toggleSe.get(), toggleTip.get()}) toggle->hide();
    fadeParts(1);
    backFadeIn_ = engine_.tweens().fade(backImage->node(), &backImage->color, 1, kSeconds);
    backFadeIn_.onComplete([this] { engine_.clock().setTimeScale(0); });
    openScale(engine_, *modalPanelObject);
}

// Same order of steps as SettingPanel::ClosePanel(), with the separators, texts and toggles faded
// as well. The time scale is not touched here.
void SwitchPanel::ClosePanel() {
    backFadeIn_.kill();
    modalPanelObject->group()->blocksRaycasts = false;
    fadeParts(0);
    motion::fade(engine_, *backImage, 0, kSeconds);
    motion::scaleTo(engine_, *modalPanelObject, kClosedScale, kSeconds);
    btnConfirm->interactable = false;
    isShow = false;
    motion::cancel(engine_, this, "EnableObject");
    motion::after(engine_, this, "EnableObject", kSeconds, [this] { EnableObject(); });
}

void SwitchPanel::EnableObject() {
    setActive(false);
}

void SwitchPanel::refreshSetting() {
    auto refresh = [this](TogglePanel& toggle, const char* key) {
        if (storage::readBoolSetting(prefs_, key))
            toggle.switchOn();
        else
            toggle.switchOff();
    };
    refresh(*toggleBg, storage::kBGMEnable);
    refresh(*toggleSe, storage::kSEEnable);
    refresh(*toggleTip, storage::kCardTipEnable);
}

// The choice is stored before the camera is checked, so it is kept even when no camera is set;
// only the immediate change to the music is skipped.
void SwitchPanel::switchBGM(bool check) {
    storage::writeBoolSetting(prefs_, storage::kBGMEnable, check);
    if (!mainCamera) return;
    if (check)
        mainCamera->playGameMusic();
    else
        mainCamera->pauseMusic();
}

void SwitchPanel::switchSE(bool check) {
    storage::writeBoolSetting(prefs_, storage::kSEEnable, check);
}
void SwitchPanel::switchCardTip(bool check) {
    storage::writeBoolSetting(prefs_, storage::kCardTipEnable, check);
}

void SwitchPanel::soundBtn() {
    if (mainCamera) mainCamera->playSound("btn");
}

// ---- InGameMenu ---------------------------------------------------------

InGameMenu::InGameMenu(engine::Engine& engine, engine::Node& parent,
                       const LocalizationManager& text, storage::Prefs& prefs, ScreenHost& mainCamera,
                       std::function<bool()> isQuitting)
    : dialogMask(&addPicture(parent, "dialogMask", stretch(), looks::kMask)),
      settingPanel(engine, parent, text),
      switchPanel(engine, parent, text, prefs),
      engine_(engine),
      mainCamera_(mainCamera),
      isQuitting_(std::move(isQuitting)) {
    // The mask is made first so it draws below the panels: it dims the table
    // and takes the touches meant for what lies behind them.
    dialogMask->node().setActive(false);
    // The panels are built without a camera and stay silent until it is set here. That the mask is
    // made first rests on dialogMask being declared ahead of the panels in the class, since C++
    // initializes members in declaration order.
    settingPanel.mainCamera = &mainCamera;
    switchPanel.mainCamera = &mainCamera;
}

void InGameMenu::fadeMask(float alpha) {
    // The check is passed as a function and not as a value, because a panel can open or close
    // while the fade is running. It captures this, so the menu has to outlive the fade.
    motion::fadeMask(engine_, *dialogMask, alpha, [this] { return blocksInput(); });
}

void InGameMenu::open(bool withSound) {
    // An empty isQuitting_ counts as not quitting. The visibility check keeps a repeated back key
    // from restarting the opening animation.
    if ((isQuitting_ && isQuitting_()) || settingPanel.IsVisible()) return;
    // Show() comes before the mask fade so that blocksInput() is already true when the fade
    // starts.
    settingPanel.Show();
    fadeMask(0.5f);
    if (withSound) mainCamera_.playSound("btn");
}

void InGameMenu::SettingDialog() {
    open(false);
}
void InGameMenu::onSettingDialog() {
    open(true);
}
void InGameMenu::onSetting() {
    switchPanel.Show();
}

}  // namespace koikoi::screens
