// Scene nodes, the camera, ray casts and sprite projection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/fake_backend.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Raycast.h"
#include "engine/Sprite.h"

namespace koikoi::engine {
namespace {

TEST(Node, FindsByNameAndTagDepthFirst) {
    Node root("root");
    Node& table = root.createChild("table");
    Node& pile = table.createChild("pile");
    pile.setTag("BGM");
    Node& hidden = root.createChild("hidden");
    hidden.setActive(false);
    hidden.createChild("pile");  // a second node of the same name, later in the tree
    EXPECT_EQ(&pile, root.find("pile"));
    EXPECT_EQ(&table, root.find("table"));
    EXPECT_EQ(&pile, root.findWithTag("BGM"));
    EXPECT_EQ(nullptr, root.find("nothing"));
    EXPECT_EQ(nullptr, root.findWithTag(""));
    // Searching by name does reach inactive nodes, here even when it starts from one; only
    // activeInHierarchy tells the caller that the node found is switched off.
    EXPECT_EQ(hidden.children()[0].get(), hidden.find("pile"));
    // This child was never switched off itself. It counts as inactive because its parent is.
    EXPECT_FALSE(hidden.children()[0]->activeInHierarchy());
    EXPECT_TRUE(pile.activeInHierarchy());
}

TEST(Node, ReparentingAndWeakReferences) {
    Node a("a"), b("b");
    Node& child = a.createChild("child");
    NodeRef ref = child.ref();
    // Ownership passes through this line: removeChild hands the node over and addChild takes it.
    // The Node object itself stays the same, so the reference child and the weak ref both remain
    // valid after the move.
    b.addChild(a.removeChild(child));
    EXPECT_EQ(&b, child.parent());
    EXPECT_TRUE(a.children().empty());
    EXPECT_EQ(&child, ref.get());
    EXPECT_EQ(nullptr, a.removeChild(child));  // not a's child any more
    b.removeChild(child);                      // dropped: destroyed
    // The weak reference turns null once its node is destroyed. The plain reference child dangles
    // from here on, so nothing below may use it.
    EXPECT_EQ(nullptr, ref.get());
}

TEST(Node, WorldPositionThroughTurnedAndScaledParents) {
    struct Case {
        Vec3 parentPos, parentEuler, parentScale, local, world;
    };
    // In the second row the quarter turn takes (1, 0, 0) to (0, 1, 0), and the parent's position
    // (1, 1, 0) makes that (1, 2, 0). The last row pins the order of the turns: z first puts the
    // point on the y axis, where the y turn leaves it alone, while y first would leave it on the z
    // axis.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {{1, 1, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {1, 2, 0}},
        {{0, 0, 0}, {0, 180, 0}, {1, 1, 1}, {0, 0, 1}, {0, 0, -1}},
        {{0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        // z first, then x, then y: a quarter turn about z, then about y.
        {{0, 0, 0}, {0, 90, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Node parent("p");
        parent.localPosition = c.parentPos;
        parent.localEuler = c.parentEuler;
        parent.localScale = c.parentScale;
        Node& child = parent.createChild("c");
        child.localPosition = c.local;
        const Vec3 w = child.worldPosition();
        EXPECT_NEAR(c.world.x, w.x, 1e-5);
        EXPECT_NEAR(c.world.y, w.y, 1e-5);
        EXPECT_NEAR(c.world.z, w.z, 1e-5);
        // Setting a world position has to undo the parent's transform. Under the parent scaled by
        // (2, 3, 1), for example, the local position must become (2, 5/3, 6) for the world
        // position to read (4, 5, 6).
        child.setWorldPosition({4, 5, 6});
        const Vec3 back = child.worldPosition();
        EXPECT_NEAR(4, back.x, 1e-5);
        EXPECT_NEAR(5, back.y, 1e-5);
        EXPECT_NEAR(6, back.z, 1e-5);
    }
}

TEST(Node, AddingToZTurnsANodeAboutItsOwnZAxis) {
    // A card turned "at once by -180 about its own z axis" keeps its other
    // turns: euler (x, y, z + d) equals euler (x, y, z) followed by a local z turn.
    const Vec3 eulers[] = {{0, -180, 25}, {179.999f, 0, -180}, {30, 60, -15}, {-90, 45, 0}};
    // This holds because z is the first turn applied to a point, so extra degrees there act before
    // the x and y turns, just as a child's own z turn does. Adding to x or y would have no such
    // equivalent in general.
    for (const Vec3& e : eulers) {
        Node added("added");
        added.localEuler = {e.x, e.y, e.z - 180};
        Node outer("outer");
        outer.localEuler = e;
        Node& inner = outer.createChild("inner");
        inner.localEuler = {0, 0, -180};
        const Affine a = added.worldTransform(), b = inner.worldTransform();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(b.m[r][c], a.m[r][c], 1e-9) << e.x << e.y << e.z;
    }
}

// The camera is built from the renderer, so the renderer must stay declared before it. The tall
// 1000 by 2000 screen gives different centre coordinates, 500 and 1000, so mixing up the axes
// shows.
struct CameraTest : ::testing::Test {
    test::FakeRenderer renderer{1000, 2000};
    Camera camera{renderer};
    Node world{"world"};
};

TEST_F(CameraTest, ProjectsAndUnprojectsThroughThePerspective) {
    camera.position = {0, 0, -10};
    camera.fieldOfView = 60;
    // Pixels per unit of x/depth: half the screen height over the tangent of half the field of
    // view, so the 60 degrees span the height. Here f is about 1732, and a point one unit to the
    // right at depth 10 lands at x = 500 + 173.2.
    const double f = 1000 / std::tan(30 * 3.14159265358979 / 180);
    struct Case {
        Vec3 world;
        float x, y;
    };
    // Screen y grows downward, so a world point higher up gets a smaller y. The last row has twice
    // the offset at twice the depth, 20 instead of 10, and so moves by the same 173.2 pixels.
    const Case cases[] = {
        {{0, 0, 0}, 500, 1000},
        {{1, 0, 0}, static_cast<float>(500 + f / 10), 1000},
        {{0, 1, 0}, 500, static_cast<float>(1000 - f / 10)},
        {{2, -2, 10}, static_cast<float>(500 + 2 * f / 20), static_cast<float>(1000 + 2 * f / 20)},
    };
    for (const Case& c : cases) {
        const Vec2 s = camera.worldToScreen(c.world);
        EXPECT_NEAR(c.x, s.x, 1e-3);
        EXPECT_NEAR(c.y, s.y, 1e-3);
        // A pixel fixes only a ray, so the caller names the z plane on which the world point is
        // wanted.
        const Vec3 back = camera.screenToWorld(s, c.world.z);
        EXPECT_NEAR(c.world.x, back.x, 1e-4);
        EXPECT_NEAR(c.world.y, back.y, 1e-4);
    }
    EXPECT_FLOAT_EQ(0.5f, camera.aspect());
    Vec2 ignored;
    EXPECT_FALSE(camera.project({0, 0, -11}, ignored)) << "behind the camera";
}

// A face-up card as the table lays them: turned half a turn about y, its
// touch area order × 0.00001 along its own z axis (toward the camera).
Node& faceUpCard(Node& world, const std::string& name, int order, Vec3 at) {
    Node& card = world.createChild(name);
    card.localPosition = at;
    // The half turn about y points the card's own z axis at the camera, so a higher order brings
    // the touch area slightly nearer and lets it win the ray cast.
    card.localEuler = {0, -180, 0};
    BoxCollider& box = card.addCollider();
    box.size = {1.0, 1.6, 0};
    box.center = {0, 0, order * 0.00001f};
    return card;
}

TEST_F(CameraTest, RaycastReturnsTheNearestOfOverlappingColliders) {
    faceUpCard(world, "order3", 3, {0, 0, 0});
    faceUpCard(world, "order7", 7, {0.3f, 0, 0});
    faceUpCard(world, "order5", 5, {-0.3f, 0.2f, 0});
    faceUpCard(world, "apart", 9, {3, 0, 0});
    struct Case {
        Vec3 point;  // a world point on the table under the touch
        const char* hit;
    };
    // Each card is 1 wide and 1.6 high about its centre. So order7 covers x from -0.2 to 0.8, and
    // order5 covers x from -0.8 to 0.2 and y from -0.6 to 1. The point at x = 1.5 lies between
    // order7's edge at 0.8 and apart's edge at 2.5.
    const Case cases[] = {
        {{0, 0, 0}, "order7"},         // all three overlap: the top one
        {{-0.6f, 0.5f, 0}, "order5"},  // only order5 covers it
        {{0.65f, -0.7f, 0}, "order7"}, {{3, 0, 0}, "apart"},
        {{1.5f, 0, 0}, nullptr},  // between the cards
    };
    for (const Case& c : cases) {
        const auto hit = raycast(world, camera.screenRay(camera.worldToScreen(c.point)));
        if (!c.hit) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.hit;
        EXPECT_EQ(c.hit, hit->node->name());
        // The hit lies up to 0.00009 in front of the table point because of the order offset,
        // which the tolerance of 0.001 absorbs.
        EXPECT_NEAR(length(c.point - camera.position), hit->distance, 1e-3);
    }
}

TEST_F(CameraTest, RaycastSkipsDisabledCollidersAndInactiveNodes) {
    Node& top = faceUpCard(world, "top", 9, {0, 0, 0});
    Node& mid = faceUpCard(world, "mid", 5, {0, 0, 0});
    faceUpCard(world, "low", 1, {0, 0, 0});
    // The three cards share one place, so a single ray serves both casts and only the order offset
    // decides. The top collider stays disabled during the second cast.
    const Ray ray = camera.screenRay(camera.worldToScreen({0, 0, 0}));
    top.collider()->enabled = false;
    EXPECT_EQ("mid", raycast(world, ray)->node->name());
    mid.setActive(false);
    EXPECT_EQ("low", raycast(world, ray)->node->name());
}

// Collects the sprites and returns the textures drawn, in drawing order.
std::vector<TextureId> drawn(Node& world, const Camera& camera) {
    DrawList list;
    collectSprites(world, camera, list);
    test::FakeRenderer sink;
    list.submit(sink);
    std::vector<TextureId> out;
    for (const DrawQuad& q : sink.frame) out.push_back(q.texture);
    return out;
}

TEST_F(CameraTest, ACardShowsItsBackOrItsFaceAsItTurns) {
    Node& card = world.createChild("card");
    card.addSprite().texture = 1;  // back
    Node& face = card.createChild("face");
    face.localEuler = {0, 180, 0};
    face.addSprite().texture = 2;
    struct Case {
        Vec3 euler;
        std::vector<TextureId> visible;
    };
    // Back and face look in opposite directions, so one of them shows, except edge-on at 90
    // degrees, where neither does. A turn about z stays in the card's plane and keeps the side.
    // Half turns about both z and x add up to a half turn about y, which shows the face.
    const Case cases[] = {
        {{0, 0, 0}, {1}},  {{0, 0, 35}, {1}},  {{0, -180, 0}, {2}},        {{0, 179.999f, 0}, {2}},
        {{0, 60, 0}, {1}}, {{0, 120, 0}, {2}}, {{179.999f, 0, -180}, {2}}, {{0, 90, 0}, {}},
    };
    for (const Case& c : cases) {
        card.localEuler = c.euler;
        EXPECT_EQ(c.visible, drawn(world, camera))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST_F(CameraTest, AFaceUpCardReadsTheRightWayRound) {
    Node& card = world.createChild("card");
    // The card's half turn and the face's own cancel out, so the picture must not come out
    // mirrored. Corner 0 is the top left, 1 the top right and 3 the bottom left.
    card.localEuler = {0, -180, 0};
    Node& face = card.createChild("face");
    face.localEuler = {0, 180, 0};
    Sprite& s = face.addSprite();
    s.texture = 2;
    s.size = {1, 2};
    DrawList list;
    collectSprites(world, camera, list);
    ASSERT_EQ(1u, list.items().size());
    const DrawQuad& q = list.items()[0].quad;
    EXPECT_LT(q.v[0].x, q.v[1].x) << "top-left left of top-right";
    EXPECT_LT(q.v[0].y, q.v[3].y) << "top above bottom";
    EXPECT_EQ(0.0f, q.v[0].u);
    s.flipX = true;
    // The list is emptied first so that item 0 is the flipped quad and not the one collected
    // before. The flip shows in the texture coordinate: u at corner 0 goes from 0 to 1.
    list.clear();
    collectSprites(world, camera, list);
    EXPECT_EQ(1.0f, list.items()[0].quad.v[0].u);
}

TEST_F(CameraTest, DisabledTransparentAndInactiveSpritesDrawNothing) {
    Node& a = world.createChild("a");
    a.addSprite().texture = 1;
    Node& b = world.createChild("b");
    b.addSprite().texture = 2;
    Node& c = world.createChild("c");
    c.addSprite().texture = 3;
    Node& d = world.createChild("d");
    d.addSprite().texture = 4;
    // Three separate switches are tried: the sprite's enabled flag, an alpha of zero and the
    // node's active state. Sprite d stays untouched to show that collecting still works.
    a.sprite()->enabled = false;
    b.sprite()->color.a = 0;
    c.setActive(false);
    EXPECT_EQ((std::vector<TextureId>{4}), drawn(world, camera));
}

}  // namespace
}  // namespace koikoi::engine
