#pragma once
// What each frame cost the main thread, for the measuring tools: with
// KOIKOI_FRAME_TIMES=FILE the game writes one line a frame,
//   <monotonic seconds> <game seconds> <milliseconds of update and drawing> <1 drawn | 0 skipped>
// (monotonic seconds on the clock Python's time.monotonic() reads), so a
// script can cut out the frames of a drag or of the deal.
#include <cstdio>
#include <string>

namespace koikoi::app {

class FrameTimes {
  public:
    // Opens the file the variable names; without it, records nothing.
    FrameTimes();
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    void record(double gameSeconds, double workMs, bool drawn);

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace koikoi::app
