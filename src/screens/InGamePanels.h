#pragma once
// The two panels over the table: the in-game menu (SettingPanel: sound
// options, quit to title, back to the game) and the sound panel behind its
// first button (SwitchPanel: music, sound effects and card tips). Both pause
// the game while they are open: once their opening fade ends they set the
// time scale to 0, and every way out sets it back to 1.
#include <functional>
#include <memory>

#include "engine/NodeFwd.h"
#include "engine/Tween.h"
#include "screens/TogglePanel.h"
#include "storage/Prefs.h"

namespace koikoi::engine {
class Engine;
}

namespace koikoi::screens {

class LocalizationManager;
class ScreenHost;

class SettingPanel {
  public:
    // Builds the menu (hidden) under parent.
    SettingPanel(engine::Engine& engine, engine::Node& parent, const LocalizationManager& text);
    ~SettingPanel();

    ScreenHost* mainCamera = nullptr;

    void init();
    // Presses run: settings: settingEvent, ClosePanel, "btn"; quit:
    // quitEvent, ClosePanel, "btn"; cancel: ClosePanel, onCancel, "btn",
    // cancelEvent.
    void SetEvent(std::function<void()> settingEvent, std::function<void()> quitEvent,
                  std::function<void()> cancelEvent);
    void Show();
    void ClosePanel();
    void EnableObject();
    bool IsVisible() const { return isShow; }
    void onCancel();
    void soundBtn();

    engine::Node* modalPanelObject = nullptr;
    engine::Image* backImage = nullptr;
    engine::Button* btnSetting = nullptr;
    engine::Button* btnQuit = nullptr;
    engine::Button* btnCancel = nullptr;
    bool isShow = false;

  private:
    void setActive(bool active);
    engine::Engine& engine_;
    engine::Tween backFadeIn_;
};

class SwitchPanel {
  public:
    SwitchPanel(engine::Engine& engine, engine::Node& parent, const LocalizationManager& text,
                storage::Prefs& prefs);
    ~SwitchPanel();

    ScreenHost* mainCamera = nullptr;

    void init();
    // The confirm button runs confirmEvent, then (from the start step on)
    // ClosePanel and "btn".
    void SetEvent(std::function<void()> confirmEvent);
    // The start step: the toggles' handlers and their stored values.
    void start();
    void Show();
    void ClosePanel();
    void EnableObject();
    bool IsVisible() const { return isShow; }
    void refreshSetting();
    void switchBGM(bool check);
    void switchSE(bool check);
    void switchCardTip(bool check);
    void soundBtn();

    engine::Node* modalPanelObject = nullptr;
    engine::Image* backImage = nullptr;
    engine::Label* title = nullptr;
    engine::Image* imageSplitTop = nullptr;
    engine::Image* imageSplitBottom = nullptr;
    engine::Button* btnConfirm = nullptr;
    engine::Label* textBg = nullptr;
    engine::Label* textSe = nullptr;
    engine::Label* textTip = nullptr;
    std::unique_ptr<TogglePanel> toggleBg, toggleSe, toggleTip;
    bool isShow = false;

  private:
    void setActive(bool active);
    void fadeParts(float alpha);
    engine::Engine& engine_;
    storage::Prefs& prefs_;
    engine::Tween backFadeIn_;
    bool started_ = false;
};

// The table's side of the two panels and their dimming picture: the entry
// points the table screen forwards to.
class InGameMenu {
  public:
    // isQuitting tells whether the table is on its way back to the title.
    InGameMenu(engine::Engine& engine, engine::Node& parent, const LocalizationManager& text,
               storage::Prefs& prefs, ScreenHost& mainCamera, std::function<bool()> isQuitting);

    // The back key on the table: opens the menu (no sound), unless the table
    // is quitting or the menu is already open.
    void SettingDialog();
    // The table's menu button: the same, with the "btn" effect.
    void onSettingDialog();
    // The menu's first button: the sound panel.
    void onSetting();
    // True while either panel is open or opening: card input is ignored.
    bool blocksInput() const { return settingPanel.IsVisible() || switchPanel.IsVisible(); }
    // Fades the dimming picture (to 0 when a panel closes).
    void fadeMask(float alpha);

    engine::Image* dialogMask = nullptr;
    SettingPanel settingPanel;
    SwitchPanel switchPanel;

  private:
    void open(bool withSound);
    engine::Engine& engine_;
    ScreenHost& mainCamera_;
    std::function<bool()> isQuitting_;
};

}  // namespace koikoi::screens
