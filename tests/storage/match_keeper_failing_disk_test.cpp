// A match kept while writes keep failing (a full disk: no file may grow past
// a few bytes, for root too), then the game started again on a working disk:
// every round must be booked exactly once, as in the same match played on a
// working disk from the start, and the player told once.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/Log.h"
#include "rules/Autoplay.h"
#include "storage/Keys.h"
#include "storage/MatchKeeper.h"
#include "storage/PrefsFile.h"
#include "storage/prefs_file_fixture.h"

namespace koikoi {
namespace {

constexpr std::uint64_t kSeed = 7;

// A long setting makes the preference file larger than a saved match.
const std::string kLongNote(7000, 'n');

// The file with the long setting shortened, for a readable difference.
std::string shown(std::string text) {
    if (const auto at = text.find(kLongNote); at != std::string::npos)
        text.replace(at, kLongNote.size(), "<7000 n>");
    return text;
}

// Plays a three-round match through a keeper on `prefsPath` (the saved one
// when there is one; with `resumeOnly` nothing else), handing it every decision point the table does.
// `beforeEachPoint` may break the disk part way; a disk broken stays broken
// until the store and the keeper are gone, as when a game quits on it.
// Returns the keeper's count of failure notices.
int playKept(const std::string& prefsPath,
             const std::function<void(const rules::Match&, std::optional<test::FileSizeLimit>&)>&
                 beforeEachPoint,
             bool resumeOnly = false) {
    std::optional<test::FileSizeLimit> broken;
    storage::PrefsFile prefs(prefsPath);
    storage::MatchKeeper keeper(prefs, storage::matchSavePath(prefsPath));
    rules::Match match(kSeed);
    if (keeper.resumeSaved()) {
        match = *keeper.saved();
    } else if (resumeOnly) {
        return keeper.failureNotices();
    } else {
        keeper.startNew();
        match.newMatch({}, 1);
    }
    for (;;) {
        const rules::Phase phase = match.phase();
        if (match.actor() == 0 || phase == rules::Phase::roundOver ||
            phase == rules::Phase::matchOver) {
            beforeEachPoint(match, broken);
            keeper.atDecisionPoint(match);
            // A round's end is handed over at its booking and again at its sheet.
            if (phase == rules::Phase::roundOver) keeper.atDecisionPoint(match);
        }
        if (phase == rules::Phase::matchOver) break;
        rules::decide(match, {1, 1});
    }
    return keeper.failureNotices();
}

TEST_F(PrefsFileTest, RoundsBookedOnAFailingDiskAreBookedOnceAtTheNextStart) {
    const std::string large = "koikoi-prefs 1\ngame_count=4\nnote=" + kLongNote + "\n";
    const std::string small = "koikoi-prefs 1\ngame_count=4\n";
    struct Case {
        const char* name;
        std::string prefs;
        int fromRound;          // the disk breaks at this round's first decision
        rlim_t bytes;           // then no file grows past this
        bool told;              // the player hears of a booking that failed
    } cases[] = {
        {"full from the start", small, 1, 0, true},
        {"full from the second round", small, 2, 0, true},
        {"full for the last round only", small, 3, 0, true},
        // Saves with the rounds kept pending fit, the preference file never does.
        {"the preference file never fits", large, 1, 6000, true},
        // The bookings land; the saved match does not.
        {"the saved match never fits", small, 1, 600, false},
    };
    const auto working = [](const rules::Match&, std::optional<test::FileSizeLimit>&) {};
    write(path_, small);
    playKept(path_, working);
    const std::string wholeSmall = read(path_);
    write(path_, large);
    playKept(path_, working);
    const std::string wholeLarge = read(path_);
    ASSERT_NE(wholeSmall.find("game_count=7\n"), std::string::npos) << wholeSmall;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(path_, c.prefs);
        base::LogCapture log;
        const int notices = playKept(path_, [&c](const rules::Match& m, auto& broken) {
            if (!broken && m.round() >= c.fromRound && m.phase() != rules::Phase::dealerPick)
                broken.emplace(c.bytes);
        });
        EXPECT_EQ(notices, c.told ? 1 : 0);
        // The disk works again: the start books what was kept, and the
        // match, if one is left to continue, plays on to its end.
        playKept(path_, working, true);
        const std::string& whole = c.prefs == large ? wholeLarge : wholeSmall;
        EXPECT_EQ(shown(read(path_)), shown(whole));
        EXPECT_EQ(files(), (std::vector<std::string>{"prefs.txt"}));
        // A start after that books nothing again.
        {
            storage::PrefsFile prefs(path_);
            const storage::MatchKeeper again(prefs, storage::matchSavePath(path_));
        }
        EXPECT_EQ(shown(read(path_)), shown(whole));
    }
}

}  // namespace
}  // namespace koikoi
