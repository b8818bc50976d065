#pragma once
// Lays out, draws and feeds input to every Canvas in the scene: rectangles
// with anchors, labels sized to their text, pictures, buttons, toggles,
// groups with a common alpha and scroll views.
#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Node.h"

namespace koikoi::engine {

class Resources;

class UiSystem {
public:
    UiSystem(Renderer& renderer, Resources& resources);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Presses, releases, drags and wheel steps on buttons, toggles and scroll
    // views of the active canvases below root; scroll momentum advances by dt
    // (real seconds, so a paused game still scrolls).
    void update(Node& root, const Input& input, float dt);
    // Adds the quads of every active canvas below root.
    void collect(Node& root, DrawList& out);
    // The top-most interactive UI element under a screen point, or nullptr.
    Node* hitTest(Node& root, Vec2 screenPoint);

private:
    Renderer& renderer_;
    Resources& resources_;
    struct State;
    State* state_ = nullptr;
};

}  // namespace koikoi::engine
