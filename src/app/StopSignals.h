#pragma once
// SIGTERM and SIGINT ask the game to stop: the frame loop sees the request at
// the next frame and ends the run the ordinary way, so the preference file is
// flushed and every object is destroyed in order. This covers every kind of
// run (window, headless real time, virtual time). Install them before SDL
// starts: SDL then leaves these two signals alone (it only takes signals
// that still have their default handling).

namespace koikoi::app {

// Installs the handlers (once per process; later calls reset the request).
void installStopSignals();
// The signal that asked to stop (SIGTERM or SIGINT), or 0.
int stopSignal();
// The exit status for a run a signal stopped: 130 after Ctrl-C (SIGINT), as
// shells report an interrupted program, and 0 after SIGTERM, the ordinary
// request to end.
int stopStatus(int signal);

}  // namespace koikoi::app
