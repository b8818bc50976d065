// The presenter loop: each event shown in turn, its line logged as it is
// shown, the next one only after the wait its show asked for; an empty
// queue asks the waiting seat, an event of another part stops the loop
// untaken, and a new run drops the wait under way.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "play/Presenter.h"
#include "play/TableFixture.h"
#include "rules/GameLog.h"

namespace koikoi::test {
namespace {

struct RecordingShows : play::EventShows {
    explicit RecordingShows(TableFixture& f) : f(f) {}
    bool shows(const play::QueuedEvent& event) const override { return !event.is<rules::RoundEnded>(); }
    double show(const play::QueuedEvent& event) override {
        seen.push_back((event.is<rules::TurnBegan>() ? "turn " : "ask ") + std::to_string(f.now()));
        return event.is<rules::TurnBegan>() ? 0.5 : 0.0;
    }
    void idle() override { seen.push_back("idle " + std::to_string(f.now())); }
    void handOver(const play::QueuedEvent&) override { seen.push_back("over " + std::to_string(f.now())); }
    TableFixture& f;
    std::vector<std::string> seen;
};

struct PresenterTable {
    PresenterTable() : shows(f), presenter(*f.scene, shows), log(out) {
        f.scene->setLog(&log);
        f.scene->events().clear();
        start = f.now();
    }
    void tell(const rules::MatchEvent& event) { f.scene->events().told(f.scene->match(), event); }
    std::string at(double offset) { return std::to_string(start + offset); }
    TableFixture f;
    RecordingShows shows;
    play::Presenter presenter;
    std::ostringstream out;
    rules::GameLog log;
    double start = 0;
};

TEST(Presenter, ShowsEachEventAfterTheWaitOfTheOneBeforeThenAsksTheSeat) {
    PresenterTable t;
    t.tell(rules::TurnBegan{0});
    t.tell(rules::KoiKoiAsked{0});
    t.presenter.run();
    // The turn's show asked for half a second: the question waits for it.
    EXPECT_EQ(t.shows.seen, (std::vector<std::string>{"turn " + t.at(0)}));
    EXPECT_EQ(t.out.str().find("koikoi"), std::string::npos) << t.out.str();
    t.f.step(0.45);
    EXPECT_EQ(t.shows.seen.size(), 1u);
    t.f.step(0.1);
    ASSERT_EQ(t.shows.seen.size(), 3u);
    EXPECT_EQ(t.shows.seen[1], "ask " + t.at(0.5));
    EXPECT_EQ(t.shows.seen[2], "idle " + t.at(0.5));  // nothing left: the seat is asked
    // The question's line is written as it is shown.
    EXPECT_NE(t.out.str().find("koikoi"), std::string::npos) << t.out.str();
    EXPECT_TRUE(t.f.scene->events().empty());
}

TEST(Presenter, AnEventOfAnotherPartStopsTheLoopUntaken) {
    PresenterTable t;
    t.tell(rules::KoiKoiAsked{0});
    t.tell(rules::RoundEnded{});
    t.presenter.run();
    EXPECT_EQ(t.shows.seen, (std::vector<std::string>{"ask " + t.at(0), "over " + t.at(0)}));
    EXPECT_TRUE(t.f.scene->events().nextIs<rules::RoundEnded>());
}

TEST(Presenter, ARunOrAStopDropsTheWaitUnderWay) {
    PresenterTable t;
    t.tell(rules::TurnBegan{0});
    t.tell(rules::KoiKoiAsked{0});
    t.presenter.run();
    t.presenter.stop();
    t.f.step(1.0);
    EXPECT_EQ(t.shows.seen.size(), 1u);  // stopped: the question is not shown
    t.presenter.run();                   // run again: it is shown at once
    ASSERT_EQ(t.shows.seen.size(), 3u);
    EXPECT_EQ(t.shows.seen[1], "ask " + std::to_string(t.f.now()));
}

}  // namespace
}  // namespace koikoi::test
