#pragma once
// The koikoi binary: options, backends, preferences, the engine, the first
// screen and the frame loop. Exit status: 0 done, 1 could not run (no display,
// a screenshot not written, the assets not found), 2 a bad command line.
#include "app/BuildInfo.h"

namespace koikoi::app {

// build is what --version reports.
int runApp(int argc, char** argv, const BuildInfo& build);

}  // namespace koikoi::app
