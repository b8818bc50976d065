/*
 * Runs a frame in two halves: update() feeds events to the input, the UI and the clocks, then
 * render() collects quads and draws them only when they differ from lastDrawn_ or a redraw was
 * asked for. The flags redraw_, awake_ and lastDrew_ carry state from one half to the other.
 * quietFor() reads them along with the tweens and the scheduler, so it belongs after both halves,
 * when the loop decides how long to wait.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/ui/RectTransform.h"  // UiSystem.h needs Affine2
#include "engine/ui/UiSystem.h"

namespace koikoi::engine {

// The scheduler and tweens are built on clock_, so the header must keep declaring clock_ before
// them. The texture lookup captures this, so the engine has to stay at one address.
Engine::Engine(Renderer& renderer, Audio& audio, Platform& platform, EngineConfig config)
    : renderer_(renderer),
      audio_(audio),
      platform_(platform),
      config_(std::move(config)),
      scheduler_(clock_),
      tweens_(clock_),
      resources_(renderer, audio, config_.assetRoot),
      camera_(renderer),
      ui_(std::make_unique<UiSystem>(
          renderer, [this](const std::string& path) { return resources_.texture(path); })),
      world_(std::make_unique<Node>("world")),
      uiRoot_(std::make_unique<Node>("ui")) {}

Engine::~Engine() {
    // Services (screen controllers, managers) may hold nodes and handlers:
    // they go first, newest first.
    while (!services_.empty()) services_.pop_back();
    uiRoot_.reset();
    world_.reset();
}

Node* Engine::find(const std::string& name) {
    if (Node* n = world_->find(name)) return n;
    return uiRoot_->find(name);
}

Node* Engine::findWithTag(const std::string& tag) {
    if (Node* n = world_->findWithTag(tag)) return n;
    return uiRoot_->findWithTag(tag);
}

// Tweens made by a frame handler here come after beforeStep(), so they are noticed as motion in
// the next frame.
void Engine::advance(double realDt) {
    endlessRest_.beforeStep(tweens_, clock_);
    advanceTime(clock_, scheduler_, tweens_, realDt);
    handlers_.run();
    renderer_.setClock(clock_.realTime());
}

void Engine::update(double realDt) {
    // Cleared before any handler runs, so a stayAwake() made during this update still holds when
    // quietFor() is asked; longer work must ask again each frame.
    awake_ = false;
    const std::vector<PlatformEvent> events = platform_.pollEvents();
    for (const PlatformEvent& e : events) {
        if (e.kind == PlatformEvent::Kind::Expose || e.kind == PlatformEvent::Kind::Resize)
            redraw_ = true;
        if (e.kind == PlatformEvent::Kind::Pointer || e.kind == PlatformEvent::Kind::Back)
            endlessRest_.noteInput(tweens_, clock_);
        if (e.kind == PlatformEvent::Kind::Hidden || e.kind == PlatformEvent::Kind::Shown)
            audio_.hold(e.kind == PlatformEvent::Kind::Hidden);
    }
    input_.feed(events);
    // Input clears its own flag at the next feed(), so the request is latched here.
    if (input_.quitRequested()) quit_ = true;
    ui_->update(*uiRoot_, input_, static_cast<float>(realDt));
    if (ui_->scrolling()) endlessRest_.noteMotion(tweens_, clock_);
    advance(realDt);
}

namespace {

void extend(float (&box)[4], const DrawQuad& q) {
    for (const Vertex& v : q.v) {
        box[0] = std::min(box[0], v.x), box[1] = std::min(box[1], v.y);
        box[2] = std::max(box[2], v.x), box[3] = std::max(box[3], v.y);
    }
}

}  // namespace

std::optional<ClipRect> Engine::damageSinceLastDrawn(int width, int height) const {
    const auto& now = drawList_.items();
    const auto& before = lastDrawn_.items();
    if (now.size() != before.size() || width != lastWidth_ || height != lastHeight_) return std::nullopt;
    // Starts inside out, so the first changed vertex sets all four sides; if no item differs it
    // stays so, and the function returns nothing.
    float box[4] = {1e30f, 1e30f, -1e30f, -1e30f};
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == before[i]) continue;
        extend(box, now[i].quad);
        // The old place needs repainting too, or a moved quad would leave its former picture
        // behind.
        extend(box, before[i].quad);
    }
    if (box[0] > box[2]) return std::nullopt;
    // A pixel around, for filtering at the edges.
    const int x0 = std::max(0, static_cast<int>(std::floor(box[0])) - 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(box[1])) - 2);
    const int x1 = std::min(width, static_cast<int>(std::ceil(box[2])) + 2);
    const int y1 = std::min(height, static_cast<int>(std::ceil(box[3])) + 2);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    // Past half the screen a whole frame costs about as much.
    if (static_cast<double>(x1 - x0) * (y1 - y0) > 0.5 * width * height) return std::nullopt;
    // Changed corners from x = 10.4 to 20.2 give x0 = 8 and x1 = 23, a rectangle 15 pixels wide.
    return ClipRect{x0, y0, x1 - x0, y1 - y0};
}

bool Engine::render() {
    drawList_.clear();
    collectSprites(*world_, camera_, drawList_);
    ui_->collect(*uiRoot_, drawList_);
    const int width = renderer_.width(), height = renderer_.height();
    const bool sameSize = width == lastWidth_ && height == lastHeight_;
    lastDrew_ = false;
    if (!redraw_ && sameSize && drawList_.sameAs(lastDrawn_)) {
        ++framesSkipped_;
        return false;
    }
    // Only endless loops move: draw at their lower rate (a frame early by
    // less than a third of a 60 Hz frame still counts as due).
    constexpr double kLoopPeriod = 1.0 / EndlessRest::kLoopFrameRate - 1.0 / 180;
    // The period is 1/30 - 1/180, about 0.028 s: at 60 Hz the frame 0.017 s after the last drawn
    // one is skipped and the one at 0.033 s is drawn. A skip leaves lastDrawn_ alone, so later
    // frames are still compared with the last one drawn.
    if (!redraw_ && sameSize && endlessRest_.onlyLoopsMove(clock_) &&
        clock_.realTime() - lastDrawnReal_ < kLoopPeriod) {
        ++framesSkipped_;
        return false;
    }
    lastDrawnReal_ = clock_.realTime();
    // Only while nothing but endless loops move: elsewhere (a deal, a wake)
    // the first partial frame, which fills the kept copy whole, costs more
    // than it saves.
    const bool loopsOnly = endlessRest_.onlyLoopsMove(clock_);
    // Must be worked out before lastDrawn_ and the last size are overwritten below, since it
    // compares against them.
    const std::optional<ClipRect> damage =
        redraw_ || !loopsOnly ? std::nullopt : damageSinceLastDrawn(width, height);
    redraw_ = false;
    lastWidth_ = width;
    lastHeight_ = height;
    // Copied before submit() sorts drawList_ in place; a sorted copy could make an unchanged frame
    // look different next time.
    lastDrawn_.assign(drawList_);
    frameTextures_.clear();
    for (const DrawItem& item : drawList_.items())
        if (item.quad.texture != 0) frameTextures_.push_back(item.quad.texture);
    renderer_.preparePictures(frameTextures_);
    if (damage)
        renderer_.beginFrameWithin(config_.clearColor, *damage);
    else
        renderer_.beginFrame(config_.clearColor);
    drawList_.submit(renderer_);
    renderer_.endFrame();
    ++framesDrawn_;
    lastDrew_ = true;
    return true;
}

double Engine::quietFor() const {
    if (lastDrew_ || redraw_ || awake_ || input_.touch() || ui_->scrolling() ||
        tweens_.moving(clock_.time()))
        return 0;
    double quiet = kLongestQuiet;
    double due = 0;
    if (scheduler_.nextDue(TimeBase::Real, due)) quiet = std::min(quiet, due - clock_.realTime());
    // Game seconds become real ones: a call due in 0.5 game seconds at scale 2 is 0.25 real
    // seconds away. At scale 0 game calls never come due, and the test also avoids dividing by
    // zero.
    if (clock_.timeScale() > 0 && scheduler_.nextDue(TimeBase::Game, due))
        quiet = std::min(quiet, (due - clock_.time()) / clock_.timeScale());
    // An overdue call gives a negative wait, which counts as 0.
    return std::max(0.0, quiet);
}

}  // namespace koikoi::engine
