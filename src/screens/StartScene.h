#pragma once
// The title menu: the game's title art over a background that covers the
// screen, the play, statistics and rules buttons, a settings button in the
// top-right corner, and the quit dialog the back key opens.
#include <memory>

#include "engine/Node.h"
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
    void onLoaded() override { EnableBtns(); }
    void onBackKey() override { onQuit(); }

    void EnableBtns();
    void DisableBtns();
    void onStartBtnClick();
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
    engine::Button* startBtn = nullptr;
    engine::Button* recordBtn = nullptr;
    engine::Button* ruleBtn = nullptr;
    engine::Button* settingBtn = nullptr;
    engine::Image* maskImage = nullptr;
    std::unique_ptr<ModalPanel> quitPanel;
    bool isGameStart = false, isSetting = false, isRecord = false, isRule = false;

  private:
    void leaveTo(bool& flag);
    void fadeMask(float alpha);
    void layout();
    MainCamera& mainCamera_;
};

}  // namespace koikoi::screens
