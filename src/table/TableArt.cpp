/*
 * Looks a picture up by name for its texture and its recorded world size and puts both on a
 * sprite, either a given one or one on a new child node.
 */
#include "table/TableArt.h"

#include <string>

#include "art/Pictures.h"
#include "base/Log.h"
#include "engine/Node.h"

namespace koikoi::table {

void setSpritePicture(engine::Engine& engine, engine::Sprite& sprite, std::string_view name) {
    const engine::TextureInfo info = engine.resources().texture(art::file(name));
    sprite.texture = info.id;
    // The recorded width is kept and the pixel ratio gives the height: 200 by 300 pixels at width
    // 2 become 2 by 3. Without usable measures the texture's own size serves.
    if (const art::Picture* p = art::find(name); p && p->width > 0 && p->worldWidth > 0) {
        sprite.size = engine::Vec2{p->worldWidth,
                                   p->worldWidth * static_cast<float>(p->height) /
                                       static_cast<float>(p->width)};
    } else if (info.width > 0) {
        sprite.setTexture(info, art::kSpritePixelsPerUnit);
    }
}

engine::Node& makePictureSprite(engine::Engine& engine, engine::Node& parent, std::string_view name,
                                int sortingOrder) {
    engine::Node& node = parent.createChild(std::string(name));
    engine::Sprite& sprite = node.addSprite();
    setSpritePicture(engine, sprite, name);
    sprite.sortingOrder = sortingOrder;
    return node;
}

}  // namespace koikoi::table
