#pragma once
// The application controller. It lives for the whole run, switches between
// the five screens by id, draws the full-screen fade between them, owns the
// music and plays the sound effects. The title and the table exist from
// start-up; statistics, rules and settings are built on their first visit
// and kept. A screen never switches another one on or off: it fades out and
// asks ShowScene for the next one.
#include <functional>
#include <memory>
#include <string>

#include "engine/AudioPlayer.h"
#include "engine/FrameHandlers.h"
#include "engine/NodeFwd.h"
#include "screens/ScreenHost.h"
#include "storage/Prefs.h"

namespace koikoi::engine {
class Engine;
class Image;
}  // namespace koikoi::engine

namespace koikoi::screens {

class LocalizationManager;
class SavedMatchOffer;
class StartScene;
class RecordScene;
class RuleScene;
class SettingScene;

class MainCamera : public ScreenHost {
  public:
    // Builds the table screen under the given canvas parent (the table's own
    // controller, which talks back through the host).
    using TableFactory =
        std::function<std::unique_ptr<Screen>(ScreenHost& host, engine::Node& parent)>;

    static constexpr float fadeSpeed = 2.0f;

    // The creation step: the camera's field of view for the screen, the
    // music, the title and the table. Its start step runs before the first
    // frame (title layout and music).
    MainCamera(engine::Engine& engine, storage::Prefs& prefs, TableFactory makeTable);
    ~MainCamera() override;
    MainCamera(const MainCamera&) = delete;
    MainCamera& operator=(const MainCamera&) = delete;

    void ShowScene(int sceneId) override;
    float StartFade(int direction) override;
    void FadeScene(std::function<void()> changeScene) override;
    void playStartMusic() override;
    void playGameMusic() override;
    void pauseMusic() override;
    void playSound(const std::string& sound) override;

    // Opens a screen at once, under an opaque overlay that then clears (used
    // to start on a screen other than the title).
    void openDirectly(int sceneId);

    // The match the title offers to continue (null: none is ever offered);
    // a title already shown follows at once.
    void setSavedMatchOffer(SavedMatchOffer* offer);
    SavedMatchOffer* savedMatchOffer() const { return savedMatch_; }

    int curScene() const { return curScene_; }
    float alpha() const { return alpha_; }

    StartScene& startScene() const { return *startScene_; }
    RecordScene* recordScene() const { return recordScene_.get(); }
    RuleScene* ruleScene() const { return ruleScene_.get(); }
    SettingScene* settingScene() const { return settingScene_.get(); }
    engine::Engine& engine() const { return engine_; }
    storage::Prefs& prefs() const { return prefs_; }
    LocalizationManager& localization() const { return localization_; }
    engine::MusicPlayer& audioSource() { return audioSource_; }

  private:
    // The start step: the title's layout and music.
    void start();
    // Once per frame: the overlay's alpha and the back key.
    void onFrame();
    void followScreenSize();
    void dispatchBack();
    void playMusic(const engine::AudioClip& clip);
    Screen* screenFor(int sceneId) const;
    void showOnly(int sceneId);
    template <typename T>
    T& ensureScreen(std::unique_ptr<T>& slot, const char* templateName);

    engine::Engine& engine_;
    storage::Prefs& prefs_;
    LocalizationManager& localization_;
    engine::MusicPlayer audioSource_;
    engine::EffectPlayer audioSoundSource_;
    engine::Node* screensRoot_ = nullptr;
    // The full-screen fade: a black picture on a canvas above every other.
    engine::Image* fadeTexture_ = nullptr;
    std::unique_ptr<StartScene> startScene_;
    std::unique_ptr<Screen> mainScene_;
    std::unique_ptr<RecordScene> recordScene_;
    std::unique_ptr<RuleScene> ruleScene_;
    std::unique_ptr<SettingScene> settingScene_;
    const engine::AudioClip* audioStart_ = nullptr;  // "sound/bgm_first"
    const engine::AudioClip* audioGame_ = nullptr;   // "sound/bgm_game"
    int curScene_ = kStartScene;
    float alpha_ = 0;
    int fadeDirection_ = -1;
    bool changePending_ = false;
    int laidOutWidth_ = 0, laidOutHeight_ = 0;  // the screen size the screens were laid out for
    engine::FrameHandlerId frameHandler_ = 0;
    SavedMatchOffer* savedMatch_ = nullptr;
};

}  // namespace koikoi::screens
