#include "screens/MainCamera.h"

#include "engine/Node.h"
#include "screens/LocalizationManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "screens/RecordScene.h"
#include "screens/RuleScene.h"
#include "screens/ScreenLayout.h"
#include "screens/ScreenTemplates.h"
#include "screens/SettingScene.h"
#include "screens/StartScene.h"
#include "screens/UiBuild.h"
#include "storage/Keys.h"
#include "storage/Settings.h"

namespace koikoi::screens {

void Screen::setShown(bool shown) {
    canvasNode().setActive(shown);
}

namespace {
// Names of the screens in the debug log.
constexpr const char* kSceneNames[] = {"title", "table", "records", "rules", "settings"};
// The fade draws above every screen and dialog.
constexpr int kFadeCanvasOrder = 10000;
}  // namespace

MainCamera::MainCamera(engine::Engine& engine, storage::Prefs& prefs, TableFactory makeTable)
    : engine_(engine),
      prefs_(prefs),
      localization_(engine.service<LocalizationManager>()),
      audioSource_(engine.audio()),
      audioSoundSource_(engine.audio()) {
    audioStart_ = &engine_.resources().audioClip("sound/bgm_first");
    audioGame_ = &engine_.resources().audioClip("sound/bgm_game");
    // The field of view is set before the table is made: the table lays
    // itself out from it.
    engine::Camera& camera = engine_.camera();
    const float aspect =
        static_cast<float>(engine_.screenWidth()) / static_cast<float>(engine_.screenHeight());
    camera.fieldOfView = cameraFieldOfView(aspect, camera.position.z);
    registerScreenTemplates(engine_, localization_);
    screensRoot_ = &engine_.uiRoot().createChild("screens");
    mainScene_ = makeTable(*this, *screensRoot_);
    // Out of sight until it is first shown: nothing of it is drawn (or its
    // pictures decoded) under the title.
    mainScene_->setShown(false);
    startScene_ = std::make_unique<StartScene>(*this, *screensRoot_);

    engine::Node& fade = engine_.uiRoot().createChild("fadeCanvas");
    engine::Canvas& c = fade.addCanvas();
    c.sortingLayer = kScreensLayer;
    c.sortingOrder = kFadeCanvasOrder;
    fade.addRect();
    fadeTexture_ =
        &addPicture(fade, "fadeTexture", stretch(), {looks::kWhitePicture, {0, 0, 0, 0}});
    fadeTexture_->node().setActive(false);

    frameHandler_ = engine_.addFrameHandler(
        *screensRoot_, [this] { onFrame(); }, [this] { start(); });
}

MainCamera::~MainCamera() {
    engine_.removeFrameHandler(frameHandler_);
    engine_.scheduler().cancelAll(this);
}

void MainCamera::setSavedMatchOffer(SavedMatchOffer* offer) {
    savedMatch_ = offer;
    if (curScene_ == kStartScene) startScene_->onLoaded();
}

void MainCamera::start() {
    startScene_->start();
}

Screen* MainCamera::screenFor(int sceneId) const {
    switch (sceneId) {
        case kStartScene:
            return startScene_.get();
        case kMainScene:
            return mainScene_.get();
        case kRecordScene:
            return recordScene_.get();
        case kRuleScene:
            return ruleScene_.get();
        case kSettingScene:
            return settingScene_.get();
        default:
            return nullptr;
    }
}

template <typename T>
T& MainCamera::ensureScreen(std::unique_ptr<T>& slot, const char* templateName) {
    if (!slot) {
        engine::Node& node = engine_.resources().instantiate(templateName, *screensRoot_);
        slot = std::make_unique<T>(*this, node);
        // Its start step (building the content) runs at the next frame,
        // after the first onLoaded().
        T* screen = slot.get();
        engine_.scheduler().invoke(this, "startScreen", 0, [screen] { screen->start(); });
    }
    return *slot;
}

// Switches the chosen screen's canvas on and every other existing one off.
void MainCamera::showOnly(int sceneId) {
    for (int id = kStartScene; id <= kSettingScene; ++id)
        if (Screen* screen = screenFor(id); screen && id != sceneId) screen->setShown(false);
}

void MainCamera::ShowScene(int sceneId) {
    const int previous = curScene_;
    switch (sceneId) {
        case kStartScene:
            startScene_->setShown(true);
            startScene_->onLoaded();
            showOnly(kStartScene);
            if (previous == kMainScene) playStartMusic();
            break;
        case kMainScene:
            showOnly(kMainScene);
            playGameMusic();
            mainScene_->setShown(true);
            mainScene_->onLoaded();
            break;
        case kRecordScene:
        case kRuleScene:
        case kSettingScene: {
            Screen* screen = nullptr;
            if (sceneId == kRecordScene)
                screen = &ensureScreen(recordScene_, "Prefabs/RecordCanvas");
            if (sceneId == kRuleScene) screen = &ensureScreen(ruleScene_, "Prefabs/RuleCanvas");
            if (sceneId == kSettingScene)
                screen = &ensureScreen(settingScene_, "Prefabs/SettingCanvas");
            screen->setShown(true);
            screen->onLoaded();
            showOnly(sceneId);
            break;
        }
        default:
            base::logWarning("ShowScene: no screen with id ", sceneId);
            return;
    }
    curScene_ = sceneId;
    base::logDebug("screen shown: ", kSceneNames[sceneId]);
    fadeDirection_ = -1;
    // The switch happens under the full overlay, whatever the last frame's
    // step left of it.
    alpha_ = 1;
    changePending_ = false;
}

float MainCamera::StartFade(int direction) {
    fadeDirection_ = direction;
    return fadeSpeed;
}

void MainCamera::FadeScene(std::function<void()> changeScene) {
    const float rate = StartFade(1);
    changePending_ = true;
    engine_.scheduler().sequence(this, "FadeScene").wait(1.0 / rate).call(std::move(changeScene));
}

void MainCamera::openDirectly(int sceneId) {
    ShowScene(sceneId);
}

void MainCamera::onFrame() {
    followScreenSize();
    const float before = alpha_;
    alpha_ += engine_.clock().deltaTime() * static_cast<float>(fadeDirection_) * fadeSpeed;
    alpha_ = std::clamp(alpha_, 0.0f, 1.0f);
    if (alpha_ != before) engine_.noteMotion();  // a fade is drawn at the full rate
    // While the overlay shows, it also takes every touch.
    fadeTexture_->color.a = alpha_;
    fadeTexture_->node().setActive(alpha_ > 0);
    if (engine_.input().backPressed() && (alpha_ == 0.0f || alpha_ == 1.0f)) dispatchBack();
}

void MainCamera::followScreenSize() {
    const int width = engine_.screenWidth(), height = engine_.screenHeight();
    if (width == laidOutWidth_ && height == laidOutHeight_) return;
    const bool first = laidOutWidth_ == 0;
    laidOutWidth_ = width;
    laidOutHeight_ = height;
    if (first || width <= 0 || height <= 0) return;
    // The camera keeps its rule for the new shape; every screen lays itself out again.
    engine::Camera& camera = engine_.camera();
    camera.fieldOfView = cameraFieldOfView(static_cast<float>(width) / static_cast<float>(height),
                                           camera.position.z);
    for (int id : {kStartScene, kMainScene, kRecordScene, kRuleScene, kSettingScene})
        if (Screen* screen = screenFor(id)) screen->onResized();
}

void MainCamera::dispatchBack() {
    // A change already asked for finishes first; a second press would start
    // a second one.
    if (changePending_) return;
    if (Screen* screen = screenFor(curScene_)) screen->onBackKey();
}

void MainCamera::playStartMusic() {
    playMusic(*audioStart_);
}

void MainCamera::playGameMusic() {
    playMusic(*audioGame_);
}

// The clip resumes where it was paused when it is the current one, else it
// becomes current and starts from its beginning.
void MainCamera::playMusic(const engine::AudioClip& clip) {
    if (!storage::readBoolSetting(prefs_, storage::kBGMEnable)) return;
    if (audioSource_.clip() && *audioSource_.clip() == clip)
        audioSource_.resume();
    else
        audioSource_.play(clip);
}

void MainCamera::pauseMusic() {
    if (audioSource_.isPlaying()) audioSource_.pause();
}

void MainCamera::playSound(const std::string& sound) {
    if (!storage::readBoolSetting(prefs_, storage::kSEEnable)) return;
    audioSoundSource_.playOneShot(engine_.resources().audioClip("sound/" + sound));
}

}  // namespace koikoi::screens
