// Touches on the UI: which element a touch reaches, taps on buttons and
// toggles, and exclusive toggle groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ui_fixture.h"

namespace koikoi::engine::testing {
namespace {

// Two buttons side by side on the reference screen: A covers x 321..521, B x 721..921,
// both y 1054..1154 (centre line y 1104).
struct TwoButtons : UiFixture {
    // The listeners keep this fixture's address, so it must not be copied or moved once built.
    // Each click adds the button's letter, which lets a test check order as well as count.
    TwoButtons() {
        a = &centred(*canvasNode, -200, 0, 200, 100).addButton();
        b = &centred(*canvasNode, 200, 0, 200, 100).addButton();
        a->addListener([this] { clicks.push_back("a"); });
        b->addListener([this] { clicks.push_back("b"); });
    }
    Button* a = nullptr;
    Button* b = nullptr;
    std::vector<std::string> clicks;
};

// A click is decided at the release, and needs a press that began on the same button. Leaving A in
// between does not cancel it: the path (421, 1104), (421, 1500), (425, 1104) still clicks once,
// while a press that started elsewhere and ends on A does not.
TEST(UiButton, ATapNeedsPressAndReleaseOnTheSameInteractableButton) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
        bool aInteractable, groupInteractable;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"tap on A", {{421, 1104}}, true, true, {"a"}},
        {"press on A, release on B", {{421, 1104}, {821, 1104}}, true, true, {}},
        {"press on B, release on A", {{821, 1104}, {421, 1104}}, true, true, {}},
        {"press on A, release off every button", {{421, 1104}, {421, 1500}}, true, true, {}},
        {"slide off A and back before release", {{421, 1104}, {421, 1500}, {425, 1104}}, true, true, {"a"}},
        {"A not interactable", {{421, 1104}}, false, true, {}},
        {"A's group not interactable", {{421, 1104}}, true, false, {}},
        {"press on empty screen, release on A", {{100, 100}, {421, 1104}}, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoButtons f;
        f.a->interactable = c.aInteractable;
        f.a->node().addGroup().interactable = c.groupInteractable;
        f.press(c.path.front().x, c.path.front().y);
        for (std::size_t i = 1; i < c.path.size(); ++i) f.move(c.path[i].x, c.path[i].y);
        f.release(c.path.back().x, c.path.back().y);
        f.frame();
        EXPECT_EQ(f.clicks, c.clicks);
    }
}

TEST(UiButton, MadeNonInteractableWhileHeldItDoesNotClick) {
    TwoButtons f;
    f.press(421, 1104);
    // The flag changes between the press and the release, so it has to be read again after the
    // press; a check at the press alone would let this click through.
    f.a->interactable = false;
    f.release(421, 1104);
    EXPECT_TRUE(f.clicks.empty());
}

// click() has to settle which handlers it calls before the first one runs, because the second
// handler adds to the list during the call. Each click therefore leaves one more 4 for the next: 1
// 2 3, then 1 2 3 4, then 1 2 3 4 4.
TEST(UiButton, HandlersRunInOrderAndHandlersAddedDuringAClickWaitForTheNext) {
    UiFixture f;
    Button& button = f.centred(*f.canvasNode, 0, 0, 200, 100).addButton();
    std::vector<int> calls;
    button.addListener([&] { calls.push_back(1); });
    button.addListener([&] {
        calls.push_back(2);
        button.addListener([&] { calls.push_back(4); });
    });
    button.addListener([&] { calls.push_back(3); });
    f.tap(621, 1104);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    calls.clear();
    button.click();  // the handler added by the first click runs; the one added now waits
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4}));
    calls.clear();
    button.click();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 4}));
}

TEST(UiButton, IsTintedWhilePressedAndOverIt) {
    TwoButtons f;
    // Draws afresh and reads the first quad, which is A's because A was created before B.
    auto colourOfA = [&] {
        DrawList list;
        f.ui.collect(f.root, list);
        return list.items()[0].quad.v[0].color;
    };
    EXPECT_EQ(colourOfA(), f.a->normalTint);
    f.press(421, 1104);
    EXPECT_EQ(f.ui.pressed(), f.a);
    EXPECT_EQ(colourOfA(), f.a->pressedTint);
    f.move(421, 1500);
    EXPECT_EQ(f.ui.pressed(), nullptr);
    EXPECT_EQ(colourOfA(), f.a->normalTint);
    f.a->interactable = false;
    EXPECT_EQ(colourOfA(), f.a->disabledTint);
}

TEST(UiHitTest, TheTopMostTargetTakesTheTouch) {
    UiFixture f;
    // A second canvas earlier in the tree but drawn later (higher order) wins over the first.
    Node& front = f.root.createChild("front");
    front.addCanvas().sortingOrder = 5;
    front.addRect();
    f.canvas->sortingOrder = 1;
    Node& under = f.centred(*f.canvasNode, 0, 0, 400, 400);
    Node& frontBox = f.centred(front, 0, 0, 100, 100);
    // removeChild() gives the node back and addChild() takes it in at the end, so canvasNode and
    // canvas stay usable. With the back canvas last in the tree, tree order alone would put it on
    // top, so the front canvas has to win by its order, 5 against 1.
    f.root.addChild(f.root.removeChild(*f.canvasNode));  // the back canvas now comes last in the tree
    // Inside one canvas: a child over its parent, a later sibling over an earlier one.
    Node& parent = f.centred(*f.canvasNode, 300, 600, 200, 200);
    Node& child = f.centred(parent, 0, 0, 50, 50);
    Node& first = f.centred(*f.canvasNode, -300, 600, 200, 200);
    Node& second = f.centred(*f.canvasNode, -300, 600, 200, 200);
    // See-through pictures, groups that let touches pass, switched-off nodes.
    Node& seeThrough = f.centred(under, 0, 0, 400, 400);
    // This picture has the same rectangle as the box under it and is drawn over it, so the cases
    // that expect under also prove that the touch falls through here.
    seeThrough.image()->raycastTarget = false;
    Node& passGroup = f.centred(under, 150, 150, 100, 100);
    passGroup.addGroup().blocksRaycasts = false;
    Node& off = f.centred(under, -150, -150, 100, 100);
    off.setActive(false);

    struct Case {
        const char* what;
        Vec2 at;
        Node* expected;
    };
    // Canvas y runs up and screen y runs down, both from the centre (621, 1104): a box at (300,
    // 600) is centred on (921, 504). At x 921 + 80 = 1001 the point is past the child, which ends
    // at 946, but inside the parent, which ends at 1021.
    const Case cases[] = {
        {"front canvas over back canvas", {621, 1104}, &frontBox},
        {"back canvas outside the front box", {621 + 100, 1104}, &under},
        {"child over parent", {921, 504}, &child},
        {"parent around the child", {921 + 80, 504}, &parent},
        {"later sibling over earlier", {321, 504}, &second},
        {"group that lets touches through", {621 + 150, 1104 - 150}, &under},
        {"switched-off picture", {621 - 150, 1104 + 150}, &under},
        {"nothing there", {20, 20}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.ui.hitTest(f.root, c.at), c.expected);
    }
    (void)first;
}

TEST(UiHitTest, CanvasesOfEqualOrderStackInTreeOrder) {
    UiFixture f;
    Node& second = f.root.createChild("second");
    second.addCanvas();
    Node& lower = f.centred(*f.canvasNode, 0, 0, 100, 100);
    Node& upper = f.centred(second, 0, 0, 100, 100);
    EXPECT_EQ(f.ui.hitTest(f.root, {621, 1104}), &upper);
    f.canvas->sortingLayer = 1;  // a higher layer beats any order
    second.canvas()->sortingOrder = 1000;
    EXPECT_EQ(f.ui.hitTest(f.root, {621, 1104}), &lower);
}

// touchOnUi() depends on what the press lands on and lasts through the frame of the release; the
// next frame clears it. Code that shares touches with the UI can therefore still tell in the
// release frame whose touch it was.
TEST(UiHitTest, APictureAboveAButtonBlocksItAndMarksTheTouchAsTheUis) {
    TwoButtons f;
    f.frame();
    EXPECT_FALSE(f.ui.touchOnUi());
    f.press(100, 100);  // empty screen: the world may use this touch
    EXPECT_FALSE(f.ui.touchOnUi());
    f.release(100, 100);
    f.frame();

    f.press(421, 1104);
    EXPECT_TRUE(f.ui.touchOnUi());
    f.release(421, 1104);
    EXPECT_TRUE(f.ui.touchOnUi());  // still in the frame it ends
    f.frame();
    EXPECT_FALSE(f.ui.touchOnUi());
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"a"}));

    // A full-screen dimming picture on top (as behind a dialog).
    f.box(*f.canvasNode, {0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0});
    f.tap(421, 1104);
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"a"}));
}

TEST(UiHitTest, ATapThatDeletesTheUiDoesNotCrash) {
    UiFixture f;
    Node& panel = f.centred(*f.canvasNode, 0, 0, 600, 600);
    Node& scrollNode = f.centred(panel, 0, 0, 500, 500);
    ScrollView& scroll = scrollNode.addScroll();
    scroll.content = &f.box(scrollNode, {0, 1}, {1, 1}, {.5f, 1}, {}, {0, 2000});
    // 100 below the content's top edge, which starts at the window's top (y 854).
    Button& close = f.box(*scroll.content, {.5f, 1}, {.5f, 1}, {.5f, .5f}, {0, -100}, {200, 100}).addButton();
    // The handler removes the panel that holds its own button, in the middle of the click. After
    // the tap below, panel, scroll and close refer to nodes that are gone and must not be used.
    close.addListener([&] { f.canvasNode->removeChild(panel); });
    f.tap(621, 954);
    EXPECT_EQ(f.canvasNode->children().size(), 0u);
    f.press(621, 1104);
    f.move(621, 1000);
    f.release(621, 1000);
}

TEST(UiHitTest, NodesDeletedWhileTouchedAreForgotten) {
    for (bool dragFirst : {false, true}) {
        SCOPED_TRACE(dragFirst ? "while scrolling" : "while pressed");
        UiFixture f;
        Node& view = f.centred(*f.canvasNode, 0, 0, 500, 500);
        ScrollView& scroll = view.addScroll();
        scroll.content = &f.box(view, {0, 1}, {1, 1}, {.5f, 1}, {}, {0, 2000});
        int clicks = 0;
        f.box(*scroll.content, {.5f, 1}, {.5f, 1}, {.5f, .5f}, {0, -100}, {200, 100})
            .addButton()
            .addListener([&] { ++clicks; });
        f.press(621, 954);
        // Without this move the button holds the touch; the 54 pixels from y 954 to 900 start a
        // drag, which hands it to the scroll view. Removing the view has to clear either one.
        if (dragFirst) f.move(621, 900);
        f.canvasNode->removeChild(view);
        // Something new in the same place must not inherit the old touch.
        f.centred(*f.canvasNode, 0, 0, 500, 500).addButton().addListener([&] { ++clicks; });
        f.move(621, 880);
        f.release(621, 954);
        f.frame();
        // Both buttons add to the same counter, so 0 means that neither the removed one nor its
        // replacement clicked, although the release at (621, 954) lies inside the replacement.
        EXPECT_EQ(clicks, 0);
    }
}

// Three toggles in one group, centred on x 221, 621 and 1021, each with a child picture as its
// checkmark. Changes are logged as index and sign, so 0- means the first went off. The first
// starts on without a log entry.
struct ThreeToggles : UiFixture {
    ThreeToggles() {
        group = std::make_shared<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Node& n = centred(*canvasNode, -400.0f + 400.0f * static_cast<float>(i), 0, 200, 100);
            Toggle& t = n.addToggle();
            t.setCheckmark(&centred(n, 0, 0, 50, 50));
            t.setGroup(group);
            t.addListener([this, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
        toggles[0]->setIsOnWithoutNotify(true);
    }
    float x(int i) const { return 621 - 400 + 400.0f * static_cast<float>(i); }
    std::vector<int> onStates() const {
        std::vector<int> out;
        for (Toggle* t : toggles) out.push_back(t->isOn() ? 1 : 0);
        return out;
    }
    std::shared_ptr<ToggleGroup> group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
};

// The old toggle reports off before the new one reports on, so a tap on the second gives 0- and
// then 1+. Each tap that moves the choice yields such a pair, in that order.
TEST(UiToggle, AGroupKeepsExactlyOneOnAndReportsEveryChange) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        std::vector<int> on;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"tap the second", {1}, {0, 1, 0}, {"0-", "1+"}},
        {"tap the third, then the first", {2, 0}, {1, 0, 0}, {"0-", "2+", "2-", "0+"}},
        {"tapping the one that is on changes nothing", {0}, {1, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeToggles f;
        for (int i : c.taps) f.tap(f.x(i), 1104);
        EXPECT_EQ(f.onStates(), c.on);
        EXPECT_EQ(f.events, c.events);
        for (Toggle* t : f.toggles) EXPECT_EQ(t->checkmark()->active(), t->isOn());
        // The position of the 1 in the expected row picks the toggle, so each row of cases needs a
        // 1; without it the index would be 3, past the end.
        EXPECT_EQ(f.group->activeToggle(), f.toggles[static_cast<std::size_t>(
                                               std::find(c.on.begin(), c.on.end(), 1) - c.on.begin())]);
    }
}

TEST(UiToggle, SwitchingAPairOnAndOffInEitherOrderEndsExclusive) {
    ThreeToggles f;
    // Turning the one that is on off directly is refused; turning another on moves the choice.
    f.toggles[0]->setIsOn(false);
    EXPECT_EQ(f.onStates(), (std::vector<int>{1, 0, 0}));
    f.toggles[1]->setIsOn(true);
    // The first toggle is already off at this point, so this call changes nothing and reports
    // nothing; the events below hold one pair.
    f.toggles[0]->setIsOn(false);
    EXPECT_EQ(f.onStates(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(f.events, (std::vector<std::string>{"0-", "1+"}));

    f.group->allowSwitchOff = true;
    f.toggles[1]->setIsOn(false);
    EXPECT_EQ(f.onStates(), (std::vector<int>{0, 0, 0}));

    // Joining a group that has one on turns the newcomer off; a destroyed toggle leaves its group.
    Toggle& extra = f.centred(*f.canvasNode, 0, 500, 100, 100).addToggle();
    f.toggles[2]->setIsOn(true);
    // Set on while it has no group, so both it and the third toggle are on when it joins; the one
    // already in the group keeps its place.
    extra.setIsOnWithoutNotify(true);
    extra.setGroup(f.group);
    EXPECT_FALSE(extra.isOn());
    EXPECT_EQ(f.group->members().size(), 4u);
    f.canvasNode->removeChild(extra.node());
    EXPECT_EQ(f.group->members().size(), 3u);
}

TEST(UiToggle, AToggleWithoutGroupFlipsOnEveryTap) {
    UiFixture f;
    Toggle& t = f.centred(*f.canvasNode, 0, 0, 200, 100).addToggle();
    std::vector<bool> seen;
    t.addListener([&](bool on) { seen.push_back(on); });
    f.tap(621, 1104);
    f.tap(621, 1104);
    // The third tap finds the toggle disabled and leaves no entry, so three taps give two changes.
    t.interactable = false;
    f.tap(621, 1104);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace koikoi::engine::testing
