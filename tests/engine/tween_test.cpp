// Tweens: end values, eases, delays, sequences, loops, kill and callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/Tween.h"

namespace koikoi::engine {
namespace {

// Checks how tweens change node transforms, sprite colours and plain floats as game time is
// stepped by hand. A typical test starts tweens on a node, calls run to push the shared clock,
// scheduler and tweens forward together, then compares the values, handles and callbacks.
// GoogleTest builds a new fixture for each test, so time and tweens do not carry over. Member
// order matters: the clock is built before the scheduler and tweens that take it, and root before
// the node created under it.
struct TweenTest : ::testing::Test {
    Clock clock;
    Scheduler scheduler{clock};
    Tweens tweens{clock};
    Node root{"root"};
    Node& node = root.createChild("node");

    // Only whole steps are taken, so the time covered can differ from the time asked for: 1 s in
    // steps of 0.07 gives 14 steps, or 0.98 s. Rounding instead of truncating keeps a quotient
    // just below a whole number from losing a step.
    void run(double seconds, double step = 1.0 / 60) {
        const int steps = static_cast<int>(std::llround(seconds / step));
        for (int i = 0; i < steps; ++i) advanceTime(clock, scheduler, tweens, step);
    }
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    const Ease all[] = {Ease::Linear,   Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                        Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic, Ease::InOutCubic, Ease::OutBack};
    for (Ease e : all) {
        // The ends are compared exactly, because a tween that must finish exactly on its target
        // cannot have rounding left in its curve.
        EXPECT_EQ(0.0f, applyEase(e, 0)) << static_cast<int>(e);
        EXPECT_EQ(1.0f, applyEase(e, 1)) << static_cast<int>(e);
        EXPECT_EQ(1.0f, applyEase(e, 1.5f)) << "clamped past the end";
    }
}

TEST(Ease, MidpointsTellTheCurvesApart) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // In-out curves all pass through 0.5 at the middle, so they are told apart at a quarter: the
    // sine gives (1 - cos 45°) / 2 = 0.14645 and the cubic 4 * 0.25^3 = 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::InOutCubic, 0.25f, 0.0625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, applyEase(c.ease, c.t), 1e-4) << static_cast<int>(c.ease);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, EveryPropertyEndsExactlyOnItsTarget) {
    node.addSprite().color = {1, 1, 1, 1};
    // These locals are handed over by address, so they must outlive the tweens that write to them.
    Color tint{1, 1, 1, 1};
    float field = 0.1f;
    tweens.moveLocal(node, {0.3f, -0.7f, 1e-5f}, 0.35);
    tweens.rotate(node, {179.99f, -180, 33.3f}, 0.26);
    tweens.scale(node, {2, 2, 1}, 0.3);
    tweens.color(node, {0.34f, 0.34f, 0.34f, 1}, 0.2);
    tweens.to(node, &tint, {0.1f, 0.2f, 0.3f, 0.4f}, 0.2).ease(Ease::Linear);
    tweens.to(node, &field, 0.3f, 0.2).ease(Ease::InOutSine);
    run(1, 0.07);  // a step that never lands on an end
    EXPECT_EQ((Vec3{0.3f, -0.7f, 1e-5f}), node.localPosition);
    EXPECT_EQ((Vec3{179.99f, -180, 33.3f}), node.localEuler);
    EXPECT_EQ((Vec3{2, 2, 1}), node.localScale);
    EXPECT_EQ((Color{0.34f, 0.34f, 0.34f, 1}), node.sprite()->color);
    EXPECT_EQ((Color{0.1f, 0.2f, 0.3f, 0.4f}), tint);
    EXPECT_EQ(0.3f, field);
    EXPECT_EQ(0u, tweens.activeCount());
}

TEST_F(TweenTest, WorldMovesUnderATurnedParentEndAtTheWorldPoint) {
    // The parent's shift, quarter turn and doubling make local coordinates differ from world ones,
    // so writing the world target straight into localPosition would miss the point.
    root.localPosition = {1, 2, 0};
    root.localEuler = {0, 0, 90};
    root.localScale = {2, 2, 1};
    tweens.move(node, {3, -1, 0}, 0.35);
    tweens.moveZ(root.createChild("other"), 5, 0.1);
    run(0.5);
    const Vec3 p = node.worldPosition();
    EXPECT_NEAR(3, p.x, 1e-5);
    EXPECT_NEAR(-1, p.y, 1e-5);
    EXPECT_NEAR(5, root.find("other")->worldPosition().z, 1e-5);
}

TEST_F(TweenTest, EulerAnglesKeepTheDirectionOfAHalfTurn) {
    // Halfway through, the two half turns point opposite ways about y.
    struct Case {
        float target;
        float halfway;
    };
    // Angles are blended as plain numbers and not by the shortest turn: 179.999 and -180 end
    // facing almost the same way but pass through about 90 and -90.
    const Case cases[] = {{179.999f, 89.9995f}, {-180, -90}, {-179.9f, -89.95f}};
    for (const Case& c : cases) {
        // A new card for each case starts from zero rotation; reusing one would start the next
        // turn from the previous target.
        Node& card = root.createChild("card");
        tweens.rotate(card, {0, c.target, 0}, 1).ease(Ease::Linear);
        run(0.5, 0.25);
        EXPECT_NEAR(c.halfway, card.localEuler.y, 1e-3) << c.target;
        run(0.5, 0.25);
        EXPECT_EQ(c.target, card.localEuler.y);
        root.removeChild(card);
    }
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValueWhenItBegins) {
    // The delayed tween is created first, while x is still 0. Had it stored its start then, x
    // would be 5 at the last check, not 7.
    tweens.moveLocal(node, {10, 0, 0}, 1).ease(Ease::Linear).delay(0.5);
    tweens.moveLocal(node, {4, 0, 0}, 0.25).ease(Ease::Linear);
    run(0.5, 0.05);
    EXPECT_NEAR(4, node.localPosition.x, 1e-5);
    run(0.5, 0.05);
    EXPECT_NEAR(7, node.localPosition.x, 1e-4);  // from 4, halfway to 10
}

TEST_F(TweenTest, SequenceRunsAppendedStepsInTurnAndInsertsAlongside) {
    // A card sliding out and growing, as the dealer choice does.
    Tween seq = tweens.sequence(&node);
    // The appended moves fill 0 to 0.33 and 0.33 to 0.66. The inserted scale starts at 0.15 and
    // lasts 0.51, so it also ends at 0.66.
    seq.append(tweens.moveX(node, 4, 0.33).ease(Ease::InOutSine))
        .append(tweens.moveX(node, 3, 0.33).ease(Ease::InOutSine))
        .insert(0.15, tweens.scale(node, {2, 2, 1}, 0.51).ease(Ease::InOutSine));
    bool done = false;
    seq.onComplete([&] { done = true; });
    struct Probe {
        double at;
        float x, scale;
    };
    // Expected values follow the in-out sine, (1 - cos(pi * t)) / 2, with t counted from each
    // step's own start. At 0.33 the scale has run for 0.18 of its 0.51 s, giving about 1.277.
    const Probe probes[] = {
        {0.15, 4 * 0.5f * (1 - std::cos(3.14159265f * 0.15f / 0.33f)), 1},
        {0.33, 4, 1 + 0.5f * (1 - std::cos(3.14159265f * 0.18f / 0.51f))},
        {0.66, 3, 1 + 0.5f * (1 - std::cos(3.14159265f * 0.51f / 0.51f))},
    };
    double now = 0;
    for (const Probe& p : probes) {
        // run takes a duration, so each probe advances only by the gap since the last one: 0.15,
        // 0.18, then 0.33 s.
        run(p.at - now, 0.01);
        now = p.at;
        EXPECT_NEAR(p.x, node.localPosition.x, 1e-3) << p.at;
        EXPECT_NEAR(p.scale, node.localScale.x, 1e-3) << p.at;
    }
    EXPECT_EQ(3.0f, node.localPosition.x);
    EXPECT_EQ(2.0f, node.localScale.x);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ASequenceCompletesAfterItsLastStep) {
    std::vector<std::string> order;
    Tween seq = tweens.sequence();
    seq.append(tweens.moveLocal(node, {1, 0, 0}, 0.2).onComplete([&] { order.push_back("step"); }))
        .onComplete([&] { order.push_back("sequence"); });
    // One step covers both ends, so the order must come from within a single advance and not from
    // separate frames.
    run(0.5, 0.5);
    EXPECT_EQ((std::vector<std::string>{"step", "sequence"}), order);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        double at;
        float expected;
    };
    // With a move of 1 per second, 2.5 s is halfway through the third pass: Restart reads 0.5,
    // Incremental 2 + 0.5. Yoyo at 1.25 is a quarter of the way back, at 0.75, and two passes
    // finish at the start value.
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5, 0.5f},
        {LoopType::Restart, 3, 4, 1},
        {LoopType::Yoyo, 2, 1.25, 0.75f},
        {LoopType::Yoyo, 2, 3, 0},
        {LoopType::Incremental, 3, 2.5, 2.5f},
        {LoopType::Incremental, 3, 5, 3},
        {LoopType::Incremental, kEndless, 10.25, 10.25f},
    };
    for (const Case& c : cases) {
        Clock localClock;
        Scheduler s{localClock};
        Tweens t{localClock};
        // Declared after the tweens, so it is destroyed before them, in the endless case while its
        // tween is still running.
        Node n("n");
        t.moveLocal(n, {1, 0, 0}, 1).ease(Ease::Linear).loops(c.loops, c.type);
        const int steps = static_cast<int>(std::llround(c.at / 0.05));
        for (int i = 0; i < steps; ++i) advanceTime(localClock, s, t, 0.05);
        EXPECT_NEAR(c.expected, n.localPosition.x, 1e-4)
            << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at;
    }
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletes) {
    bool completed = false;
    Tween spin = tweens.rotate(node, {0, 0, -360}, 1)
                     .ease(Ease::Linear)
                     .loops(kEndless, LoopType::Incremental)
                     .onComplete([&] { completed = true; });
    // Each step is one full loop, and the angle adds up without wrapping: 100 * -360 = -36000.
    run(100, 1.0);
    EXPECT_NEAR(-36000, node.localEuler.z, 1e-2);
    EXPECT_TRUE(spin.active());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillStopsEveryTweenOfTheNodeWithoutCallbacks) {
    Node& other = root.createChild("other");
    other.addSprite();
    node.addSprite();
    int callbacks = 0;
    tweens.moveLocal(node, {5, 0, 0}, 1).onComplete([&] { ++callbacks; });
    // Still waiting out its delay when the kill comes at 0.25, so it shows that pending tweens are
    // counted and stopped too; the rotation never leaves zero.
    tweens.rotate(node, {0, 90, 0}, 1).delay(0.5).onComplete([&] { ++callbacks; });
    tweens.fade(node, 0, 1).onComplete([&] { ++callbacks; });
    Tween seq = tweens.sequence(&node);
    seq.append(tweens.scale(node, 3, 1));
    tweens.moveLocal(other, {1, 0, 0}, 1).onComplete([&] { ++callbacks; });
    run(0.25);
    const Vec3 stoppedAt = node.localPosition;
    EXPECT_EQ(4, tweens.kill(node));  // a sequence and its steps count once
    EXPECT_FALSE(tweens.isTweening(node));
    EXPECT_FALSE(seq.active());
    // Long enough for every tween above to have ended had it survived, so a late write or callback
    // would show.
    run(2);
    EXPECT_EQ(stoppedAt, node.localPosition);
    EXPECT_EQ((Vec3{}), node.localEuler);
    EXPECT_EQ(1, callbacks);  // only the other node's tween finished
    EXPECT_EQ(1.0f, other.localPosition.x);
}

TEST_F(TweenTest, TweensOfADestroyedNodeStopSilently) {
    Node& doomed = root.createChild("doomed");
    doomed.addSprite();
    bool called = false;
    tweens.moveLocal(doomed, {1, 1, 1}, 1).onComplete([&] { called = true; });
    tweens.fade(doomed, 0, 1);
    // Its delay has not passed when the node goes at 0.25, so both running and waiting tweens lose
    // their node.
    tweens.move(doomed, {1, 1, 1}, 1).delay(0.5);
    run(0.25);
    root.removeChild(doomed);  // destroyed with its sprite
    run(2);                    // would touch freed memory under a sanitizer
    EXPECT_FALSE(called);
    EXPECT_EQ(0u, tweens.activeCount());
}

TEST_F(TweenTest, CallbacksRunAtTheEndMomentAndMayStartTweens) {
    std::vector<double> ends;
    tweens.moveLocal(node, {1, 0, 0}, 0.3).onComplete([&] {
        ends.push_back(clock.time());
        tweens.moveLocal(node, {2, 0, 0}, 0.3).ease(Ease::Linear).onComplete([&] {
            ends.push_back(clock.time());
        });
    });
    // Neither end falls on a 0.25 step. Within the step from 0.25 to 0.5 the callback must read
    // 0.3 on the clock, and the tween it starts must count from there to end at 0.6, not at a step
    // boundary.
    run(1, 0.25);
    ASSERT_EQ(2u, ends.size());
    EXPECT_NEAR(0.3, ends[0], 1e-12);
    EXPECT_NEAR(0.6, ends[1], 1e-12);
    EXPECT_EQ(2.0f, node.localPosition.x);
}

TEST_F(TweenTest, AZeroDurationTweenSnapsToItsTarget) {
    int done = 0;
    tweens.moveLocal(node, {7, 8, 9}, 0).onComplete([&] { ++done; });
    run(1.0 / 60);
    EXPECT_EQ((Vec3{7, 8, 9}), node.localPosition);
    EXPECT_EQ(1, done);
}

TEST_F(TweenTest, TweensCreatedLaterWinOnTheSameProperty) {
    tweens.moveLocal(node, {10, 0, 0}, 1);
    tweens.moveLocal(node, {-10, 0, 0}, 0.5);
    run(0.25);
    // The later tween is halfway through, and the default OutQuad gives 0.75 * -10 = -7.5. Had the
    // earlier one written last, x would be 10 * (1 - 0.75^2) = 4.375.
    EXPECT_NEAR(-7.5f, node.localPosition.x, 1e-4);
    run(0.75);
    EXPECT_EQ(10.0f, node.localPosition.x);  // the longer one still ends on its target
}

TEST_F(TweenTest, HandlesAreSafeAfterTheTweenEnds) {
    Tween t = tweens.moveLocal(node, {1, 0, 0}, 0.1);
    run(0.2);
    EXPECT_FALSE(t.active());
    // A recycled slot must not be reachable through the old handle.
    Tween fresh = tweens.moveLocal(node, {5, 0, 0}, 1);
    // Every call through the ended handle must do nothing, and the chain must still be callable; a
    // kill that reached the new tween would make fresh inactive.
    t.ease(Ease::Linear).delay(3).kill();
    EXPECT_TRUE(fresh.active());
    // A handle that was never given a tween accepts kill and reports itself inactive.
    Tween none;
    none.kill();
    EXPECT_FALSE(none.active());
}

}  // namespace
}  // namespace koikoi::engine
