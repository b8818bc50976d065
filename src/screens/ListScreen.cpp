#include "screens/ListScreen.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "screens/MainCamera.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

namespace {
constexpr float kTitleBarHeight = 340;
constexpr float kBottomHeight = 91;
// The title bar's lowest units are a shade over what lies below it, and the
// plate's picture starts with a margin: the plate reaches this far under it.
constexpr float kUnderTheBar = 32;
// The plate's gold border: its inner line lies 26 units inside its edge.
constexpr float kFrameBorder = 30;
// The list screens draw above the title and the table.
constexpr int kListCanvasOrder = 100;
// The title bar, the bottom bar and about seven rows of a list, in canvas units.
constexpr float kListMinHeight = 1400;

// Dereferences the lookup directly, so the named node must exist and carry an image.
engine::Image& findImage(engine::Node& root, const char* name) {
    return *root.find(name)->image();
}
}  // namespace

std::unique_ptr<engine::Node> buildListCanvas(std::string_view name, std::string_view title) {
    auto root = std::make_unique<engine::Node>(std::string(name));
    engine::Canvas& c = root->addCanvas();
    c.sortingLayer = kScreensLayer;
    c.sortingOrder = kListCanvasOrder;
    // A landscape window keeps room for several rows of the list: the canvas
    // is at least this high, so the bars and the rows shrink with the height.
    c.minHeight = kListMinHeight;
    root->addRect();
    engine::Node& canvas = *root;

    addPicture(canvas, "imageOtherFrame", stretch(), looks::kTitleBackground);
    addPicture(canvas, "imageTableContent", stretch(), looks::kContent);
    engine::Image& bottom =
        addPicture(canvas, "imageTableBottom",
                   {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBottomHeight}}, looks::kBottomBar);
    bottom.raycastTarget = false;

    engine::Node& scroll = addRectNode(canvas, "scrollView", stretch());
    engine::ScrollView& view = scroll.addScroll();
    engine::Node& content =
        addRectNode(scroll, "scrollContent", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
    view.content = &content;
    engine::Image& track =
        addPicture(scroll, "rectScrollBar", {{1, 0}, {1, 1}, {0.5f, 0.5f}, {-18, 0.5f}, {20, 1}},
                   looks::kScrollBar);
    track.raycastTarget = false;
    engine::Image& handle =
        addPicture(track.node(), "scrollHandle", stretch(), looks::kScrollHandle);
    handle.raycastTarget = false;
    view.scrollBarHandle = &handle.node();

    // The title bar last, so it draws over the page's top edge while scrolling.
    engine::Image& bar =
        addPicture(canvas, "imageTitle", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTitleBarHeight}},
                   looks::kTitleBar);
    addPicture(canvas, "imageSafeTop", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}},
               looks::kSafeTop);
    engine::Label& text =
        addText(bar.node(), "textTitle", at({0.5f, 1}, {0, -120}, {800, 130}), title, 80, kGold);
    text.weight = engine::FontWeight::Bold;
    text.family = engine::FontFamily::Serif;
    addButton(bar.node(), "btnBack", at({0, 1}, {40, -60}, {124, 124}, {0, 1}), looks::kIconBack,
              "", 0);
    return root;
}

ListScreen::ListScreen(MainCamera& mainCamera, engine::Node& canvasNode)
    : canvas(&canvasNode), mainCamera_(mainCamera) {
    btnBack = canvasNode.find("btnBack")->button();
    imageTitle = &findImage(canvasNode, "imageTitle");
    imageTableContent = &findImage(canvasNode, "imageTableContent");
    imageTableBottom = &findImage(canvasNode, "imageTableBottom");
    imageSafeTop = &findImage(canvasNode, "imageSafeTop");
    imageOtherFrame = &findImage(canvasNode, "imageOtherFrame");
    textTitle = canvasNode.find("textTitle")->label();
    scrollView = canvasNode.find("scrollView");
    scrollContent = canvasNode.find("scrollContent");
    rectScrollBar = canvasNode.find("rectScrollBar");
    scrollRect = scrollView->scroll();
    btnBack->addListener([this] { onBack(); });
}

ListScreen::~ListScreen() {
    // Drops the scheduler entries registered under this screen, which could otherwise run after it
    // is gone.
    mainCamera_.engine().scheduler().cancelAll(this);
}

void ListScreen::FadeScene() {
    mainCamera_.FadeScene([this] { changeScene(); });
}

void ListScreen::changeScene() {
    mainCamera_.ShowScene(MainCamera::kStartScene);
}

void ListScreen::onBack() {
    mainCamera_.playSound("btn");
    // Switching the button off before the fade keeps a second tap from starting another one;
    // showFromTop() switches it on again.
    btnBack->interactable = false;
    FadeScene();
}

void ListScreen::layoutPage(float scrollTop) {
    // Edge offsets from the horizontal centre and the bottom / top edges.
    auto setEdges = [](engine::Node& node, engine::Vec2 lowerLeft, engine::Vec2 upperRight) {
        engine::RectTransform& rect = *node.rect();
        rect.setAnchors({0.5f, 0}, {0.5f, 1});
        rect.setOffsets(lowerLeft, upperRight);
    };
    imageSafeTop->node().rect()->sizeDelta = {0, 0};
    // The plate starts under the title bar's shaded lower edge, so no strip of
    // the cloth behind shows between the bar and the plate.
    setEdges(imageTableContent->node(), {-621, kBottomHeight}, {621, -(kTitleBarHeight - kUnderTheBar)});
    // The page scrolls inside the plate's gold border, so no line of it is
    // drawn over the border at the plate's top or bottom.
    setEdges(*scrollView, {-581, kBottomHeight + kFrameBorder},
             {581, -std::max(scrollTop, kTitleBarHeight + kFrameBorder)});
}

void ListScreen::setPageHeight(float height) {
    // The page's two anchors have the same y, so sizeDelta.y is the height itself; x stays 0 to
    // keep the scroll view's width.
    scrollContent->rect()->sizeDelta.y = height;
}

float ListScreen::pageWidth() const {
    // The scroll view is 1162 reference units wide; its page spans it.
    return 1162;
}

void ListScreen::showFromTop() {
    scrollRect->scrollToTop();
    btnBack->interactable = true;
}

}  // namespace koikoi::screens
