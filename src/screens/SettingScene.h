#pragma once
// The settings screen: a scrolling list of nine rows built at run time, each
// a label and an on/off pair or a three-way choice. Every choice is stored
// and flushed the moment it is made; there is no confirm step.
#include <memory>
#include <vector>

#include "screens/ListScreen.h"
#include "screens/TogglePanel.h"

namespace koikoi::screens {

class LocalizationManager;

class SettingScene : public ListScreen {
  public:
    // The canvas made from "Prefabs/SettingCanvas".
    static std::unique_ptr<engine::Node> buildCanvas(LocalizationManager& text);

    SettingScene(MainCamera& mainCamera, engine::Node& canvasNode);

    void start() override;
    void onLoaded() override;

    void loadSetting();
    void refreshSetting();

    void switchBGM(bool check);
    void switchSE(bool check);
    void switchCardTip(bool check);
    void switchJiu(bool check);
    void switch7p(bool check);
    void switchKoi(bool check);
    void selectMonth(int month);
    void selectCPU(int cpu);
    void switchHandFour(bool check);

    // The rows' widgets once built: nine, in row order (nullptr for the
    // kind a row does not have).
    TogglePanel* toggleAt(int row) const;
    CheckBox* checkBoxAt(int row) const;
    engine::Label* rowLabel(int row) const;

    TogglePanel* toggleBg = nullptr;
    TogglePanel* toggleSe = nullptr;
    TogglePanel* toggleTip = nullptr;

  private:
    std::vector<std::unique_ptr<TogglePanel>> toggles_;
    std::vector<std::unique_ptr<CheckBox>> checkBoxes_;
    std::vector<engine::Label*> labels_;
};

}  // namespace koikoi::screens
