#pragma once
// The table screen as the screen controller sees it: the table's own
// controller (MainScene) with its in-game menu and sound panel. Entering the
// table starts a match; the back key opens the in-game menu.
#include <memory>

#include "base/Random.h"
#include "match/MainScene.h"
#include "screens/InGamePanels.h"
#include "screens/ScreenHost.h"

namespace koikoi::screens {

class TableScreen : public Screen {
public:
    TableScreen(engine::Engine& engine, Prefs& prefs, Random& random, ScreenHost& host);
    ~TableScreen() override;

    engine::Node& canvasNode() override;
    void setShown(bool shown) override;
    void onLoaded() override;
    void onBackKey() override { menu_->SettingDialog(); }

    match::MainScene& scene() { return *scene_; }
    InGameMenu& menu() { return *menu_; }
    bool isQuit() const { return isQuit_; }

    // The menu's and the sound panel's own handlers.
    void onQuit();
    void onCancel();
    void onConfirm();

private:
    engine::Engine& engine_;
    ScreenHost& host_;
    std::unique_ptr<match::MainScene> scene_;
    engine::Node* panels_ = nullptr;
    std::unique_ptr<InGameMenu> menu_;
    bool isQuit_ = false;
};

}  // namespace koikoi::screens
