// Scheduled calls, sequences and their timing against the step loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Timeline.h"
#include "engine/Tween.h"

namespace koikoi::engine {
namespace {

// Both clocks are kept because they drift apart once the time scale is not 1.
struct Event {
    std::string name;
    double game;
    double real;
};

// A clock, a scheduler and tweens stepped together, with a call log.
struct Rig {
    Clock clock;
    Scheduler scheduler{clock};
    Tweens tweens{clock};
    std::vector<Event> log;

    std::function<void()> record(std::string name) {
        // The clock is read when the call runs, not when it is scheduled. The closure points back
        // to this object, so the object must outlive the calls and must not move.
        return [this, name] { log.push_back({name, clock.time(), clock.realTime()}); };
    }
    void run(double seconds, double step) {
        // Rounding matters here: 0.3 / 0.1 comes out just below 3 in floating point, and cutting
        // it off would lose a step.
        const int steps = static_cast<int>(std::llround(seconds / step));
        for (int i = 0; i < steps; ++i) advanceTime(clock, scheduler, tweens, step);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Event& e : log) out.push_back(e.name);
        return out;
    }
};

// Inheriting from the rig lets the tests use its clock, scheduler and log directly, while runs
// that need a fresh state can still create a rig of their own.
struct Timeline : Rig, ::testing::Test {};

// A chain like the match flow's: calls that schedule calls, a sequence with
// game and real waits, and tweens whose completion schedules more.
void buildChain(Rig& t, Node& card) {
    int owner = 0;
    // The delays add up along the chain: "deal" at 0.26, "dealt" 0.35 later at 0.61 and "turn"
    // another 0.3 later at 0.91.
    t.scheduler.invoke(&owner, "deal", 0.26, [&t, &card] {
        t.record("deal")();
        t.tweens.move(card, {3, -2, 0}, 0.35).onComplete([&t] {
            t.record("dealt")();
            t.scheduler.invoke(&t, "turn", 0.3, t.record("turn"));
        });
    });
    t.scheduler.invoke(&owner, "early", 0.1, t.record("early"));
    // At normal speed game and real waits are equally long, so the sequence logs at 0, 0.36 and
    // 0.86. The rotation then runs until 1.31, well within the 3 s of the test, and shows in the
    // final angles rather than in the log.
    t.scheduler.sequence(&t, "seq")
        .call(t.record("seq0"))
        .wait(0.36)
        .call(t.record("seq1"))
        .waitReal(0.5)
        .call(t.record("seq2"))
        .call([&t, &card] {
            t.tweens.rotate(card, {0, 179.999f, 0}, 0.45).ease(Ease::InOutSine);
        });
}

TEST_F(Timeline, CallsRunAtTheirOwnTimesWhateverTheStepSize) {
    struct Result {
        std::vector<Event> log;
        Vec3 position, euler;
    };
    auto runWith = [](double step) {
        Rig t;
        Node card("card");
        buildChain(t, card);
        t.run(3.0, step);
        // The log is copied out before the rig is destroyed, so no result refers to it.
        return Result{t.log, card.localPosition, card.localEuler};
    };
    const Result fine = runWith(1.0 / 60);
    const std::vector<std::string> expected = {"seq0",  "early", "deal", "seq1",
                                               "dealt", "seq2",  "turn"};
    ASSERT_EQ(expected.size(), fine.log.size());
    // A single step of 3 s has to run the whole chain, including calls and tweens that are created
    // only while that step is under way.
    for (double step : {1.0 / 60, 0.1, 0.25, 1.0, 3.0}) {
        SCOPED_TRACE(step);
        const Result r = runWith(step);
        ASSERT_EQ(fine.log.size(), r.log.size());
        for (std::size_t i = 0; i < r.log.size(); ++i) {
            EXPECT_EQ(expected[i], r.log[i].name);
            EXPECT_NEAR(fine.log[i].game, r.log[i].game, 1e-9) << r.log[i].name;
        }
        // These comparisons are exact, since a finished tween lands on its target and leaves no
        // error that depends on the step size.
        EXPECT_EQ(fine.position, r.position);
        EXPECT_EQ(fine.euler, r.euler);
    }
    // Each call saw its own due time on the clock.
    const double dueTimes[] = {0, 0.1, 0.26, 0.36, 0.61, 0.86, 0.91};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(dueTimes[i], fine.log[i].game, 1e-9) << expected[i];
    EXPECT_EQ((Vec3{3, -2, 0}), fine.position);
    EXPECT_EQ((Vec3{0, 179.999f, 0}), fine.euler);
}

TEST_F(Timeline, ACallDueAtTheEndOfAStepRunsInThatStep) {
    // Ten steps of 0.1 s add up to 0.9999999999999999 s.
    scheduler.invoke(this, "atOne", 1.0, record("atOne"));
    run(1.0, 0.1);
    ASSERT_EQ(1u, log.size());
    // The call sees its due time of exactly 1.0, not the slightly smaller sum of the steps.
    EXPECT_EQ(1.0, log[0].game);
}

TEST_F(Timeline, EqualDueTimesRunInSchedulingOrder) {
    for (const char* name : {"a", "b", "c"}) scheduler.invoke(this, name, 0.5, record(name));
    // Scheduled last but due first, so it shows that the due time decides before the order of
    // scheduling does.
    scheduler.invoke(this, "first", 0.2, record("first"));
    // One step covers all four calls, so their order comes from the scheduler and not from the
    // stepping.
    run(1, 1);
    EXPECT_EQ((std::vector<std::string>{"first", "a", "b", "c"}), names());
}

TEST_F(Timeline, CancelByNameAndByOwner) {
    int other = 0;
    scheduler.invoke(this, "keep", 0.5, record("keep"));
    scheduler.invoke(this, "drop", 0.5, record("drop"));
    scheduler.invoke(this, "drop", 0.7, record("drop"));
    // It shares its name with the cancelled calls but has another owner, so the cancel by name
    // must pass it by. It is logged as "other" to stand out if it runs.
    scheduler.invoke(&other, "drop", 0.5, record("other"));
    scheduler.sequence(&other, "seq").wait(0.2).call(record("otherSeq"));
    EXPECT_TRUE(scheduler.isPending(this, "drop"));
    scheduler.cancel(this, "drop");
    EXPECT_FALSE(scheduler.isPending(this, "drop"));
    // Stopping at 0.3 lets the other owner's sequence run at 0.2, but leaves its call at 0.5
    // pending for cancelAll to remove.
    run(0.3, 0.1);
    scheduler.cancelAll(&other);
    run(1, 0.1);
    EXPECT_EQ((std::vector<std::string>{"otherSeq", "keep"}), names());
    EXPECT_EQ(0u, scheduler.pendingCount());
}

TEST_F(Timeline, ACallMayCancelItsSequenceOrScheduleAtTheSameMoment) {
    scheduler.sequence(this, "seq")
        .call([this] {
            record("step")();
            // The sequence is cancelled from inside its own step, so the step finishes but the
            // next one does not run.
            scheduler.cancel(this, "seq");
            scheduler.invoke(this, "now", 0, record("now"));
        })
        .call(record("never"));
    // This is a single step, so a call scheduled with no delay from within another call still runs
    // in the same step.
    run(0.1, 0.1);
    EXPECT_EQ((std::vector<std::string>{"step", "now"}), names());
}

TEST_F(Timeline, TimeScaleZeroStopsGameTimeButNotRealTime) {
    Node node("n");
    tweens.moveLocal(node, {10, 0, 0}, 1).ease(Ease::Linear);
    scheduler.invoke(this, "game", 0.5, record("game"));
    scheduler.sequence(this, "real").waitReal(0.8).call(record("real"));
    run(0.25, 0.05);
    clock.setTimeScale(0);
    // Real time goes from 0.25 to 1.25 and passes the wait of 0.8, while game time stays at 0.25.
    // The tween therefore holds at 2.5 of its 10 units.
    run(1.0, 0.05);
    EXPECT_EQ((std::vector<std::string>{"real"}), names());
    EXPECT_NEAR(2.5f, node.localPosition.x, 1e-4);
    EXPECT_NEAR(0.25, clock.time(), 1e-9);
    EXPECT_NEAR(1.25, clock.realTime(), 1e-9);
    clock.setTimeScale(1);
    // Game time picks up where it stopped and reaches 0.5, which releases the waiting call and
    // takes the tween to 5.
    run(0.25, 0.05);
    EXPECT_EQ((std::vector<std::string>{"real", "game"}), names());
    EXPECT_NEAR(0.5, log[1].game, 1e-9);
    EXPECT_NEAR(5.0f, node.localPosition.x, 1e-4);
}

TEST_F(Timeline, HalfSpeedStretchesGameWaitsInRealTime) {
    clock.setTimeScale(0.5f);
    scheduler.invoke(this, "game", 0.5, record("game"));
    // Each real step of 0.5 s adds 0.25 s of game time, so the call comes due in the second step,
    // at real time 1.0.
    run(2, 0.5);
    ASSERT_EQ(1u, log.size());
    EXPECT_NEAR(0.5, log[0].game, 1e-9);
    EXPECT_NEAR(1.0, log[0].real, 1e-9);
}

TEST_F(Timeline, ASequenceStartedDuringAPauseRunsItsRealTimeSteps) {
    clock.setTimeScale(0);
    // The first call needs no game time to pass, so it runs although the clock is stopped.
    scheduler.sequence(this, "fade").call(record("start")).waitReal(0.8).call(record("load"));
    run(1, 0.25);
    EXPECT_EQ((std::vector<std::string>{"start", "load"}), names());
    // The wait ends inside the fourth step, between 0.75 and 1.0, and the call still sees 0.8 on
    // the real clock.
    EXPECT_NEAR(0.8, log[1].real, 1e-9);
}

}  // namespace
}  // namespace koikoi::engine
