/*
 * Builds the title menu's widgets once and places them in layout, which runs at start, on load and
 * on resize. A press that leaves the title goes through leaveTo: it disables the buttons, raises
 * one of the is... flags and starts a fade whose callback, changeScene, reads that flag to pick
 * the next screen. onLoaded turns the buttons back on when the title returns. Whether a saved
 * match exists is asked afresh of the camera's SavedMatchOffer, and the answer decides the button
 * stack, Continue's visibility and whether Start asks first. Both dialogs share one dimming mask.
 */
#include "screens/StartScene.h"

#include "base/Log.h"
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
#include "screens/ContinueCaption.h"
#include "screens/Motion.h"
#include "screens/SavedMatchOffer.h"
#include "screens/ScreenLayout.h"
#include "screens/ScreenPictures.h"
#include "screens/UiBuild.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/NotchManager.h"

namespace koikoi::screens {

namespace {
constexpr int kTitleCanvasOrder = 50;
// The caption's size on a button of the reference's height, in canvas units.
constexpr float kTitleCaptionSize = 64;
// The button height at which a caption gets its full size: 171 canvas units give 64, and a button
// half as high gives 32.
constexpr float kTitleButtonHeight = 171;
// The share of the button a caption of two lines may fill, inside its rim.
constexpr float kCaptionRoom = 0.8f;
}  // namespace

StartScene::StartScene(MainCamera& mainCamera, engine::Node& parent) : mainCamera_(mainCamera) {
    LocalizationManager& text = mainCamera.localization();
    canvas = &parent.createChild("startCanvas");
    engine::Canvas& c = canvas->addCanvas();
    c.sortingLayer = kScreensLayer;
    c.sortingOrder = kTitleCanvasOrder;
    canvas->addRect();

    imageBk =
        &addPicture(*canvas, "imageBk", at({0.5f, 0.5f}, {}, {kReferenceWidth, kReferenceHeight}),
                    looks::kTitleBackground);
    imageTitle = &addPicture(*canvas, "imageTitle", {}, looks::kTitleLogo);
    imageTitle->raycastTarget = false;

    resumeBtn =
        &addButton(*canvas, "resumeBtn", {}, looks::kButtonRed, text.GetValue("Continue"), kTitleCaptionSize);
    // Hidden until EnableBtns finds a saved match to continue.
    resumeBtn->node().setActive(false);
    startBtn = &addButton(*canvas, "startBtn", {}, looks::kButtonRed, text.GetValue("Start"), kTitleCaptionSize);
    recordBtn =
        &addButton(*canvas, "recordBtn", {}, looks::kButtonBlue, text.GetValue("Record"), kTitleCaptionSize);
    ruleBtn = &addButton(*canvas, "ruleBtn", {}, looks::kButtonBlue, text.GetValue("Rule"), kTitleCaptionSize);
    // A picture without a caption, so layout leaves it out when it sizes the captions.
    settingBtn = &addButton(*canvas, "settingBtn", {}, looks::kIconSetting, "", 0);
    resumeBtn->addListener([this] { onResume(); });
    startBtn->addListener([this] { onStartBtnClick(); });
    recordBtn->addListener([this] { onRecord(); });
    ruleBtn->addListener([this] { onRule(); });
    settingBtn->addListener([this] { onSetting(); });

    noticePlate = &addPicture(*canvas, "noticePlate", at({0.5f, 0}, {0, 140}, {kReferenceWidth - 80, 190}),
                              Look{looks::kWhitePicture, {0, 0, 0, 0.65f}});
    // The plate is created after the buttons and so draws above them; it must not catch touches
    // meant for them.
    noticePlate->raycastTarget = false;
    noticeText = &addText(noticePlate->node(), "noticeText", stretch({30, 15}, {-30, -15}), "", 44, kWhite);
    noticePlate->node().setActive(false);

    // The dimming layer behind the quit dialog takes every touch while it
    // is up, so nothing behind the dialog can be pressed.
    maskImage = &addPicture(*canvas, "maskPanel", stretch(), looks::kMask);
    maskImage->node().setActive(false);
    // Both dialogs are created after the mask, since later siblings draw on top; made earlier,
    // they would be dimmed and blocked with the buttons.
    const DialogParts parts =
        buildDialog(*canvas, "quitPanel",
                    {text.GetValue("QuitQuestion"), text.GetValue("Yes"), text.GetValue("No")});
    quitPanel = std::make_unique<ModalPanel>(mainCamera.engine(), parts);
    quitPanel->mainCamera = &mainCamera;
    dropPanel = std::make_unique<ModalPanel>(
        mainCamera.engine(),
        buildDialog(*canvas, "dropPanel",
                    {text.GetValue("DropMatchQuestion"), text.GetValue("Yes"), text.GetValue("No")}));
    dropPanel->mainCamera = &mainCamera;
}

StartScene::~StartScene() {
    // Work scheduled under this object's key must not run once the object is gone.
    mainCamera_.engine().scheduler().cancelAll(this);
}

void StartScene::start() {
    quitPanel->init();
    quitPanel->SetEvent([this] { onYes(); }, [this] { onNo(); });
    dropPanel->init();
    dropPanel->SetEvent([this] { onDropYes(); }, [this] { onDropNo(); });
    showStoreNotice();
    layout();
    if (storage::readBoolSetting(mainCamera_.prefs(), storage::kBGMEnable))
        mainCamera_.playStartMusic();
    else
        mainCamera_.pauseMusic();
}

void StartScene::layout() {
    engine::Engine& engine = mainCamera_.engine();
    const float width = static_cast<float>(engine.screenWidth());
    const float height = static_cast<float>(engine.screenHeight());
    const float d = backgroundCoverScale(width / height);
    imageBk->node().localScale = {d, d, 1};
    // The picture's centre, raised where the wave band would fall below the screen.
    const float artHeight = kReferenceHeight * d * width / kReferenceWidth;
    const float centreY = titleBackgroundTop(width, height) + artHeight / 2;
    // Turns pixels from the top edge into canvas units from the centre, y upward. On a screen 2000
    // pixels high, a centre 900 from the top lies 100 pixels above the middle; at 2 pixels a unit
    // that is 50.
    imageBk->node().rect()->setAnchoredPosition({0, (height / 2 - centreY) / (width / kReferenceWidth)});

    // Pixel rectangles from the top-left corner, placed in canvas units.
    const float unit = width / kReferenceWidth;
    // The saved match is part of the input because Continue takes a place in the stack, so layout
    // has to run again when a match appears or goes.
    const TitleLayout rects = titleLayout(
        width, height, engine.service<table::NotchManager>().GetSafeInsetTop(), savedMatchShown());
    // Anchor and pivot are both the top-left corner, so a pixel rectangle needs only a division by
    // the unit and a change of sign for y. With 2 pixels a unit, a corner at 100, 300 lands at 50,
    // -150.
    auto place = [unit](engine::Node& node, const ScreenRect& r) {
        engine::RectTransform& rect = *node.rect();
        rect.setAnchors({0, 1}, {0, 1});
        rect.pivot = {0, 1};
        rect.sizeDelta = {r.w / unit, r.h / unit};
        rect.setAnchoredPosition({r.x / unit, -r.y / unit});
    };
    place(imageTitle->node(), rects.title);
    place(resumeBtn->node(), rects.resume);
    place(startBtn->node(), rects.start);
    place(recordBtn->node(), rects.record);
    place(ruleBtn->node(), rects.rule);
    place(settingBtn->node(), rects.setting);
    // The captions keep their share of the button's height whatever its size.
    for (engine::Button* button : {resumeBtn, startBtn, recordBtn, ruleBtn})
        if (engine::Label* caption = buttonCaption(*button))
            caption->fontSize = kTitleCaptionSize * rects.start.h / (kTitleButtonHeight * unit);
    // Has to come last: it reads the size just given to Continue and shrinks the caption from the
    // font size just reset. Without that reset each layout would shrink it further.
    nameSavedMatch();
}

void StartScene::nameSavedMatch() {
    engine::Label* caption = buttonCaption(*resumeBtn);
    if (!caption) return;
    const SavedMatchOffer* offer = mainCamera_.savedMatchOffer();
    // Stays null when there is no offer or no saved match; the caption is then the plain Continue
    // text.
    const rules::Match* saved = offer && offer->hasSavedMatch() ? offer->savedMatch() : nullptr;
    const LocalizationManager& text = mainCamera_.localization();
    caption->setText(saved ? continueCaption(*saved, [&text](const std::string& key) { return text.GetValue(key); })
                           : text.GetValue("Continue"));
    // Its two lines are set smaller until both fit inside the button's rim.
    const engine::Vec2 room = resumeBtn->node().rect()->sizeDelta * kCaptionRoom;
    engine::UiSystem& ui = mainCamera_.engine().ui();
    const engine::TextFit fit = caption->fit;
    // The caption is measured under this fit; its own is put back after the loop.
    caption->fit = engine::TextFit::Both;
    // Each step takes 7 percent off, and the limit of 16 keeps the loop finite. Text that never
    // fits ends at about 0.31 of its starting size, for example 64 down to 20.
    for (int step = 0; step < 16; ++step) {
        const engine::Vec2 size = ui.preferredSize(*caption);
        if (size.x <= room.x && size.y <= room.y) break;
        caption->fontSize *= 0.93f;
    }
    caption->fit = fit;
}

bool StartScene::savedMatchShown() const {
    const SavedMatchOffer* offer = mainCamera_.savedMatchOffer();
    return offer && offer->hasSavedMatch();
}

void StartScene::showStoreNotice() {
    const SavedMatchOffer* offer = mainCamera_.savedMatchOffer();
    const std::string key = offer ? offer->storeNotice() : "";
    // The offer hands over a text key, not the text itself; an empty key means nothing to tell and
    // hides the plate.
    noticePlate->node().setActive(!key.empty());
    if (key.empty()) return;
    noticeText->setText(mainCamera_.localization().GetValue(key));
    base::logDebug("title notice: ", key);
}

void StartScene::onLoaded() {
    // A match may have been finished, left or saved since the title was
    // last shown: Continue and the stack follow, and so does the notice.
    showStoreNotice();
    layout();
    EnableBtns();
}

// Undoes DisableBtns after a return to the title. Continue stays out of the loop because it may be
// shown only with a saved match.
void StartScene::EnableBtns() {
    for (engine::Button* button : {ruleBtn, startBtn, settingBtn, recordBtn}) {
        button->node().setActive(true);
        button->interactable = true;
    }
    resumeBtn->node().setActive(savedMatchShown());
    resumeBtn->interactable = true;
}

void StartScene::DisableBtns() {
    // The buttons stay in sight during the fade but no longer take a press.
    for (engine::Button* button : {resumeBtn, ruleBtn, startBtn, settingBtn, recordBtn})
        button->interactable = false;
}

// The flag is one of the members changeScene tests, passed by reference. The buttons go dead
// first, so no second press can raise another flag while the fade runs.
void StartScene::leaveTo(bool& flag, bool sound) {
    DisableBtns();
    flag = true;
    if (sound) playSound("btn");
    mainCamera_.FadeScene([this] { changeScene(); });
}

void StartScene::onStartBtnClick() {
    if (!savedMatchShown()) {
        leaveTo(isGameStart);
        return;
    }
    // A press while the question is opening, open or closing is dropped, so Show is not called
    // twice.
    if (dropPanel->IsAnimation() || dropPanel->IsVisible()) return;
    playSound("btn");
    dropPanel->Show();
    // Calls the motion helper directly because the member fadeMask watches quitPanel, not
    // dropPanel.
    motion::fadeMask(mainCamera_.engine(), *maskImage, 0.4f,
                     [this] { return dropPanel->IsVisible(); });
}

void StartScene::onDropYes() {
    motion::fadeMask(mainCamera_.engine(), *maskImage, 0, [this] { return dropPanel->IsVisible(); });
    if (SavedMatchOffer* offer = mainCamera_.savedMatchOffer()) offer->dropSavedMatch();
    leaveTo(isGameStart, false);  // the dialog's button sounds
}

void StartScene::onDropNo() {
    motion::fadeMask(mainCamera_.engine(), *maskImage, 0, [this] { return dropPanel->IsVisible(); });
}

void StartScene::onResume() {
    leaveTo(isResume);
}
void StartScene::onRecord() {
    leaveTo(isRecord);
}
void StartScene::onRule() {
    leaveTo(isRule);
}
void StartScene::onSetting() {
    leaveTo(isSetting);
}

// Runs as the fade's callback and does nothing when no flag is up. The flag is cleared on the way,
// or the next departure could take this branch again.
void StartScene::changeScene() {
    if (isResume) {
        isResume = false;
        // The offer is told before the table is shown, so the choice is already made when that
        // screen loads.
        if (SavedMatchOffer* offer = mainCamera_.savedMatchOffer()) offer->continueSavedMatch();
        mainCamera_.ShowScene(MainCamera::kMainScene);
    } else if (isGameStart) {
        isGameStart = false;
        mainCamera_.ShowScene(MainCamera::kMainScene);
    } else if (isRecord) {
        mainCamera_.ShowScene(MainCamera::kRecordScene);
        isRecord = false;
    } else if (isRule) {
        mainCamera_.ShowScene(MainCamera::kRuleScene);
        isRule = false;
    } else if (isSetting) {
        mainCamera_.ShowScene(MainCamera::kSettingScene);
        isSetting = false;
    }
}

void StartScene::fadeMask(float alpha) {
    motion::fadeMask(mainCamera_.engine(), *maskImage, alpha,
                     [this] { return quitPanel->IsVisible(); });
}

void StartScene::onQuit() {
    // The back key answers the drop question as its No would.
    if (dropPanel->IsVisible() || dropPanel->IsAnimation()) {
        // While the question is still moving the key is swallowed, so the quit dialog cannot open
        // over it. ClosePanel is called here because onDropNo only fades the mask.
        if (dropPanel->IsVisible() && !dropPanel->IsAnimation()) {
            dropPanel->ClosePanel();
            onDropNo();
        }
        return;
    }
    if (quitPanel->IsAnimation()) return;
    // The back key works as a switch: a second press closes the quit dialog without quitting.
    if (quitPanel->IsVisible()) {
        quitPanel->ClosePanel();
        fadeMask(0);
    } else {
        quitPanel->Show();
        fadeMask(0.4f);
    }
}

void StartScene::onYes() {
    mainCamera_.engine().requestQuit();
    fadeMask(0);
}

void StartScene::onNo() {
    fadeMask(0);
}

void StartScene::playSound(const std::string& sound) {
    mainCamera_.playSound(sound);
}

}  // namespace koikoi::screens
