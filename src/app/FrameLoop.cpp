/*
 * Drives a FrameHost until it asks to quit, a stop signal arrives or the screenshot is taken, and
 * returns the exit status. runFrameLoop() does the first zero-length update, then hands over to
 * runVirtual(), which counts fixed steps, or runRealTime(), which measures them. Both check for
 * quitting and signals before they advance the game.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/StopSignals.h"
#include "base/Log.h"
#include "engine/Backend.h"
#include "engine/sdl/Browser.h"
#include "engine/sdl/SdlPlatform.h"

namespace koikoi::app {
namespace {

// render() may skip a frame in which nothing changed, so redrawNext() must come first.
int saveShot(FrameHost& host, engine::Renderer& renderer, const AppOptions& options, double at) {
    host.redrawNext();
    host.render();
    if (!renderer.saveScreenshot(options.screenshotFile)) return 1;
    base::logInfo("screenshot at ", at, " s written to ", options.screenshotFile);
    return 0;
}

int stopped(int signal) {
    base::logInfo("stopped by signal ", signal);
    return stopStatus(signal);
}

int runVirtual(FrameHost& host, engine::Renderer& renderer, engine::SdlPlatform& platform,
               const AppOptions& options) {
    const bool shooting = !options.screenshotFile.empty();
    const bool drawing = !options.offscreen();
    // Counting frames rather than adding up 1/60 keeps the shot's frame exact.
    const long long shotFrame = shooting ? static_cast<long long>(options.screenshotAt / kVirtualStep + 0.5) : -1;
    for (long long frame = 0;; ++frame) {
        // Checked before the update, so frame N shows the game after N steps: --at 2.5 gives frame
        // 150, and --at 0 the state after the zero update.
        if (frame == shotFrame) return saveShot(host, renderer, options, static_cast<double>(frame) * kVirtualStep);
        if (host.quitRequested()) return 0;
        if (const int signal = stopSignal()) return stopped(signal);
        // The clock moves first, so the update already sees this frame's time.
        platform.advanceRealTime(kVirtualStep);
        host.update(kVirtualStep);
        if (drawing) host.render();
    }
}

int runRealTime(FrameHost& host, engine::SdlPlatform& platform, const AppOptions& options) {
    const bool drawing = !options.offscreen();
    double last = platform.realSeconds();
    double frameStart = last;
    int status = 0;
    bool slept = false;
    // One frame; false once the game asked to quit or a signal stopped it.
    const auto frame = [&]() {
        if (host.quitRequested()) return false;
        if (const int signal = stopSignal()) {
            status = stopped(signal);
            return false;
        }
        frameStart = platform.realSeconds();
        const double elapsed = std::max(0.0, frameStart - last);
        // Only the browser loop is given sleep, so elsewhere slept stays false and a step is at
        // most kLongestStep.
        host.update(slept ? elapsed : std::min(elapsed, kLongestStep));
        slept = false;
        last = frameStart;
        if (drawing) host.render();
        return true;
    };
    const auto sleep = [&]() {
        const double quiet = drawing ? host.quietFor() : 0;
        slept = quiet > 0;
        return quiet;
    };
    // In a browser the page calls each frame at the display's rate.
    if (engine::browser::runMainLoop(frame, sleep)) return 0;
    while (frame()) {
        const int rate = host.targetFrameRate() > 0 ? host.targetFrameRate() : 60;
        // At 60 frames a second, 5 ms of work leaves about 11.7 ms to wait; rests of half a
        // millisecond or less are skipped.
        const double rest = 1.0 / rate - (platform.realSeconds() - frameStart);
        if (rest > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    return status;
}

}  // namespace

int runFrameLoop(FrameHost& host, engine::Renderer& renderer, engine::SdlPlatform& platform,
                 const AppOptions& options) {
    host.update(0);
    if (options.virtualTime()) return runVirtual(host, renderer, platform, options);
    return runRealTime(host, platform, options);
}

}  // namespace koikoi::app
