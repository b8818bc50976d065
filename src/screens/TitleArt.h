#pragma once
// The title menu's title art: the game's name over a fan of the five light
// cards. Built from labels and card pictures, so it is sharp at any size.
namespace koikoi::engine {
class Node;
class Image;
}  // namespace koikoi::engine

namespace koikoi::screens {

// The art's root picture (a soft dark band) under parent; its rectangle is
// set by the title layout, the contents follow it.
engine::Image& buildTitleArt(engine::Node& parent);

}  // namespace koikoi::screens
