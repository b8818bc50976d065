#pragma once
// The title menu: the game's title art over a background that covers the
// screen, the play, statistics and rules buttons, a settings button in the
// top-right corner, and the quit dialog the back key opens. When a match was
// left unfinished, Continue heads the buttons, and Play asks first whether
// to drop that match.
#include <memory>

#include "engine/NodeFwd.h"
#include "screens/ModalPanel.h"
#include "screens/ScreenHost.h"

namespace koikoi::screens {

class MainCamera;

class StartScene : public Screen {
  public:
    // The creation step: builds the canvas "startCanvas" under parent.
    StartScene(MainCamera& mainCamera, engine::Node& parent);
    ~StartScene() override;

    // The start step: the dialog, the layout for the screen size, the music.
    void start();

    engine::Node& canvasNode() override { return *canvas; }
    void onLoaded() override;
    void onBackKey() override { onQuit(); }
    void onResized() override { layout(); }

    void EnableBtns();
    void DisableBtns();
    void onStartBtnClick();
    void onResume();
    void onDropYes();
    void onDropNo();
    void onRecord();
    void onRule();
    void onSetting();
    void changeScene();
    void onQuit();
    void onYes();
    void onNo();
    void playSound(const std::string& sound);

    engine::Node* canvas = nullptr;
    engine::Image* imageBk = nullptr;
    engine::Image* imageTitle = nullptr;
    engine::Button* resumeBtn = nullptr;  // Continue, shown with a saved match
    engine::Button* startBtn = nullptr;
    engine::Button* recordBtn = nullptr;
    engine::Button* ruleBtn = nullptr;
    engine::Button* settingBtn = nullptr;
    engine::Image* maskImage = nullptr;
    // A line at the foot of the title when the store is held by another
    // window or cannot be saved.
    engine::Image* noticePlate = nullptr;
    engine::Label* noticeText = nullptr;
    std::unique_ptr<ModalPanel> quitPanel;
    // Asked by Play when a saved match would be dropped.
    std::unique_ptr<ModalPanel> dropPanel;
    bool isGameStart = false, isResume = false, isSetting = false, isRecord = false, isRule = false;

  private:
    bool savedMatchShown() const;
    // Continue's caption names the saved match, fitted to its button.
    void nameSavedMatch();
    void showStoreNotice();
    void leaveTo(bool& flag, bool sound = true);
    void fadeMask(float alpha);
    void layout();
    MainCamera& mainCamera_;

};

}  // namespace koikoi::screens
