#pragma once
// Lays out, draws and feeds input to every Canvas in the scene: rectangles
// with anchors, labels sized to their text, pictures, buttons, toggles,
// groups with a common alpha and scroll views.
//
// Touches: the top-most raycast target under a touch (a picture, or a label
// that asks for it) takes the touch; the nearest button or toggle above it is
// pressed, and the nearest scroll view above it scrolls once the finger moves
// further than dragThreshold. A tap needs press and release on the same
// button. While a touch that began on the UI is down, touchOnUi() is true, so
// the world's ray casts (cards) can ignore it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/NodeFwd.h"
#include "engine/NodeRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace koikoi::engine {

class Selectable;

// The glyph shapes for a language name ("Japanese", "ChineseSimplified",
// "ChineseTraditional", "English"; "Chinese" counts as Simplified); any other
// name gets Latin.
Script scriptForLanguage(std::string_view language);
class ScrollView;

class UiSystem {
public:
    // Turns a picture path into a texture; by default Renderer::loadTexture.
    using PictureLoader = std::function<TextureInfo(const std::string& path)>;

    explicit UiSystem(Renderer& renderer, PictureLoader loader = {});
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The glyph shapes labels use; follows the current language.
    void setScript(Script script) { script_ = script; }
    Script script() const { return script_; }

    // Screen pixels a finger must travel before a touch becomes a scroll.
    float dragThreshold = 10;

    // Lays out every active canvas below root (sizes labels that fit their text).
    void layout(Node& root);
    // Presses, releases, drags and wheel steps on buttons, toggles and scroll
    // views of the active canvases below root; scroll momentum advances by dt
    // (real seconds, so a paused game still scrolls).
    void update(Node& root, const Input& input, float dt);
    // A scroll view glided on in the last update (momentum after a drag).
    bool scrolling() const { return scrolling_; }
    // Adds the quads of every active canvas below root, then the fade.
    void collect(Node& root, DrawList& out);
    // The top-most raycast target under a screen point, or nullptr.
    Node* hitTest(Node& root, Vec2 screenPoint);
    // The button or toggle a hit reaches (the nearest above it), or nullptr.
    static Selectable* selectableFor(Node* hit);
    // True while the current touch began on the UI (also in its Ended frame).
    bool touchOnUi() const { return touchOnUi_; }
    // The button or toggle shown pressed (touched and under the finger), or nullptr.
    const Selectable* pressed() const { return pressOver_ ? pressTarget() : nullptr; }

    // Measures a label's text now, at the current layout, and sizes its
    // rectangle as its fit asks (TextFit::None is treated as Height). Returns
    // the size in canvas units.
    Vec2 sizeToText(Label& label);
    // The size the text needs in canvas units, without changing the rectangle.
    Vec2 preferredSize(Label& label);

    // Sizes a picture's rectangle to its texture (one texture pixel per canvas
    // unit), loading it if needed; returns that size (0 × 0 when missing).
    Vec2 setNativeSize(Image& image);

    // The full-screen fade texture, drawn over everything with an opacity.
    void setFade(TextureInfo texture, float alpha) { fadeTexture_ = texture, fadeAlpha_ = alpha; }
    float fadeAlpha() const { return fadeAlpha_; }
    static constexpr int kFadeLayer = 1 << 20;

private:
    struct Frame {
        Vec2 size, pivot;
        Affine2 toScreen;
        float scale = 1;
    };
    bool layoutCanvasRoot(Canvas& canvas, Frame& frame);
    void layoutCanvas(Canvas& canvas);
    void layoutAncestors(Node& node);
    void layoutNode(Node& node, Vec2 parentSize, Vec2 parentPivot, const Affine2& parentToScreen,
                    float scale);
    void fitLabel(Label& label, float scale);
    void layoutScroll(ScrollView& scroll, float scale);
    void relayout(Node& node, float scale);
    Selectable* handleTouch(const Input& input, float dt);
    Selectable* pressTarget() const;
    ScrollView* dragTarget() const;
    void endTouch();
    void handleWheel(const Input& input);
    void sortCanvases(Node& root);
    void findCanvases(Node& node);
    Node* hitNode(Node& node, Vec2 p);
    void drawNode(Node& node, DrawList& out, int layer, int order, float alpha, bool interactable,
                  const ClipRect* clip, float scale);
    void drawImage(Image& image, DrawList& out, int layer, int order, Color tint,
                   const ClipRect* clip);
    void drawLabel(Label& label, DrawList& out, int layer, int order, float alpha,
                   const ClipRect* clip, float scale);
    FontRequest fontFor(const Label& label, float scale) const;
    static int wrapPixelsFor(const Label& label, float width, float scale);
    // The label's cache for this text, font and wrapping (reset when any changed).
    Label::Rendered& textCache(Label& label, const FontRequest& font, int wrapPixels);
    const TextMetrics& measured(Label& label, const FontRequest& font, int wrapPixels);
    float canvasScaleOf(const Node& node) const;
    Vec2 screenSize() const;

    Renderer& renderer_;
    PictureLoader loader_;
    Script script_ = Script::Japanese;
    std::vector<Canvas*> canvases_;
    std::vector<ScrollView*> scrolls_;
    bool scrolling_ = false;
    TextureInfo fadeTexture_;
    float fadeAlpha_ = 0;

    // The touch in progress.
    bool touchOnUi_ = false;
    // Weak references: a handler may delete the nodes while the touch is down.
    NodeRef pressNode_;
    NodeRef dragNode_;
    bool pressOver_ = false;
    bool dragging_ = false;
    Vec2 touchStart_;
};

}  // namespace koikoi::engine
