#pragma once
// The command line of the koikoi binary. Parsing is pure (no SDL, no files),
// so every option and every mistake can be checked in a table of cases.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace koikoi::app {

struct AppOptions {
    std::string language;      // --language NAME: overrides the system language
    int width = 0;             // --size WxH; 0 × 0: fit the window to the display
    int height = 0;            //   (headless runs default to 1242 × 2208)
    float pixelRatio = 1;      // --pixel-ratio R: an off-screen run's pixels per point
    std::string prefsFile;     // --prefs FILE; empty: the per-user preference folder
    std::optional<std::uint64_t> seed;  // --seed N; none: seeded from the clock
    bool headless = false;     // --headless
    bool autoplay = false;     // --autoplay
    bool fast = false;         // --fast
    bool resume = false;       // --resume: the table opens on the saved match
    std::string screenshotFile;  // --screenshot FILE
    double screenshotAt = 0;     // --at SECONDS (game time)
    std::vector<std::pair<std::string, std::string>> sets;  // --set KEY=VALUE, in order
    std::string screen;        // --screen NAME (records is read as statistics)
    std::string logFile;       // --log FILE
    bool help = false;         // --help
    bool version = false;      // --version
    int simulate = 0;          // --simulate N: N matches on the rules alone, no window
    int playerLevel = 1;       // --player-level L: the strength of the human's side there

    // A screenshot run renders off screen on virtual time and stops after the shot.
    bool offscreen() const { return headless || !screenshotFile.empty(); }
    bool virtualTime() const { return fast || !screenshotFile.empty(); }
    // Runs that are not a player playing keep their preferences and match in
    // memory unless --prefs names a file, so they never touch the player's.
    bool memoryStore() const {
        return prefsFile.empty() && (autoplay || offscreen() || simulate > 0);
    }
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// args excludes the program name. Accepts "--name value" and "--name=value".
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The --help text.
std::string usage();

}  // namespace koikoi::app
