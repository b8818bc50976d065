/*
 * Builds and runs a scrolling list of counters with charts above it and a reset behind a question.
 * buildCanvas() makes the nodes and the constructor finds them again by name, so the names in the
 * two must agree. start() lays out the page and creates the rows and charts once; later calls of
 * refreshScore() only rewrite the values and redraw the charts. The mask is faded in when the
 * question opens and out on either answer.
 */
#include "screens/RecordScene.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "screens/LocalizationManager.h"
#include "screens/MainCamera.h"
#include "screens/Motion.h"
#include "screens/RecordRows.h"
#include "screens/UiBuild.h"
#include "storage/Statistics.h"

namespace koikoi::screens {

namespace {
constexpr float kRowHeight = 170;
}  // namespace

std::unique_ptr<engine::Node> RecordScene::buildCanvas(LocalizationManager& text) {
    auto root = buildListCanvas("recordCanvas", text.GetValue("Record"));
    engine::Node& bar = *root->find("imageTitle");
    // Column heads under the title.
    // Column heads under the title, clear of the bar's lower border.
    addText(bar, "textProject", at({0.5f, 0}, {-320, 115}, {500, 80}), text.GetValue("RecordItem"),
            46, kGold);
    addText(bar, "textResult", at({0.5f, 0}, {320, 115}, {500, 80}), text.GetValue("RecordValue"),
            46, kGold);
    addButton(bar, "btnDel", at({1, 1}, {-40, -60}, {124, 124}, {1, 1}), looks::kIconDelete, "", 0);

    // Added before the dialog so that it lies over the list but under the question.
    addPicture(*root, "dialogMask", stretch(), looks::kMask).node().setActive(false);
    buildDialog(*root, "dlgReset",
                {text.GetValue("ResetQuestion"), text.GetValue("Yes"), text.GetValue("No")});
    return root;
}

RecordScene::RecordScene(MainCamera& mainCamera, engine::Node& canvasNode)
    : ListScreen(mainCamera, canvasNode) {
    btnDel = canvasNode.find("btnDel")->button();
    dialogMask = canvasNode.find("dialogMask")->image();
    engine::Node& dialog = *canvasNode.find("dlgReset");
    DialogParts parts{&dialog, dialog.find("backImage")->image(), dialog.find("question")->label(),
                      dialog.find("yesButton")->button(), dialog.find("noButton")->button()};
    dlgReset = std::make_unique<ModalPanel>(mainCamera.engine(), parts);
    dlgReset->mainCamera = &mainCamera;
    dlgReset->init();
    dlgReset->SetEvent([this] { onYes(); }, [this] { onNo(); });
    btnDel->addListener([this] { onDelete(); });
}

void RecordScene::start() {
    // Set before loadRecord(), which writes the row names in this language once; refreshScore()
    // does not touch them.
    tableStrings = pageLanguageFor(mainCamera_.localization().language());
    layoutPage(340);
    // 1520 for the charts and 39 rows of 170 make a page 8150 units high.
    setPageHeight(RecordCharts::kHeight + kRecordRowCount * kRowHeight);
    loadRecord();
}

void RecordScene::onLoaded() {
    showFromTop();
    refreshScore();
}

void RecordScene::loadRecord() {
    // A filled label list is the sign that the page is built; without this check a second call
    // would add another set of rows.
    if (!listTextScore.empty()) return;
    engine::Engine& engine = mainCamera_.engine();
    charts = std::make_unique<RecordCharts>(*scrollContent, mainCamera_.localization());
    for (int i = 0; i < kRecordRowCount; ++i) {
        // 85 is half a row, so y is the row's middle: -1605 for the first row, -1775 for the next.
        const float y = -RecordCharts::kHeight - 85 - kRowHeight * static_cast<float>(i);
        engine::Node& name = engine.resources().instantiate("Prefabs/TextType2", *scrollContent);
        name.rect()->setAnchoredPosition({-529, y});
        name.label()->setText(recordRowName(i, tableStrings));
        name.label()->color = kWhite;
        // A divider sits on the upper edge of its row, and the first row goes without one.
        if (i >= 1)
            engine.resources()
                .instantiate("Prefabs/ImageSplit", *scrollContent)
                .rect()
                ->setAnchoredPosition({0, -RecordCharts::kHeight - kRowHeight * static_cast<float>(i)});
        engine::Node& value = engine.resources().instantiate("Prefabs/TextScore2", *scrollContent);
        value.rect()->setAnchoredPosition({529, y});
        value.label()->color = kWhite;
        listTextScore.push_back(value.label());
    }
    refreshScore();
}

void RecordScene::refreshScore() {
    const storage::Prefs& prefs = mainCamera_.prefs();
    LocalizationManager& text = mainCamera_.localization();
    for (std::size_t i = 0; i < listTextScore.size(); ++i) {
        // The labels were added in row order, so the same index picks the row's entry here. A null
        // unitKey leaves the value without a unit.
        const storage::StatisticsRow& row = storage::kStatisticsRows[i];
        std::string value = storage::statisticsValueText(prefs, static_cast<int>(i));
        if (row.unitKey) value += text.GetValue(row.unitKey);
        listTextScore[i]->setText(value);
    }
    if (charts) charts->refresh(prefs);
}

void RecordScene::fadeMask(float alpha) {
    // The mask's fade is given a way to ask whether the question is up, rather than a value fixed
    // when the fade starts.
    motion::fadeMask(mainCamera_.engine(), *dialogMask, alpha,
                     [this] { return dlgReset->IsVisible(); });
}

void RecordScene::onBackKey() {
    if (dlgReset->IsVisible()) {
        // Clicking the button instead of calling onNo() sends the key down the same path as a
        // press on it.
        dlgReset->parts().noButton->click();
    } else {
        Back();
    }
}

void RecordScene::onDelete() {
    dlgReset->Show();
    mainCamera_.playSound("btn");
    fadeMask(0.5f);
}

void RecordScene::onYes() {
    storage::resetStatistics(mainCamera_.prefs());
    // The labels and charts hold what was last read, so they must be read again after the reset.
    refreshScore();
    fadeMask(0);
}

void RecordScene::onNo() {
    fadeMask(0);
}

}  // namespace koikoi::screens
