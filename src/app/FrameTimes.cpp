/*
 * Holds one output file from construction to destruction; a null file_ means recording is off, and
 * record() then returns at once.
 */
#include "app/FrameTimes.h"

#include <chrono>
#include <cstdlib>

#include "base/Log.h"

namespace koikoi::app {

FrameTimes::FrameTimes() {
    const char* name = std::getenv("KOIKOI_FRAME_TIMES");
    // An unset and an empty variable both mean off, without a warning.
    if (!name || !*name) return;
    file_ = std::fopen(name, "w");
    if (!file_) base::logWarning("frame times: cannot write ", name, "; recording none");
}

FrameTimes::~FrameTimes() {
    if (file_) std::fclose(file_);
}

void FrameTimes::record(double gameSeconds, double workMs, bool drawn) {
    if (!file_) return;
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(file_, "%.6f %.4f %.3f %d\n", now, gameSeconds, workMs, drawn ? 1 : 0);
}

}  // namespace koikoi::app
