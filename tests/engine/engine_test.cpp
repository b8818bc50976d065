// The engine facade over the fake backend: frame order, drawing, services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/fake_backend.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace koikoi::engine {
namespace {

// The backend is declared before the engine because the engine is built from its parts, and
// members are destroyed in reverse order, so the engine goes first. GoogleTest builds a new
// fixture for each test.
struct EngineTest : ::testing::Test {
    test::FakeBackend backend;
    Engine engine{backend.renderer, backend.audio, backend.platform};
};

// After 0.5 s the tween has set x to 0.5, and start runs just before the first update. While the
// node is inactive its handler is silent, but the tween's time still counts: the last 0.25 s
// brings x to 1.0, not 0.75. Waking the node does not run start again.
TEST_F(EngineTest, FrameHandlersStartOnceThenRunAfterTheTweensWhileActive) {
    Node& node = engine.world().createChild("mover");
    std::vector<std::string> log;
    engine.tweens().moveLocal(node, {1, 0, 0}, 1.0).ease(Ease::Linear);
    engine.addFrameHandler(
        node, [&] { log.push_back("update x=" + std::to_string(node.localPosition.x)); },
        [&] { log.push_back("start"); });
    engine.advance(0.5);
    node.setActive(false);
    engine.advance(0.25);
    node.setActive(true);
    engine.advance(0.25);
    EXPECT_EQ((std::vector<std::string>{"start", "update x=0.500000", "update x=1.000000"}), log);
}

TEST_F(EngineTest, AHandlerGoesAwayWithItsNode) {
    Node& node = engine.world().createChild("gone");
    int runs = 0;
    engine.addFrameHandler(node, [&] { ++runs; });
    engine.advance(0.1);
    // The node reference dangles from here on, so the rest of the test may only look at the
    // counter.
    engine.world().removeChild(node);  // destroys it
    engine.advance(0.1);
    EXPECT_EQ(1, runs);
}

// A service needs nothing but a constructor that takes the engine.
struct Counter {
    explicit Counter(Engine& e) : engine(e) {}
    Engine& engine;
    int value = 0;
};

// The same address proves that the second request built nothing new. The other engine must answer
// 0, not 7, so services are not shared between engines.
TEST_F(EngineTest, ServicesAreCreatedOncePerEngine) {
    Counter& a = engine.service<Counter>();
    a.value = 7;
    EXPECT_EQ(&a, &engine.service<Counter>());
    EXPECT_EQ(&engine, &a.engine);
    test::FakeBackend other;
    Engine second{other.renderer, other.audio, other.platform};
    EXPECT_EQ(0, second.service<Counter>().value);
}

TEST_F(EngineTest, RenderDrawsSpritesInLayerOrderThenTreeOrder) {
    struct Case {
        const char* name;
        int layer, order;
    };
    // Rows are out of drawing order on purpose, and the two ties can only be told apart by
    // creation order. The upper layer has the lowest order, -10, to show that the layer is
    // compared first.
    const Case cases[] = {
        {"top", 0, 5}, {"under", 0, 1}, {"tieA", 0, 3}, {"tieB", 0, 3}, {"upperLayer", 1, -10}};
    std::vector<TextureId> expected;
    for (const Case& c : cases) {
        Node& n = engine.world().createChild(c.name);
        Sprite& s = n.addSprite();
        // The row's index becomes its texture id, 100 to 104, which identifies each sprite among
        // the drawn quads. The loop must take rows by reference for this pointer difference to
        // work.
        s.texture = static_cast<TextureId>(100 + (&c - cases));
        s.sortingLayer = c.layer;
        s.sortingOrder = c.order;
    }
    engine.render();
    std::vector<TextureId> drawn;
    for (const DrawQuad& q : backend.renderer.frame) drawn.push_back(q.texture);
    // under(1), tieA(3), tieB(3), top(5), then the upper layer.
    EXPECT_EQ((std::vector<TextureId>{101, 102, 103, 100, 104}), drawn);
}

// One call to frame() has to carry the touch to the handler, let the handler move the card, and
// draw the result, in that order.
TEST_F(EngineTest, AFrameFeedsInputBeforeTheHandlersAndDrawsAfterThem) {
    Node& card = engine.world().createChild("card");
    card.addSprite().texture = 9;
    card.addCollider().size = {1, 1, 0};
    std::vector<std::string> seen;
    engine.addFrameHandler(card, [&] {
        const auto& touch = engine.input().touch();
        if (!touch || touch->phase != TouchPhase::Began) return;
        const auto hit = engine.raycast(touch->position);
        seen.push_back(hit ? hit->node->name() : "none");
        card.localPosition.x = 100;  // moved out of sight before this frame draws
    });
    // The card lies at the world's origin, so the touch lands in the middle of its collider.
    const Vec2 centre = engine.camera().worldToScreen({0, 0, 0});
    backend.platform.pointer(PointerPhase::Began, centre.x, centre.y);
    engine.frame(1.0 / 60);
    EXPECT_EQ((std::vector<std::string>{"card"}), seen);
    EXPECT_TRUE(backend.renderer.frame.empty());
    // The frame is presented even though it holds no quads.
    EXPECT_EQ(1, backend.renderer.frames);
    EXPECT_NEAR(1.0 / 60, engine.clock().time(), 1e-12);
}

// The renderer times its caches by the engine's real-time clock, which runs
// on while game time stands still, and hears of it on every step, drawn or not.
TEST_F(EngineTest, TheRendererFollowsTheRealTimeClockOnEveryStep) {
    engine.update(0.25);
    EXPECT_DOUBLE_EQ(backend.renderer.clock, 0.25);
    engine.clock().setTimeScale(0);
    // With the time scale at 0 the real clock goes on from 0.25 to 0.75, while game time stays at
    // 0.25.
    engine.update(0.5);
    EXPECT_DOUBLE_EQ(backend.renderer.clock, 0.75);
    EXPECT_DOUBLE_EQ(engine.clock().time(), 0.25);
    EXPECT_EQ(backend.renderer.frames, 0) << "no frame was drawn";
}

TEST_F(EngineTest, AQuitEventOrRequestIsKept) {
    EXPECT_FALSE(engine.quitRequested());
    PlatformEvent quit;
    quit.kind = PlatformEvent::Kind::Quit;
    backend.platform.queued.push_back(quit);
    engine.update(0.01);
    // No new quit event is queued for this second step, so the request must have been remembered
    // from the first.
    engine.update(0.01);
    EXPECT_TRUE(engine.quitRequested());
}

// All three events arrive in one step and are handled in order. Hidden holds the sound and Shown
// lets it go; the Expose between them must do neither, or the log would have another entry.
TEST_F(EngineTest, TheSoundIsHeldWhileTheWindowIsMinimised) {
    for (const auto kind : {PlatformEvent::Kind::Hidden, PlatformEvent::Kind::Expose, PlatformEvent::Kind::Shown}) {
        PlatformEvent e;
        e.kind = kind;
        backend.platform.queued.push_back(e);
    }
    engine.update(0.01);
    EXPECT_EQ(backend.audio.log, (std::vector<std::string>{"hold", "let go"}));
}

}  // namespace
}  // namespace koikoi::engine
