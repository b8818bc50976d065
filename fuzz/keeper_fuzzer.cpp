// A saved match found at the start and played on through the keeper, as the
// table does, on real files: whatever the save holds, every save written on
// the way reads back, the match's rounds are booked once each (a second
// start books nothing more), and once it has ended nothing is kept.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "rules/Autoplay.h"
#include "storage/Keys.h"
#include "storage/MatchKeeper.h"
#include "storage/PrefsFile.h"

namespace fs = std::filesystem;
namespace rules = koikoi::rules;
using koikoi::fuzz::check;

namespace {

constexpr int kMaxDecisions = 12 * 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = koikoi::fuzz::workFolder("keeper");
    koikoi::fuzz::clearFolder(folder);
    const std::string prefsPath = (folder / "prefs.txt").string();
    const std::string savePath = koikoi::storage::matchSavePath(prefsPath);
    std::ofstream(savePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    int roundsLeft = 0;
    {
        koikoi::storage::PrefsFile prefs(prefsPath);
        koikoi::storage::MatchKeeper keeper(prefs, savePath);
        if (!keeper.resumeSaved()) return 0;
        rules::Match match = *keeper.saved();
        // What the start booked (a pending round, a round's end), and the
        // rounds still to play.
        const int bookedAtStart = prefs.getInt(koikoi::storage::GameInfo::kGameCount, 0);
        roundsLeft = match.houseRules().rounds - match.round() +
                     (match.phase() == rules::Phase::roundOver ? 0 : 1);
        for (int decisions = 0;; ++decisions) {
            check(decisions < kMaxDecisions, "a match played on ends");
            const rules::Phase phase = match.phase();
            if (match.actor() == 0 || phase == rules::Phase::roundOver ||
                phase == rules::Phase::matchOver) {
                keeper.atDecisionPoint(match);
                if (phase != rules::Phase::matchOver) {
                    const koikoi::storage::MatchSave reread(savePath);
                    check(reread.saved().has_value(), "every save written reads back");
                }
            }
            if (phase == rules::Phase::matchOver) break;
            rules::decide(match, {1, 1});
        }
        check(prefs.getInt(koikoi::storage::GameInfo::kGameCount, 0) == bookedAtStart + roundsLeft,
              "each round played on is booked once");
        check(prefs.flush(), "the bookings are saved");
    }
    check(!fs::exists(savePath), "nothing is kept once the match has ended");
    const std::string booked = [&] {
        std::ifstream in(prefsPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    {
        koikoi::storage::PrefsFile prefs(prefsPath);
        const koikoi::storage::MatchKeeper again(prefs, savePath);
    }
    std::ifstream in(prefsPath, std::ios::binary);
    check(std::string(std::istreambuf_iterator<char>(in), {}) == booked,
          "a second start books nothing more");
    return 0;
}
