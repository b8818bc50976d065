// Drawing of the canvases: pictures (plain or nine-sliced), labels, group
// alpha, button tints and the clipping of scroll views.
#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace koikoi::engine {

namespace {

// Multiplies channel by channel, alpha included, so a white tint leaves a colour as it is and a
// tint alpha of 0.5 turns an alpha of 0.8 into 0.4.
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A quad covering local [lo, hi] of a rectangle with texture coordinates [uv0, uv1].
DrawQuad quadFor(const Affine2& toScreen, Vec2 lo, Vec2 hi, Vec2 uv0, Vec2 uv1, Color color,
                 TextureId texture, const ClipRect* clip) {
    DrawQuad q;
    q.texture = texture;
    // Corners run top-left, top-right, bottom-right, bottom-left in local space, where y points
    // up. The texture coordinates below use the same order, so uv0.y, the top of the picture, has
    // to pair with hi.y.
    const Vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
    const Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toScreen.apply(corners[i]);
        q.v[i] = Vertex{p.x, p.y, color, uvs[i].x, uvs[i].y};
    }
    if (clip) q.clip = *clip;
    return q;
}

// The nine pieces of a sliced picture meet on whole pixels: cut at a
// fraction of a pixel, two neighbours both half-cover the pixel column they
// share and a seam shows across the picture.
void snapToPixels(DrawQuad& q) {
    for (Vertex& v : q.v) {
        v.x = std::round(v.x);
        v.y = std::round(v.y);
    }
}

// Adds a quad unless it lies wholly outside the clip rectangle (long
// scrolled pages have most of their lines out of the window).
void addQuad(DrawList& out, int layer, int order, const DrawQuad& q) {
    // A quad without a clip is added untested, even when it lies off the screen.
    if (q.clip) {
        // The test uses the bounding box of the corners, because a turned quad has no fixed left
        // or top vertex. Such a quad may be kept although it misses the window, but a visible one
        // is not dropped.
        float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
        for (const Vertex& v : q.v) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        const ClipRect& c = *q.clip;
        if (x1 <= static_cast<float>(c.x) || x0 >= static_cast<float>(c.x + c.w) ||
            y1 <= static_cast<float>(c.y) || y0 >= static_cast<float>(c.y + c.h))
            return;
    }
    out.add(layer, order, q);
}

// Disjoint rectangles give a width or height of 0, not a negative one: x 0 to 100 against x 150 to
// 200 has x0 = 150 and x1 = 100, so the width becomes 0.
ClipRect intersect(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

ClipRect toClip(const PixelRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// The layout has to come first: it rebuilds canvases_ in drawing order and refreshes the
// rectangles that drawNode reads.
void UiSystem::collect(Node& root, DrawList& out) {
    layout(root);
    for (Canvas* canvas : canvases_) {
        Node& node = canvas->node();
        drawNode(node, out, canvas->sortingLayer, canvas->sortingOrder, 1, true, nullptr,
                 canvas->scale());
    }
    if (fadeAlpha_ > 0) {
        // The fade quad is measured in pixels, not canvas units. quadFor expects y upward, so the
        // map flips it: local y = s.y lands on screen y 0 and local 0 on the bottom edge.
        const Vec2 s = screenSize();
        const Color c{1, 1, 1, std::min(1.0f, fadeAlpha_)};
        out.add(kFadeLayer, 0,
                quadFor(Affine2::translate({0, s.y}) * Affine2::scale({1, -1}), {0, 0}, s, {0, 0},
                        {1, 1}, c, fadeTexture_.id, nullptr));
    }
}

// Adds the node's picture, then its label, then its children in sibling order; hitNode searches
// children in reverse, so a touch finds the later sibling first. Alpha, interactability and clip
// are passed down by argument, so a change made here reaches the subtree but not the siblings. An
// inactive node hides its whole subtree.
void UiSystem::drawNode(Node& node, DrawList& out, int layer, int order, float alpha,
                        bool interactable, const ClipRect* clip, float scale) {
    if (!node.active()) return;
    if (const CanvasGroup* g = node.group()) {
        alpha *= g->alpha;
        interactable = interactable && g->interactable;
    }
    if (node.rect()) {
        Color tint{1, 1, 1, 1};
        // A button takes precedence when the node also has a toggle. With neither, sel is null and
        // the tint stays white.
        const Selectable* sel = node.button() ? static_cast<const Selectable*>(node.button())
                                              : static_cast<const Selectable*>(node.toggle());
        if (sel) tint = sel->tint(interactable, pressed() == sel);
        // Only the picture takes the button or toggle tint. The label on the same node gets the
        // group alpha alone, so a disabled state does not dim its text.
        tint.a *= alpha;
        if (Image* image = node.image()) drawImage(*image, out, layer, order, tint, clip);
        if (Label* label = node.label()) drawLabel(*label, out, layer, order, alpha, clip, scale);
    }
    // Declared outside the if because clip may point to it until the recursion below ends. It is
    // set after the node's own picture and label are added, so the window's background is cut only
    // by outer windows.
    ClipRect inner;
    if (node.scroll() && node.rect()) {
        inner = toClip(node.rect()->screenBounds());
        if (clip) inner = intersect(inner, *clip);
        clip = &inner;
    }
    for (const auto& child : node.children())
        drawNode(*child, out, layer, order, alpha, interactable, clip, scale);
}

void UiSystem::drawImage(Image& image, DrawList& out, int layer, int order, Color tint,
                         const ClipRect* clip) {
    // Loading comes before the alpha test, so a fully transparent picture is loaded too and is
    // ready when it fades in.
    if (image.needsLoad()) image.setLoaded(loader_(image.picture()));
    const Color color = times(image.color, tint);
    if (color.a <= 0) return;
    const RectTransform& rect = *image.node().rect();
    const Vec2 lo = rect.localMin();
    const Vec2 hi = lo + rect.size();
    const TextureInfo& tex = image.texture();
    // The sliced path divides by the texture's size, so a picture with no usable size is drawn as
    // one plain quad.
    if (image.border.empty() || tex.id == 0 || tex.width <= 0 || tex.height <= 0) {
        addQuad(out, layer, order, quadFor(rect.toScreen(), lo, hi, {0, 0}, {1, 1}, color, tex.id, clip));
        return;
    }
    // Nine slices. Borders are in texture pixels = canvas units; when the
    // rectangle is smaller than both borders together they shrink in proportion.
    const SliceBorder& b = image.border;
    const float w = hi.x - lo.x, h = hi.y - lo.y;
    // With borders of 30 and 30 in a width of 40, fx is 40 / 60, each border becomes 20 wide and
    // the middle column vanishes.
    const float fx = (b.left + b.right) > w && (b.left + b.right) > 0 ? w / (b.left + b.right) : 1;
    const float fy = (b.top + b.bottom) > h && (b.top + b.bottom) > 0 ? h / (b.top + b.bottom) : 1;
    const float xs[4] = {lo.x, lo.x + b.left * fx, hi.x - b.right * fx, hi.x};
    const float ys[4] = {hi.y, hi.y - b.top * fy, lo.y + b.bottom * fy, lo.y};  // top to bottom
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    // Texture cuts use the full borders even when the drawn ones shrink, so a corner is squeezed
    // and not cropped.
    const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
    const float vs[4] = {0, b.top / th, 1 - b.bottom / th, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips pieces without area, such as the side of a zero border or a middle squeezed
            // away.
            if (xs[col + 1] <= xs[col] || ys[row] <= ys[row + 1]) continue;
            DrawQuad q = quadFor(rect.toScreen(), {xs[col], ys[row + 1]}, {xs[col + 1], ys[row]},
                                 {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color, tex.id, clip);
            snapToPixels(q);
            addQuad(out, layer, order, q);
        }
    }
}

void UiSystem::drawLabel(Label& label, DrawList& out, int layer, int order, float alpha,
                         const ClipRect* clip, float scale) {
    if (label.text().empty()) return;
    Color color = label.color;
    color.a *= alpha;
    if (color.a <= 0) return;
    const RectTransform& rect = *label.node().rect();
    // Colour and alpha are not part of the cache key, so fading a label does not render its text
    // again.
    Label::Rendered& cache =
        textCache(label, fontFor(label, scale), wrapPixelsFor(label, rect.width(), scale));
    if (!cache.hasTexture) {
        cache.texture = renderer_.renderText(label.text(), cache.font, cache.wrapPixels);
        // Remembered so that the label's destructor can give the texture back without the UI
        // system.
        cache.renderer = &renderer_;
        cache.hasTexture = true;
    }
    const TextureInfo& tex = cache.texture;
    if (tex.width <= 0 || tex.height <= 0) return;
    // The texture is in screen pixels; dividing by the canvas scale gives canvas units, which
    // toScreen multiplies back up.
    const float tw = static_cast<float>(tex.width) / scale;
    const float th = static_cast<float>(tex.height) / scale;
    const Vec2 lo = rect.localMin();
    const Vec2 hi = lo + rect.size();
    // Relies on TextAlign listing rows of three from the top: MiddleRight is 5, so column 2 and
    // row 1.
    const int a = static_cast<int>(label.alignment);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // Text larger than the rectangle is not shrunk: it runs over the side opposite its alignment,
    // or both sides equally when centred.
    const float x = column == 0 ? lo.x : column == 1 ? lo.x + (hi.x - lo.x - tw) / 2 : hi.x - tw;
    const float y = row == 0 ? hi.y - th : row == 1 ? lo.y + (hi.y - lo.y - th) / 2 : lo.y;
    addQuad(out, layer, order,
            quadFor(rect.toScreen(), {x, y}, {x + tw, y + th}, {0, 0}, {1, 1}, color, tex.id, clip));
}

}  // namespace koikoi::engine
