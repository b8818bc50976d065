#pragma once
// A common alpha and interaction switch for a node and everything below it.
// Alphas of nested groups multiply; a non-interactable group makes every
// button and toggle below it ignore touches; a group that does not block
// raycasts lets touches pass through its whole subtree.
#include "engine/ui/UiComponent.h"

namespace koikoi::engine {

class Node;

class CanvasGroup : public UiComponent {
public:
    explicit CanvasGroup(Node& node) : UiComponent(node) {}

    float alpha = 1;  // tweens fade this field
    bool interactable = true;
    bool blocksRaycasts = true;

};

}  // namespace koikoi::engine
