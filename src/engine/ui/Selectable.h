#pragma once
// What buttons and toggles share: an interactable flag and the tint their
// node's picture takes while pressed or disabled. The tint multiplies the
// picture's own colour at draw time, so fades of that colour keep working.
#include "engine/Backend.h"

#include "engine/ui/UiComponent.h"

namespace koikoi::engine {

class Node;

class Selectable : public UiComponent {
public:
    explicit Selectable(Node& node) : UiComponent(node) {}

    bool interactable = true;
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // The tint for a state: groupInteractable is false when an enclosing group
    // is not interactable; pressed while a touch that began here is over it.
    Color tint(bool groupInteractable, bool pressed) const {
        if (!interactable || !groupInteractable) return disabledTint;
        return pressed ? pressedTint : normalTint;
    }

protected:
    ~Selectable() = default;

};

}  // namespace koikoi::engine
