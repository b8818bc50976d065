/*
 * Plays whole matches between two rule-driven sides, books the finished rounds into a preference
 * store and prints the totals as JSON. The command opens the store and the log, then hands both to
 * the match loop, which asks for one decision after another. Match events come back through a
 * listener that logs first and books second. Both the loop and the exit status depend on the stop
 * request, so the signal handlers go in before anything else.
 */
#include "app/Simulate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <variant>

#include "app/Backends.h"
#include "app/StopSignals.h"
#include "base/Log.h"
#include "rules/Autoplay.h"
#include "rules/GameLog.h"
#include "rules/MatchLog.h"
#include "storage/Keys.h"
#include "storage/MemoryPrefs.h"
#include "storage/PrefsFile.h"
#include "storage/RoundBooking.h"
#include "storage/Settings.h"
#include "storage/StoreLock.h"

namespace koikoi::app {
namespace {

// Writes each event's log line (when there is a log), then books every
// round into the preference store as the table does.
class Simulated : public rules::MatchListener {
  public:
    // Both are borrowed and must outlive the listener; log may be null, prefs may not.
    Simulated(rules::MatchListener* log, storage::Prefs& prefs) : log_(log), prefs_(prefs) {}
    void told(const rules::Match& after, const rules::MatchEvent& event) override {
        if (log_) log_->told(after, event);
        if (std::holds_alternative<rules::RoundEnded>(event)) storage::bookRoundEnd(prefs_, after);
    }

  private:
    rules::MatchListener* log_;
    storage::Prefs& prefs_;
};

}  // namespace

SimulationSummary simulate(const AppOptions& options, std::uint64_t seed, storage::Prefs& prefs,
                           std::ostream* log) {
    const auto started = std::chrono::steady_clock::now();
    SimulationSummary summary;
    rules::Match match(seed);
    // The two log objects are chained onto the stream, each referring to the one before. Without a
    // stream both stay null, and the listener then only books.
    std::unique_ptr<rules::GameLog> gameLog =
        log ? std::make_unique<rules::GameLog>(*log) : nullptr;
    std::unique_ptr<rules::MatchLog> matchLog =
        gameLog ? std::make_unique<rules::MatchLog>(*gameLog) : nullptr;
    Simulated listener(matchLog.get(), prefs);
    match.setListener(&listener);
    // n counts matches started, summary.matches those finished. A signal already pending here
    // plays none.
    for (int n = 0; n < options.simulate && !stopSignal(); ++n) {
        // The strength as the table reads it at a match's start.
        const int level = storage::readComputerLevel(prefs);
        match.newMatch(storage::readHouseRules(prefs), level);
        // A stop signal ends the run between two decisions; the rounds the
        // unfinished match completed stay booked, as at the table.
        while (!stopSignal() && rules::decide(match, {options.playerLevel, level})) {
        }
        // The inner loop ends on a finished match or on a signal; this test keeps an unfinished
        // match out of the totals.
        if (stopSignal()) break;
        const rules::MatchTotals totals = rules::matchTotals(match.scoreHistory(), match.round());
        summary.matches += 1;
        // Anything but a win for the human's side counts for the computer, so the two entries add
        // up to matches.
        summary.won[totals.won ? 0 : 1] += 1;
        summary.points[0] += totals.self;
        summary.points[1] += totals.opponent;
        summary.rounds += match.round();
    }
    // The store is written once, by the caller, after the last match (or the
    // stop signal): a safe write per match made a booked run 11 times slower.
    summary.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return summary;
}

std::string summaryJson(const SimulationSummary& s) {
    // 250 points in 120 rounds give "2.0833"; with no rounds the result is "0.0000" instead of a
    // division by zero.
    const auto perRound = [&s](long long points) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f",
                      s.rounds ? static_cast<double>(points) / s.rounds : 0.0);
        return std::string(text);
    };
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", s.seconds);
    return "{\"matches\":" + std::to_string(s.matches) + ",\"won\":[" + std::to_string(s.won[0]) +
           "," + std::to_string(s.won[1]) + "],\"points_per_round\":[" + perRound(s.points[0]) +
           "," + perRound(s.points[1]) + "],\"rounds\":" + std::to_string(s.rounds) +
           ",\"seconds\":" + seconds + "}";
}

int runSimulation(const AppOptions& options, std::uint64_t seed) {
    installStopSignals();
    std::unique_ptr<storage::Prefs> prefs;
    std::optional<storage::StoreLock> lock;
    if (options.prefsFile.empty()) {
        prefs = std::make_unique<storage::MemoryPrefs>();
    } else {
        // The lock comes before the store is created and before the log is truncated, so a refused
        // run leaves an existing log as it was.
        lock.emplace(options.prefsFile);
        if (!lock->owned()) {
            std::fprintf(stderr, "koikoi: %s is open in another copy of the game; nothing simulated\n",
                         options.prefsFile.c_str());
            return 2;
        }
        prefs = std::make_unique<storage::PrefsFile>(options.prefsFile);
    }
    // Must precede the simulation, which reads the house rules and level from this store.
    applySets(options, *prefs);
    std::ofstream logFile;
    if (!options.logFile.empty()) {
        logFile.open(options.logFile, std::ios::binary | std::ios::trunc);
        if (!logFile) {
            std::fprintf(stderr, "koikoi: cannot write the log file %s\n", options.logFile.c_str());
            return 1;
        }
    }
    const SimulationSummary summary =
        simulate(options, seed, *prefs, options.logFile.empty() ? nullptr : &logFile);
    // Printed before the store is flushed, so a failed write still leaves the summary on standard
    // output.
    std::printf("%s\n", summaryJson(summary).c_str());
    std::fflush(stdout);
    // A failed write outranks a stop signal: the status is 1 even after Ctrl-C.
    if (!prefs->flush()) return 1;
    if (const int signal = stopSignal()) {
        base::logInfo("stopped by signal ", signal, " after ", summary.matches, " whole matches");
        return stopStatus(signal);
    }
    return 0;
}

}  // namespace koikoi::app
