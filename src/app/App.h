#pragma once
// The koikoi binary: options, backends, preferences, the engine, the first
// screen and the frame loop. Exit status: 0 done, 1 could not run (no display,
// a screenshot not written), 2 a bad command line.
namespace koikoi::app {

int runApp(int argc, char** argv);

}  // namespace koikoi::app
