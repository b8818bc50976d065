#pragma once
// Binds the art's named pictures to table sprites at their world size.
#include <string_view>

#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace koikoi::table {

// Gives the sprite the picture and the world size the art names for it
// (a missing picture leaves a plain rectangle of the sprite's colour).
void setSpritePicture(engine::Engine& engine, engine::Sprite& sprite, std::string_view name);

// A child node with a sprite showing the named picture.
engine::Node& makePictureSprite(engine::Engine& engine, engine::Node& parent, std::string_view name,
                                int sortingOrder = 0);

}  // namespace koikoi::table
