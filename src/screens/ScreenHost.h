#pragma once
// The screen-controller contract. The app controller (MainCamera) switches
// between screens by id; each screen meets the same small contract: it can be
// told that it was shown, and the back key reaches it. Screens talk back to
// the controller through ScreenHost, which also serves the table screen.
#include <functional>
#include <string>

namespace koikoi::engine {
class Node;
}

namespace koikoi::screens {

// The sorting layer of the screens' canvases: above the table's world and
// canvases, which share the default layer 0.
inline constexpr int kScreensLayer = 1;

class ScreenHost {
  public:
    static constexpr int kStartScene = 0;
    static constexpr int kMainScene = 1;
    static constexpr int kRecordScene = 2;
    static constexpr int kRuleScene = 3;
    static constexpr int kSettingScene = 4;

    virtual ~ScreenHost() = default;

    // Switches to a screen: its canvas on, the others off, its onLoaded(), and
    // the overlay fades back to transparent.
    virtual void ShowScene(int sceneId) = 0;
    // Sets the overlay's fade direction (+1 to opaque, -1 to clear); returns
    // the fade rate in alpha per second.
    virtual float StartFade(int direction) = 0;
    // The common leave sequence of every screen: fade to opaque, wait
    // 1 / rate seconds of game time, then run changeScene.
    virtual void FadeScene(std::function<void()> changeScene) = 0;

    virtual void playStartMusic() = 0;
    virtual void playGameMusic() = 0;
    virtual void pauseMusic() = 0;
    // Plays the effect "sound/" + name once, when sound effects are on.
    virtual void playSound(const std::string& name) = 0;
};

class Screen {
  public:
    virtual ~Screen() = default;
    // The screen's canvas.
    virtual engine::Node& canvasNode() = 0;
    // Switches the screen on or off (by default its canvas).
    virtual void setShown(bool shown);
    // Called right after the canvas was switched on.
    virtual void onLoaded() = 0;
    // The device's back key while this screen is shown and no fade runs.
    virtual void onBackKey() = 0;
    // The window changed size: the screen lays itself out again (screens laid
    // out by anchors alone follow by themselves).
    virtual void onResized() {}
};

}  // namespace koikoi::screens
