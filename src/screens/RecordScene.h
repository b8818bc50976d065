#pragma once
// The statistics screen: a scrolling two-column table of the lifetime
// counters, one row per value with its name in the player's language, and
// a reset of every counter behind a yes/no dialog; above the rows, the
// charts of the last matches and of the yaku made.
#include <memory>
#include <vector>

#include "screens/ListScreen.h"
#include "screens/ModalPanel.h"
#include "screens/PageLanguage.h"
#include "screens/RecordCharts.h"

namespace koikoi::screens {

class RecordScene : public ListScreen {
  public:
    // The canvas made from "Prefabs/RecordCanvas".
    static std::unique_ptr<engine::Node> buildCanvas(LocalizationManager& text);

    // The creation step: the reset dialog and its wiring.
    RecordScene(MainCamera& mainCamera, engine::Node& canvasNode);

    void start() override;
    void onLoaded() override;
    // With the reset question up, the back key answers it "no" and stays.
    void onBackKey() override;

    void onDelete();
    void onYes();
    void onNo();
    void loadRecord();
    void refreshScore();

    engine::Button* btnDel = nullptr;
    engine::Image* dialogMask = nullptr;
    std::unique_ptr<ModalPanel> dlgReset;
    std::vector<engine::Label*> listTextScore;
    PageLanguage tableStrings = PageLanguage::English;
    // The charts above the rows.
    std::unique_ptr<RecordCharts> charts;

  private:
    void fadeMask(float alpha);
};

}  // namespace koikoi::screens
