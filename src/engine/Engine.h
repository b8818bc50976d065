#pragma once
// The engine: one object that owns the clocks, the scheduler, the tweens,
// input, resources, the camera, the world and UI trees, the UI system (which
// also draws the full-screen fade: ui().setFade) and the game's lazily
// created services. It is passed by
// reference; nothing in the engine is global. The window and the headless
// run differ only in the Renderer, Audio and Platform given here.
//
// One frame (frame(realDt)):
//   1. the platform's events since the last frame → Input;
//   2. the UI system handles the touch (buttons, toggles, scroll views);
//   3. advance(realDt): scheduled calls, sequence steps and tweens in due
//      order (Timeline.h), then the per-frame handlers; endless loops come
//      to rest after a while with no input and nothing else moving, and
//      input or motion wakes them (EndlessRest.h); last, the renderer is
//      told the real-time clock (Renderer::setClock), which times its caches;
//   4. render(): world sprites through the camera and every canvas, sorted
//      by (layer, order, tree order), the fade overlay on top. A frame whose
//      quads equal those of the last frame drawn shows the same picture, so
//      it is neither drawn nor presented (a still screen costs only the
//      update); an expose or resize event, or redrawNextFrame(), draws anyway.
//      While only endless loops move, frames are drawn at their lower rate
//      (EndlessRest.h); noteMotion() keeps the full rate for motion that no
//      tween shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/EndlessRest.h"
#include "engine/FrameHandlers.h"
#include "engine/Input.h"
#include "engine/NodeFwd.h"
#include "engine/Raycast.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace koikoi::engine {

class UiSystem;

struct EngineConfig {
    std::string assetRoot;  // empty: $KOIKOI_ASSET_DIR, else the build's assets
    Color clearColor{0, 0, 0, 1};
};

class Engine {
  public:
    Engine(Renderer& renderer, Audio& audio, Platform& platform, EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Renderer& renderer() { return renderer_; }
    Audio& audio() { return audio_; }
    Platform& platform() { return platform_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    // When endless loops come to rest on a still screen (EndlessRest.h).
    EndlessRest& endlessRest() { return endlessRest_; }
    // Something moves frame by frame outside the tweens (a fade, a glide).
    void noteMotion() {
        endlessRest_.noteMotion(tweens_, clock_);
        awake_ = true;
    }
    // Work spread over frames that nothing on screen shows (a search that
    // runs a slice a frame): the loop keeps frames coming, as quietFor() says.
    void stayAwake() { awake_ = true; }
    // How long the frame loop may wait for the next frame, in real seconds:
    // 0 while the last frame drew something new, a tween or an awake endless
    // loop moves, a touch is down, a scroll runs or something asked to stay
    // awake since the last update; else the time to the next scheduled call,
    // at most kLongestQuiet (frame handlers that poll, a clock on the screen,
    // still run that often). Input or a resize must end the wait early.
    double quietFor() const;
    static constexpr double kLongestQuiet = 1.0;
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Resources& resources() { return resources_; }
    Camera& camera() { return camera_; }
    UiSystem& ui() { return *ui_; }

    // The world (seen through the camera) and the UI (canvases) trees.
    Node& world() { return *world_; }
    Node& uiRoot() { return *uiRoot_; }
    // Depth-first search of the world, then the UI.
    Node* find(const std::string& name);
    Node* findWithTag(const std::string& tag);

    int screenWidth() const { return renderer_.width(); }
    int screenHeight() const { return renderer_.height(); }

    // Per-frame work bound to a node (FrameHandlers.h).
    FrameHandlerId addFrameHandler(Node& node, std::function<void()> update,
                                   std::function<void()> start = {}) {
        return handlers_.add(node, std::move(update), std::move(start));
    }
    void removeFrameHandler(FrameHandlerId id) { handlers_.remove(id); }

    // The nearest world collider under a screen point.
    std::optional<RaycastHit> raycast(Vec2 screenPoint) {
        return engine::raycast(*world_, camera_.screenRay(screenPoint));
    }

    // One lazily created object of type T per engine (T(Engine&) or T()),
    // destroyed with the engine, newest first, before the scene trees.
    template <typename T>
    T& service();

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Steps time by realDt seconds and runs the frame handlers.
    void advance(double realDt);
    // Events, input, UI, advance(realDt): everything but drawing.
    void update(double realDt);
    // Collects one frame and draws it unless it would repeat the last one
    // drawn; the draw list is kept for inspection. True when it was drawn.
    bool render();
    // While only endless loops move, a frame is drawn within this rectangle
    // (Renderer::beginFrameWithin): the one outside which the collected frame equals the last one
    // drawn (both frames' changed quads), in whole pixels; nothing when the
    // frames differ in more than their quads' places or over half the screen.
    std::optional<ClipRect> damageSinceLastDrawn(int width, int height) const;
    // The next render() draws even an unchanged frame (someone else drew on
    // the renderer, or a benchmark wants every frame drawn).
    void redrawNextFrame() { redraw_ = true; }
    long long framesDrawn() const { return framesDrawn_; }
    long long framesSkipped() const { return framesSkipped_; }
    void frame(double realDt) {
        update(realDt);
        render();
    }
    const DrawList& drawList() const { return drawList_; }

  private:
    struct Service {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    Renderer& renderer_;
    Audio& audio_;
    Platform& platform_;
    EngineConfig config_;
    Clock clock_;
    Scheduler scheduler_;
    Tweens tweens_;
    EndlessRest endlessRest_;
    Input input_;
    Resources resources_;
    Camera camera_;
    std::unique_ptr<UiSystem> ui_;
    FrameHandlers handlers_;
    DrawList drawList_;
    DrawList lastDrawn_;  // as collected, before sorting
    std::vector<TextureId> frameTextures_;  // what the frame being drawn uses
    int lastWidth_ = 0, lastHeight_ = 0;
    double lastDrawnReal_ = -1e9;  // real time of the last frame drawn
    bool redraw_ = true;
    bool lastDrew_ = true;  // the last render() drew its frame
    bool awake_ = false;    // stayAwake() or noteMotion() since the last update
    long long framesDrawn_ = 0;
    long long framesSkipped_ = 0;
    std::unique_ptr<Node> world_;
    std::unique_ptr<Node> uiRoot_;
    std::vector<Service> services_;
    bool quit_ = false;
};

template <typename T>
T& Engine::service() {
    for (Service& s : services_)
        if (s.type == std::type_index(typeid(T))) return *static_cast<T*>(s.object.get());
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Engine&>)
        made = std::make_shared<T>(*this);
    else
        made = std::make_shared<T>();
    T& ref = *made;
    services_.push_back(Service{std::type_index(typeid(T)), std::move(made)});
    return ref;
}

}  // namespace koikoi::engine
