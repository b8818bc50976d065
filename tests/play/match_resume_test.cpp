// Seeded autoplay matches on the real table, kept through kills: the process
// (a child) is killed at random moments, between frames or in the middle of
// a write of the save or the preference file, then the table is built again
// over what lay on disk, resumes and plays on. Each must end exactly as the
// same seed uninterrupted: the same match (rounds, sheets, result), the same
// preference file (statistics, history, rating counter, booking marker: no
// round booked twice or lost), the same match_end, and the log from the
// resume on the uninterrupted one's end.
#include <gtest/gtest.h>
#include <csignal>
#include <map>
#include <cstdio>
#include <random>
#include <regex>
#include <sstream>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "play/TableGame.h"
#include "play/TableKeeping.h"
#include "rules/MatchText.h"
#include "screens/LocalizationManager.h"
#include "screens/ScreenLayout.h"
#include "storage/AtomicFile.h"
#include "storage/MatchKeeper.h"
#include "storage/PrefsFile.h"
#include "storage/prefs_file_fixture.h"
#include "support/fake_backend.h"
#include "support/killed_child.h"

namespace koikoi {
namespace {

constexpr double kFrame = 0.05;  // coarse frames: a match is some 4000 of them

// The table of the game over a preference file and its save, the computer
// on both sides: the saved match resumed when there is one, else a new match
// of the seed.
struct KeptTable {
    KeptTable(const std::string& prefsPath, std::uint64_t seed)
        : backend{test::FakeRenderer(1242, 2208), test::FakeAudio(), test::FakePlatform()},
          engine(backend.renderer, backend.audio, backend.platform),
          prefs(prefsPath),
          keeper(prefs, storage::matchSavePath(prefsPath)),
          random(seed),
          texts("English", screens::textFilesIn(KOIKOI_ASSET_DIR)) {
        engine.camera().position = engine::Vec3{0, 0, -10};
        engine.camera().fieldOfView = screens::cameraFieldOfView(1242.0f / 2208.0f, 10.0f);
        play::TableServices services;
        services.text = [this](const std::string& key) { return texts.GetValue(key); };
        services.language = [this] { return texts.language(); };
        game = std::make_unique<play::TableGame>(engine, prefs, random, services, play::MatchHooks{});
        game->setLog(&log);
        game->setAutoplay(true);
        game->autoRematch = false;
        play::keepMatch(*game, keeper);
        engine.update(kFrame);  // the start steps
        if (keeper.resumeSaved()) {
            resumed = true;
            const rules::Match saved = *keeper.saved();
            resumedAt = saved.phase();
            EXPECT_TRUE(game->resume(saved));
        } else {
            keeper.startNew();
            game->match().onLoaded();
        }
    }
    // Plays on until the result table, or until `frames` frames have run.
    bool play(long frames = 20000) {
        for (long i = 0; i < frames; ++i) {
            if (game->matchesFinished > 0) return true;
            engine.update(kFrame);
        }
        return game->matchesFinished > 0;
    }

    test::FakeBackend backend;
    engine::Engine engine;
    storage::PrefsFile prefs;
    storage::MatchKeeper keeper;
    base::Random random;
    screens::LocalizationManager texts;
    std::ostringstream log;
    bool resumed = false;
    rules::Phase resumedAt = rules::Phase::matchOver;  // the saved match's phase
    std::unique_ptr<play::TableGame> game;
};

struct Ending {
    std::string match;  // the final match's text
    std::string log;    // from the (re)start on, without its times
    std::string matchEnd;
};

std::string withoutTimes(const std::string& log) {
    return std::regex_replace(log, std::regex(R"("t":[0-9.]+,)"), "");
}

// `resumedAt` counts the phases of the saved matches resumed.
Ending playToEnd(const std::string& prefsPath, std::uint64_t seed, std::map<std::string, int>& resumedAt) {
    KeptTable table(prefsPath, seed);
    if (table.resumed) ++resumedAt[rules::phaseName(table.resumedAt)];
    EXPECT_TRUE(table.play());
    Ending e{rules::writeMatchText(table.game->scene().match()), withoutTimes(table.log.str()), ""};
    const auto at = e.log.rfind("{\"event\":\"match_end\"");
    if (at != std::string::npos) e.matchEnd = e.log.substr(at);
    return e;
}

// Write steps counted in the child, which kills itself at the chosen one.
int stepsTaken = 0;
int killAtStep = 0;
void countStep(storage::WriteStep, const std::string&) {
    if (++stepsTaken == killAtStep) std::raise(SIGKILL);
}

class MatchResume : public PrefsFileTest {
  protected:
    MatchResume() : PrefsFileTest(test::ramBackedTempRoot()) {}
    void TearDown() override {
        storage::setWriteStepProbe(nullptr);
        PrefsFileTest::TearDown();
    }
    void fresh(const std::string& prefsText) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        write(path_, prefsText);
    }
    // The match of `seed` in a child killed at write step `step`, or after
    // `frames` frames when `step` is 0.
    void playKilled(std::uint64_t seed, int step, long frames) {
        ASSERT_TRUE(test::killedItself([&] {
            stepsTaken = 0;
            killAtStep = step;
            storage::setWriteStepProbe(countStep);
            KeptTable table(path_, seed);
            table.play(step ? 20000 : frames);
            if (!step) std::raise(SIGKILL);
        })) << "the cut was never reached";
    }
};

TEST_F(MatchResume, AutoplayMatchesKilledAtRandomMomentsEndAsUninterrupted) {
    const std::string earlier = "koikoi-prefs 1\ngame_count=4\nwin_count=2\ncur_win_count=1\n";
    std::mt19937 pick(12);
    int cuts = 0, midWrite = 0;
    std::map<std::string, int> resumedAt;
    for (const std::uint64_t seed : {7u, 30u, 2027u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fresh(earlier);
        stepsTaken = 0;
        killAtStep = 0;
        storage::setWriteStepProbe(countStep);
        long frames = 0;
        Ending whole;
        {
            base::LogCapture quiet;
            KeptTable table(path_, seed);
            while (table.game->matchesFinished == 0 && frames < 20000) {
                table.engine.update(kFrame);
                ++frames;
            }
            whole = {rules::writeMatchText(table.game->scene().match()),
                     withoutTimes(table.log.str()), ""};
        }
        storage::setWriteStepProbe(nullptr);
        const int steps = stepsTaken;
        whole.matchEnd = whole.log.substr(whole.log.rfind("{\"event\":\"match_end\""));
        const std::string wholePrefs = read(path_);
        ASSERT_EQ(files(), std::vector<std::string>{"prefs.txt"}) << "a finished match keeps nothing";
        ASSERT_NE(wholePrefs, earlier);

        for (int n = 0; n < 32; ++n) {
            // Half the cuts fall inside a write, half between two frames.
            const bool inWrite = n % 2 == 0;
            const int step = inWrite ? std::uniform_int_distribution<int>(1, steps)(pick) : 0;
            const long frame = std::uniform_int_distribution<long>(1, frames - 1)(pick);
            SCOPED_TRACE(inWrite ? "killed at write step " + std::to_string(step) + " of " +
                                       std::to_string(steps)
                                 : "killed after frame " + std::to_string(frame));
            fresh(earlier);
            playKilled(seed, step, frame);
            ASSERT_FALSE(HasFatalFailure());
            ++cuts;
            midWrite += inWrite;

            base::LogCapture quiet;
            const Ending again = playToEnd(path_, seed, resumedAt);
            EXPECT_EQ(again.match, whole.match);
            EXPECT_EQ(again.matchEnd, whole.matchEnd);
            EXPECT_EQ(read(path_), wholePrefs);
            EXPECT_TRUE(whole.log.ends_with(again.log)) << again.log;
            EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});
            if (HasFailure()) return;
        }
    }
    std::string phases;
    int resumed = 0;
    for (const auto& [phase, count] : resumedAt) {
        phases += " " + phase + " " + std::to_string(count);
        resumed += count;
    }
    std::printf("[ cut points ] %d (%d inside a write), resumed from a save at:%s\n", cuts, midWrite,
                phases.c_str());
    EXPECT_GT(resumed, cuts / 2) << "most cuts fall after the first save";
    EXPECT_GE(resumedAt.size(), 3u) << "the cuts reach the table waiting in several ways";
}

}  // namespace
}  // namespace koikoi
