#pragma once
// The scene node and its components, declared only: for headers that pass
// them by reference or pointer, so that they need not include Node.h (and
// recompile with every change to it).
namespace koikoi::engine {

class Node;
class NodeRef;
class Sprite;
class BoxCollider;
class Animator;
class Canvas;
class RectTransform;
class Image;
class Label;
class Button;
class Toggle;
class CanvasGroup;
class ScrollView;
class Tweens;

}  // namespace koikoi::engine
