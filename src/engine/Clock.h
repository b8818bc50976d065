#pragma once
// The engine's clocks. Game time runs at the time scale (0 stops it, and with
// it every game-time call and every tween); real time always runs. Both are
// advanced only by the engine's step loop (advanceTime), which moves them to
// the exact moment of each scheduled call while that call runs, so the game
// reads the same times whatever the frame length.
namespace koikoi::engine {

class Clock {
  public:
    double time() const { return time_; }       // game seconds since start
    double realTime() const { return real_; }   // real seconds since start
    float deltaTime() const { return delta_; }  // game seconds of the last frame
    float realDeltaTime() const { return realDelta_; }
    long long frameCount() const { return frames_; }

    // 1 is normal speed, 0 pauses game time. Negative values count as 0.
    float timeScale() const { return scale_; }
    void setTimeScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    // Frames per second the frame loop aims for (the app sleeps to it; the
    // headless --fast run ignores it).
    int targetFrameRate() const { return targetFps_; }
    void setTargetFrameRate(int fps) { targetFps_ = fps > 0 ? fps : 60; }
    double targetFrameSeconds() const { return 1.0 / targetFps_; }

    // Step loop only: set both clocks (never backwards).
    void moveTo(double time, double real) {
        if (time > time_) time_ = time;
        if (real > real_) real_ = real;
    }
    // Step loop only: record the finished frame's deltas.
    void endFrame(double gameDelta, double realDelta) {
        delta_ = static_cast<float>(gameDelta);
        realDelta_ = static_cast<float>(realDelta);
        ++frames_;
    }

  private:
    double time_ = 0;
    double real_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    int targetFps_ = 60;
    long long frames_ = 0;
};

}  // namespace koikoi::engine
