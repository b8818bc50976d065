#pragma once
// The frame loop of the koikoi binary, apart from what it drives, so its
// timing rules can be tested with a fake game:
//   - real time: each frame advances the game by the real time since the last
//     (at most 0.1 s, so a stall does not fast-forward the game), draws, and
//     waits out the rest of the frame at the target rate (after vsync, if any);
//   - virtual time (--fast, --screenshot): each frame advances exactly 1/60 s
//     and nothing sleeps; the platform's real-time clock moves in step;
//   - in a browser the page calls the frames; while nothing changes the loop
//     sleeps (FrameHost::quietFor) until input, a resize or the next due
//     call, and the first frame after a sleep advances by the whole time
//     slept (nothing was due in it), not at most 0.1 s;
//   - --screenshot FILE --at S: the frame at game time S is drawn and saved,
//     then the loop ends (status 0, or 1 when the file could not be written).
// Every run starts with one update of 0 s, so start-up work is done before
// the first frame is drawn. SIGTERM or SIGINT (StopSignals.h) ends any run at
// the next frame, with status 0 or 130.
#include "app/Options.h"

namespace koikoi::engine {
class Renderer;
class SdlPlatform;
}  // namespace koikoi::engine

namespace koikoi::app {

class FrameHost {
public:
    virtual ~FrameHost() = default;
    virtual void update(double dt) = 0;  // events, input and game time
    virtual void render() = 0;           // draws one frame through the renderer
    // The next render() draws even a frame it would skip (a screenshot's).
    virtual void redrawNext() {}
    virtual bool quitRequested() const = 0;
    virtual int targetFrameRate() const = 0;  // frames per second; <= 0: 60
    // Real seconds the loop may wait before the next frame (Engine::quietFor).
    virtual double quietFor() const { return 0; }
};

constexpr double kVirtualStep = 1.0 / 60.0;
constexpr double kLongestStep = 0.1;

// Returns the process exit status.
int runFrameLoop(FrameHost& host, engine::Renderer& renderer, engine::SdlPlatform& platform,
                 const AppOptions& options);

}  // namespace koikoi::app
