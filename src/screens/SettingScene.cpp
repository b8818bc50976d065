/*
 * Builds the settings list once and writes each change to the preferences as soon as the player
 * makes it. Rows come from settingRows(); every one becomes a label plus either a toggle or a
 * choice box, whose listener calls a small handler that stores the value. Labels, toggles and
 * boxes are kept in parallel lists indexed by row, with a null in the list of the widget kind a
 * row lacks. Later showings rebuild nothing: they scroll to the top and re-read three of the
 * toggles.
 */
#include "screens/SettingScene.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "screens/LocalizationManager.h"
#include "screens/MainCamera.h"
#include "screens/ScreenTemplates.h"
#include "screens/SettingRows.h"
#include "screens/TogglePanel.h"
#include "storage/Keys.h"
#include "storage/Settings.h"

namespace koikoi::screens {

namespace {
using W = SettingRow::Widget;

// A row without a literal must have a first key, which is looked up unchecked; a null second key
// leaves out the separator as well.
std::string rowText(const SettingRow& row, const LocalizationManager& text) {
    if (row.literal) return row.literal;
    std::string label = text.GetValue(row.labelKeys[0]);
    if (row.labelKeys[1]) label += "・" + text.GetValue(row.labelKeys[1]);
    return label;
}
}  // namespace

std::unique_ptr<engine::Node> SettingScene::buildCanvas(LocalizationManager& text) {
    return buildListCanvas("settingCanvas", text.GetValue("Setting"));
}

SettingScene::SettingScene(MainCamera& mainCamera, engine::Node& canvasNode)
    : ListScreen(mainCamera, canvasNode) {}

void SettingScene::start() {
    layoutPage(340);
    loadSetting();
}

void SettingScene::onLoaded() {
    showFromTop();
    refreshSetting();
}

void SettingScene::loadSetting() {
    // The label list doubles as the "already built" mark, so a second call adds no duplicate rows.
    if (!labels_.empty()) return;
    engine::Engine& engine = mainCamera_.engine();
    LocalizationManager& text = mainCamera_.localization();
    storage::Prefs& prefs = mainCamera_.prefs();
    const float width = pageWidth();
    // The top edge of the next row, going down from the page's top and therefore negative. With a
    // label 76 high the first toggle row centres its widget at -30 - 38 = -68, and the next row
    // starts at -30 - 76 - 100 = -206.
    float c = -30;
    for (const SettingRow& row : settingRows()) {
        engine::Node& labelNode =
            engine.resources().instantiate("Prefabs/TextSetting", *scrollContent);
        engine::Label& label = *labelNode.label();
        label.setText(rowText(row, text));
        // The label keeps its left margin and leaves room for its widget;
        // the four strengths need the whole width, on a line of their own.
        const bool widgetBelow = row.widget == W::Strength;
        // Must precede the measuring below: the width decides where the text wraps, and so how
        // high the row is.
        if (row.widget == W::MatchLength) labelNode.rect()->sizeDelta.x = kSettingLabelBesideChoice;
        labelNode.rect()->setAnchoredPosition({kSettingLabelLeft, c});
        const float labelHeight = engine.ui().sizeToText(label).y;
        labels_.push_back(&label);
        // A widget on its own line adds its height and a gap of 24 to the row. Its centre then
        // lies half a widget above the row's bottom; otherwise it is level with the label's
        // middle.
        const float h = widgetBelow ? labelHeight + 24 + CheckBox::kHeight : labelHeight;
        const engine::Vec2 widgetAt{width / 2 - 44,
                                    widgetBelow ? c - h + CheckBox::kHeight / 2 : c - h / 2};

        if (row.widget == W::OnOff) {
            engine::Node& node =
                engine.resources().instantiate("Prefabs/TogglePanel", *scrollContent);
            node.rect()->setAnchoredPosition(widgetAt);
            auto toggle = std::make_unique<TogglePanel>(engine, node);
            // Held as a std::string so that the comparisons below look at the characters, not at
            // pointers. A new on/off row needs a branch here too: without one its toggle shows the
            // stored value but has no listener to store a change.
            const std::string key = row.key;
            if (key == storage::kBGMEnable)
                toggle->setListener([this](bool on) { switchBGM(on); });
            else if (key == storage::kSEEnable)
                toggle->setListener([this](bool on) { switchSE(on); });
            else if (key == storage::kCardTipEnable)
                toggle->setListener([this](bool on) { switchCardTip(on); });
            else if (key == storage::kJianJiuEnabel)
                toggle->setListener([this](bool on) { switchJiu(on); });
            else if (key == storage::k7PtDoubleEnable)
                toggle->setListener([this](bool on) { switch7p(on); });
            else if (key == storage::kKoiDoubleEnable)
                toggle->setListener([this](bool on) { switchKoi(on); });
            else if (key == storage::kHandFour)
                toggle->setListener([this](bool on) { switchHandFour(on); });
            else if (key == storage::kMemoryAidEnable)
                toggle->setListener([this](bool on) { storage::writeBoolSetting(mainCamera_.prefs(), storage::kMemoryAidEnable, on); });
            if (storage::readBoolSetting(prefs, row.key, row.onByDefault))
                toggle->switchOn();
            else
                toggle->switchOff();
            // These plain pointers are taken before the move into toggles_ and stay valid after
            // it, because only the ownership moves, not the panel itself.
            if (key == storage::kBGMEnable) toggleBg = toggle.get();
            if (key == storage::kSEEnable) toggleSe = toggle.get();
            if (key == storage::kCardTipEnable) toggleTip = toggle.get();
            toggles_.push_back(std::move(toggle));
            // The null keeps both widget lists as long as labels_, so one row index fits all
            // three.
            checkBoxes_.push_back(nullptr);
        } else {
            engine::Node& node = engine.resources().instantiate(
                widgetBelow ? "Prefabs/CheckBox4" : "Prefabs/CheckBox", *scrollContent);
            node.rect()->setAnchoredPosition(widgetAt);
            auto box = std::make_unique<CheckBox>(node);
            if (row.widget == W::Strength) {
                box->setListener([this](int pos) { selectCPU(pos); });
                box->setTexts({text.GetValue("Easy"), text.GetValue("Normal"),
                               text.GetValue("Hard"), text.GetValue("Master")});
            } else {
                box->setListener([this](int pos) { selectMonth(pos); });
                const auto choices = matchLengthChoices(text.language());
                box->setTexts({choices[0], choices[1], choices[2]});
            }
            // The strength by the rule the table plays it with.
            box->setCheck(row.widget == W::Strength
                              ? storage::readComputerLevel(prefs)
                              : choicePosition(storage::readIntSetting(prefs, row.key)));
            // The box hears the player's choices only from its start step on,
            // so showing the stored value stores nothing.
            box->start();
            checkBoxes_.push_back(std::move(box));
            toggles_.push_back(nullptr);
        }
        c -= h + 100;
    }
    // The table reads the strength, the length and the house rules when a
    // match starts, so a match under way (or kept for Continue) plays on with
    // the ones it began with; the list ends by saying so.
    engine::Node& note = engine.resources().instantiate("Prefabs/TextSetting", *scrollContent);
    // The note borrows the row label's template, so its smaller font (54 * 0.8 = 43.2) and full
    // width (2 * 541 = 1082) are set before it is measured. It is left out of labels_, as it is
    // not a row.
    engine::Label& noteLabel = *note.label();
    noteLabel.setText(text.GetValue("SettingsNextMatch"));
    noteLabel.fontSize *= 0.8f;
    noteLabel.color = engine::Color{0.85f, 0.8f, 0.7f, 1};
    note.rect()->sizeDelta.x = -2 * kSettingLabelLeft;
    // Takes back 30 of the 100 left after the last row, so the note starts 70 below it.
    note.rect()->setAnchoredPosition({kSettingLabelLeft, c + 30});
    // As the note began at c + 30, this leaves 90 free beneath its text. Negating c then turns the
    // downward position into a positive height.
    c -= engine.ui().sizeToText(noteLabel).y + 60;
    setPageHeight(-c);
}

// Brings only the music, sound effect and card tip toggles up to date with the store. The other
// widgets keep what they showed last, so a setting that is also changed outside this screen has to
// be added here.
void SettingScene::refreshSetting() {
    const storage::Prefs& prefs = mainCamera_.prefs();
    auto refresh = [&prefs](TogglePanel* toggle, const char* key) {
        if (!toggle) return;
        if (storage::readBoolSetting(prefs, key))
            toggle->switchOn();
        else
            toggle->switchOff();
    };
    refresh(toggleBg, storage::kBGMEnable);
    refresh(toggleSe, storage::kSEEnable);
    refresh(toggleTip, storage::kCardTipEnable);
}

// The one handler with an immediate effect besides storing. The value is written first, so
// whatever reads it during the music call finds the new one.
void SettingScene::switchBGM(bool check) {
    storage::writeBoolSetting(mainCamera_.prefs(), storage::kBGMEnable, check);
    if (check)
        mainCamera_.playStartMusic();
    else
        mainCamera_.pauseMusic();
}

void SettingScene::switchSE(bool check) {
    storage::writeBoolSetting(mainCamera_.prefs(), storage::kSEEnable, check);
}
void SettingScene::switchCardTip(bool check) {
    storage::writeBoolSetting(mainCamera_.prefs(), storage::kCardTipEnable, check);
}
void SettingScene::switchJiu(bool check) {
    storage::writeBoolSetting(mainCamera_.prefs(), storage::kJianJiuEnabel, check);
}
void SettingScene::switch7p(bool check) {
    storage::writeBoolSetting(mainCamera_.prefs(), storage::k7PtDoubleEnable, check);
}
void SettingScene::switchKoi(bool check) {
    storage::writeBoolSetting(mainCamera_.prefs(), storage::kKoiDoubleEnable, check);
}
void SettingScene::switchHandFour(bool check) {
    storage::writeBoolSetting(mainCamera_.prefs(), storage::kHandFour, check);
}
// Stores the position of the choice, not a number of months or rounds; choicePosition maps it back
// when the list is built.
void SettingScene::selectMonth(int month) {
    storage::writeIntSetting(mainCamera_.prefs(), storage::kSelectMonth, month);
}
// Also a position, in the order Easy, Normal, Hard, Master, so reordering those texts would change
// what stored values mean.
void SettingScene::selectCPU(int cpu) {
    storage::writeIntSetting(mainCamera_.prefs(), storage::kComputerLevel, cpu);
}

// Null for an index outside the list, before the list is built, and for a row with a choice box:
// row 3, the strength, gives null here and its box from checkBoxAt.
TogglePanel* SettingScene::toggleAt(int row) const {
    if (row < 0 || row >= static_cast<int>(toggles_.size())) return nullptr;
    return toggles_[static_cast<std::size_t>(row)].get();
}

CheckBox* SettingScene::checkBoxAt(int row) const {
    if (row < 0 || row >= static_cast<int>(checkBoxes_.size())) return nullptr;
    return checkBoxes_[static_cast<std::size_t>(row)].get();
}

// The label belongs to the page's node tree; the list only points to it.
engine::Label* SettingScene::rowLabel(int row) const {
    if (row < 0 || row >= static_cast<int>(labels_.size())) return nullptr;
    return labels_[static_cast<std::size_t>(row)];
}

}  // namespace koikoi::screens
