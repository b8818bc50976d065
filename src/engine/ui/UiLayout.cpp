// Layout of the canvases: rectangles, labels that fit their text, and the
// geometry scroll views need.
#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace koikoi::engine {

// The match is exact and case-sensitive; any other name falls back to Latin.
Script scriptForLanguage(std::string_view language) {
    if (language == "Japanese") return Script::Japanese;
    if (language == "ChineseSimplified" || language == "Chinese") return Script::SimplifiedChinese;
    if (language == "ChineseTraditional") return Script::TraditionalChinese;
    return Script::Latin;
}

UiSystem::UiSystem(Renderer& renderer, PictureLoader loader)
    : renderer_(renderer), loader_(std::move(loader)) {
    // The fallback loader captures this, so it is valid only while this object stays at the same
    // address.
    if (!loader_) loader_ = [this](const std::string& path) { return renderer_.loadTexture(path); };
    // Clearing a vector keeps its capacity, so refilling these lists every frame allocates only
    // when one outgrows its earlier size.
    canvases_.reserve(16);
    scrolls_.reserve(16);
}

UiSystem::~UiSystem() = default;

Vec2 UiSystem::screenSize() const {
    return {static_cast<float>(renderer_.width()), static_cast<float>(renderer_.height())};
}

// Walks parents before children and siblings in order, which is the tree order that sortCanvases
// keeps for equal keys. Inactive subtrees contribute nothing.
void UiSystem::findCanvases(Node& node) {
    if (!node.active()) return;
    if (node.canvas()) {
        canvases_.push_back(node.canvas());
        return;  // a canvas inside a canvas is laid out as part of the outer one
    }
    for (const auto& child : node.children()) findCanvases(*child);
}

// The result runs from back to front: collect draws it forwards, and the hit tests read it
// backwards so that the front canvas answers first.
void UiSystem::sortCanvases(Node& root) {
    canvases_.clear();
    findCanvases(root);
    // Insertion sort: stable (equal keys keep tree order), and unlike
    // std::stable_sort it needs no buffer, so a frame allocates nothing.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    };
    // Orders 3, 1, 2 become 1, 3, 2 after the first pass and 1, 2, 3 after the second. Because
    // before is strict, the inner loop stops at an equal key.
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        std::size_t j = i;
        for (; j > 0 && before(c, canvases_[j - 1]); --j) canvases_[j] = canvases_[j - 1];
        canvases_[j] = c;
    }
}

// Rebuilds both lists from the live tree. They hold plain pointers, so they must not be used after
// nodes are deleted until this has run again; collect, update and hitTest all start with it.
void UiSystem::layout(Node& root) {
    sortCanvases(root);
    scrolls_.clear();
    for (Canvas* canvas : canvases_) layoutCanvas(*canvas);
}

// Lays out a canvas's own rectangle; false when the screen has no size yet
// (a minimised window). The frame is what the canvas's children are placed in.
bool UiSystem::layoutCanvasRoot(Canvas& canvas, Frame& frame) {
    const Vec2 screen = screenSize();
    // Returning here leaves the rectangles with the results of the previous layout.
    if (screen.x <= 0 || screen.y <= 0) return false;
    const float scale = canvas.scaleFor(screen);
    // On a 621 by 1344 screen with a scale of 0.5, the canvas measures 1242 by 2688 units.
    const Vec2 size{screen.x / scale, screen.y / scale};
    canvas.setLayout(scale, size);
    // Canvas units (origin at the centre, y up) to screen pixels (origin top-left, y down).
    frame.toScreen =
        Affine2::translate({screen.x / 2, screen.y / 2}) * Affine2::scale({scale, -scale});
    frame.size = size;
    frame.pivot = {0.5f, 0.5f};
    frame.scale = scale;
    // Pivot and map must be replaced together: local coordinates start at the pivot, so children
    // placed with one but not the other would be shifted.
    if (RectTransform* rect = canvas.node().rect()) {
        rect->layoutAsRoot(size, frame.toScreen);
        frame.pivot = rect->pivot;
        frame.toScreen = rect->toScreen();
    }
    return true;
}

void UiSystem::layoutCanvas(Canvas& canvas) {
    Frame frame;
    if (!layoutCanvasRoot(canvas, frame)) return;
    for (const auto& child : canvas.node().children())
        layoutNode(*child, frame.size, frame.pivot, frame.toScreen, frame.scale);
}

// Lays out only the rectangles from the node's canvas down to the node (not
// their other children), so a label measured right after it was created uses
// its real width without laying out the whole scene.
void UiSystem::layoutAncestors(Node& node) {
    // Bounds the walk without allocating. When no canvas is found within 64 nodes, counting the
    // starting one, nothing is laid out.
    constexpr int kMaxDepth = 64;
    Node* chain[kMaxDepth];
    int depth = 0;
    Canvas* canvas = nullptr;
    for (Node* n = &node; n && depth < kMaxDepth; n = n->parent()) {
        if (n->canvas()) {
            canvas = n->canvas();
            break;
        }
        chain[depth++] = n;
    }
    Frame frame;
    if (!canvas || !layoutCanvasRoot(*canvas, frame)) return;
    // The chain was gathered from the node upwards, so it is read backwards to place each parent
    // before its child. Unlike layoutNode, this does not skip inactive nodes.
    for (int i = depth - 1; i >= 0; --i) {
        RectTransform* rect = chain[i]->rect();
        // A node without a rectangle passes its parent's frame on unchanged.
        if (!rect) continue;
        rect->layout(frame.size, frame.pivot, frame.toScreen);
        frame.size = rect->size();
        frame.pivot = rect->pivot;
        frame.toScreen = rect->toScreen();
    }
}

// Works in a fixed order: the node's rectangle, the label's fit, the children, then the scroll
// view. Children are placed in the fitted size, and a scroll view can be measured only once its
// content has been placed.
void UiSystem::layoutNode(Node& node, Vec2 parentSize, Vec2 parentPivot,
                          const Affine2& parentToScreen, float scale) {
    if (!node.active()) return;
    RectTransform* rect = node.rect();
    if (rect) {
        rect->layout(parentSize, parentPivot, parentToScreen);
        if (Label* label = node.label(); label && label->fit != TextFit::None)
            fitLabel(*label, scale);
    }
    const Vec2 size = rect ? rect->size() : parentSize;
    const Vec2 pivot = rect ? rect->pivot : parentPivot;
    const Affine2& toScreen = rect ? rect->toScreen() : parentToScreen;
    for (const auto& child : node.children()) layoutNode(*child, size, pivot, toScreen, scale);
    if (ScrollView* scroll = node.scroll(); scroll && rect) {
        layoutScroll(*scroll, scale);
        scrolls_.push_back(scroll);
    }
}

// Lays out a subtree again inside its parent's rectangle (after a scroll moved it).
void UiSystem::relayout(Node& node, float scale) {
    // Reads the parent's stored results, so the parent must already have been laid out in this
    // pass.
    Node* parent = node.parent();
    if (!parent || !parent->rect()) return;
    const RectTransform& p = *parent->rect();
    layoutNode(node, p.size(), p.pivot, p.toScreen(), scale);
}

FontRequest UiSystem::fontFor(const Label& label, float scale) const {
    FontRequest font;
    font.family = label.family;
    font.weight = label.weight;
    font.script = script_;
    // Rounds to whole pixels but not below 1: size 40 at scale 0.5 gives 20, while size 1 at scale
    // 0.3 would round to 0 and becomes 1.
    font.pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
    // Lines of a multi-line text line up the way the text sits in its rectangle.
    const int column = static_cast<int>(label.alignment) % 3;
    font.justify = column == 0 ? TextJustify::Left : column == 1 ? TextJustify::Center : TextJustify::Right;
    // A requested outline keeps at least one pixel on small screens: 2 units at scale 0.2 round to
    // 0 and are raised to 1.
    font.outline = label.outline > 0 ? std::max(1, static_cast<int>(std::lround(label.outline * scale))) : 0;
    return font;
}

// Returns the label's cache, emptied first if text, font or wrapping width differ from the stored
// ones. It renders and measures nothing itself: measured fills in the metrics and drawLabel the
// texture, each only when its flag is unset.
Label::Rendered& UiSystem::textCache(Label& label, const FontRequest& font, int wrapPixels) {
    Label::Rendered& cache = label.renderCache();
    if (cache.valid && cache.text == label.text() && cache.font == font &&
        cache.wrapPixels == wrapPixels)
        return cache;
    // The texture of the old text loses its holder (the renderer shares text textures).
    if (cache.hasTexture && cache.texture.id != 0) renderer_.releaseTexture(cache.texture.id);
    cache.text = label.text();
    cache.font = font;
    cache.wrapPixels = wrapPixels;
    // The old texture must be released before this line, which forgets its id.
    cache.texture = {};
    cache.hasMetrics = false;
    cache.hasTexture = false;
    cache.valid = true;
    return cache;
}

// The returned reference points into the label's cache, so a later call with another font or width
// can change what it refers to.
const TextMetrics& UiSystem::measured(Label& label, const FontRequest& font, int wrapPixels) {
    Label::Rendered& cache = textCache(label, font, wrapPixels);
    if (!cache.hasMetrics) {
        // Empty text gets default metrics without asking the renderer.
        cache.metrics = label.text().empty() ? TextMetrics{}
                                             : renderer_.measureText(label.text(), font, wrapPixels);
        cache.hasMetrics = true;
    }
    return cache.metrics;
}

int UiSystem::wrapPixelsFor(const Label& label, float width, float scale) {
    // Here 0 means no wrapping. With fit Both the key therefore does not depend on the width that
    // the fit itself sets, and layout and drawing share one cache entry.
    if (label.fit == TextFit::Both || !label.wrap) return 0;
    // A very narrow rectangle is raised to 1, because a rounded 0 would turn wrapping off.
    return std::max(1, static_cast<int>(std::lround(width * scale)));
}

// The caller must have checked that the node has a rectangle. Height leaves the width alone, so
// the wrapping width used for measuring stays valid for drawing.
void UiSystem::fitLabel(Label& label, float scale) {
    RectTransform* rect = label.node().rect();
    const FontRequest font = fontFor(label, scale);
    const TextMetrics& m = measured(label, font, wrapPixelsFor(label, rect->width(), scale));
    const Vec2 text{static_cast<float>(m.width) / scale, static_cast<float>(m.height) / scale};
    if (label.fit == TextFit::Both) {
        rect->setSize(text);
    } else {
        rect->setHeight(text.y);
    }
}

// Uses the nearest canvas at or above the node. Never returns 0 or less, because callers divide by
// the result.
float UiSystem::canvasScaleOf(const Node& node) const {
    for (const Node* n = &node; n; n = n->parent()) {
        if (const Canvas* c = n->canvas()) {
            const float s = c->scaleFor(screenSize());
            return s > 0 ? s : 1;
        }
    }
    return 1;
}

Vec2 UiSystem::setNativeSize(Image& image) {
    if (image.needsLoad()) image.setLoaded(loader_(image.picture()));
    // One texture pixel counts as one canvas unit, so a 200 by 80 picture becomes 200 by 80 units
    // whatever the screen's scale.
    const Vec2 size{static_cast<float>(image.texture().width),
                    static_cast<float>(image.texture().height)};
    if (RectTransform* rect = image.node().rect()) {
        // Refreshes the parent size that setSize works from; a node created since the last layout
        // would not have one yet.
        layoutAncestors(image.node());
        rect->setSize(size);
    }
    return size;
}

// Measures without resizing the rectangle and answers in canvas units. The ancestors are laid out
// first because the wrapping width is read from the rectangle.
Vec2 UiSystem::preferredSize(Label& label) {
    layoutAncestors(label.node());
    const float scale = canvasScaleOf(label.node());
    const RectTransform* rect = label.node().rect();
    const float width = rect ? rect->width() : 0;
    TextFit fit = label.fit;
    if (fit == TextFit::None) label.fit = TextFit::Height;
    const TextMetrics& m =
        measured(label, fontFor(label, scale), wrapPixelsFor(label, width, scale));
    label.fit = fit;
    return {static_cast<float>(m.width) / scale, static_cast<float>(m.height) / scale};
}

Vec2 UiSystem::sizeToText(Label& label) {
    const Vec2 text = preferredSize(label);
    RectTransform* rect = label.node().rect();
    if (!rect) return text;
    // A label with fit None is treated like Height here: the width stays and only the height
    // follows the text. The returned width is then the rectangle's, not the longest line's.
    if (label.fit == TextFit::Both)
        rect->setSize(text);
    else
        rect->setHeight(text.y);
    return rect->size();
}

// Where the content stands in the window: how far its top is above the
// window's top, and its height, in the window's units. False without content.
static bool scrollGeometry(const ScrollView& scroll, float& position, float& contentHeight) {
    const RectTransform* view = scroll.node().rect();
    const RectTransform* content = scroll.content ? scroll.content->rect() : nullptr;
    if (!view || !content || !scroll.content->activeInHierarchy()) return false;
    // Both maps lead to the screen, so going through it compares the two rectangles even when
    // other nodes, or a scale, lie between window and content.
    Affine2 toView;
    view->toScreen().invert(toView);
    const Affine2 contentToView = toView * content->toScreen();
    const Vec2 lo = content->localMin();
    const float top = contentToView.apply({lo.x, lo.y + content->height()}).y;
    const float bottom = contentToView.apply(lo).y;
    // In a window 1000 high with a centred pivot the top is at 500; content whose top is at 620
    // has position 120.
    position = top - (view->localMin().y + view->height());
    contentHeight = top - bottom;
    return true;
}

void UiSystem::layoutScroll(ScrollView& scroll, float scale) {
    const float viewHeight = scroll.node().rect()->height();
    float position = 0, contentHeight = 0;
    if (!scrollGeometry(scroll, position, contentHeight)) {
        // Must come before measure, which ignores the given position while a move is pending.
        scroll.clearPendingMove();
        scroll.measure(0, 0, viewHeight);
        return;
    }
    if (scroll.hasPendingMove()) {
        RectTransform& content = *scroll.content->rect();
        Vec2 p = content.anchoredPosition();
        // Raising the content by one unit raises the position by one, so the difference is added:
        // from position 120 to target 200 the content moves up by 80.
        p.y += scroll.target() - position;
        content.setAnchoredPosition(p);
        scroll.clearPendingMove();
        // Refreshes the content's screen map, without which the second measurement would return
        // the old position.
        relayout(*scroll.content, scale);
        scrollGeometry(scroll, position, contentHeight);
    }
    // Content shorter than the window gives a negative range here, which measure raises to 0.
    scroll.measure(position, contentHeight - viewHeight, viewHeight);
    if (Node* handle = scroll.scrollBarHandle; handle && handle->rect()) {
        RectTransform& h = *handle->rect();
        const float visible =
            contentHeight > 0 ? std::clamp(viewHeight / contentHeight, 0.0f, 1.0f) : 1.0f;
        // The position leaves its range while the content is stretched past an end; the clamp
        // keeps the handle inside its track.
        const float t = scroll.range() > 0
                            ? std::clamp(scroll.position() / scroll.range(), 0.0f, 1.0f)
                            : 0.0f;
        // With a view of 1000, content of 1500 and position 120, visible is 0.667, t is 120 / 500
        // = 0.24 and upper is 0.92, so the handle spans about 0.253 to 0.92 of the track. At t = 1
        // its lower edge reaches 0.
        const float upper = 1 - t * (1 - visible);
        h.setAnchors({0, upper - visible}, {1, upper});
        // With no extra size and no offset, the handle fills exactly the span between its anchors.
        h.sizeDelta = {0, 0};
        h.setAnchoredPosition({0, 0});
        // The handle may have been placed earlier in this pass with its old anchors, so it is laid
        // out again.
        relayout(*handle, scale);
    }
}

}  // namespace koikoi::engine
