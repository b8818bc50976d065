#pragma once
// `koikoi --simulate N`: whole matches on the rules alone (no engine, no
// window), the computer against the computer's rules on the human's side.
#include <cstdint>
#include <ostream>

#include "app/Options.h"
#include "storage/Prefs.h"

namespace koikoi::app {

struct SimulationSummary {
    int matches = 0;
    int won[2] = {0, 0};           // matches won by the human's side, the computer
    long long points[2] = {0, 0};  // round points won by each side
    int rounds = 0;
    double seconds = 0;
};

// Plays `options.simulate` matches with the house rules, the match length and
// the computer level read from `prefs` at each match's start, the human's
// side at `options.playerLevel`, every round booked into `prefs` as the table
// books it. `log` (may be null) receives the game's event log. A stop signal
// (StopSignals.h) ends it between two decisions; the summary then counts the
// whole matches played.
SimulationSummary simulate(const AppOptions& options, std::uint64_t seed, storage::Prefs& prefs,
                           std::ostream* log);

// The summary as the one JSON line the command prints last.
std::string summaryJson(const SimulationSummary& summary);

// The whole command: preference store (in memory unless --prefs), --set,
// the log file, the summary on standard output. Returns the exit status
// (after SIGTERM 0, after Ctrl-C 130, the summary and preferences written).
int runSimulation(const AppOptions& options, std::uint64_t seed);

}  // namespace koikoi::app
