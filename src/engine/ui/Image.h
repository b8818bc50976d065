#pragma once
// A picture filling its node's rectangle, tinted by a colour. The picture is
// named by its resource path and loaded on first draw (a missing picture
// draws a plain quad of the colour), or given as a texture directly. With a
// border, the picture is drawn as nine slices: the corners keep their size
// (one texture pixel per canvas unit) and the edges and centre stretch.
#include <string>

#include "engine/Backend.h"

#include "engine/ui/UiComponent.h"

namespace koikoi::engine {

class Node;

struct SliceBorder {
    float left = 0, right = 0, top = 0, bottom = 0;  // texture pixels
    bool empty() const { return left <= 0 && right <= 0 && top <= 0 && bottom <= 0; }
};

class Image : public UiComponent {
public:
    explicit Image(Node& node) : UiComponent(node) {}

    Color color;  // tweens fade this field
    // Whether touches stop here (and reach the buttons and scroll views above it).
    bool raycastTarget = true;
    SliceBorder border;

    const std::string& picture() const { return picture_; }
    // Names the picture by resource path; it is loaded when next drawn.
    void setPicture(std::string path);
    // Uses a texture that is already loaded.
    void setTexture(TextureInfo texture);
    // The texture in use (id 0 until loaded, or when missing).
    const TextureInfo& texture() const { return texture_; }
    bool needsLoad() const { return needsLoad_; }
    void setLoaded(TextureInfo texture) { texture_ = texture, needsLoad_ = false; }

private:
    std::string picture_;
    TextureInfo texture_;
    bool needsLoad_ = false;
};

inline void Image::setPicture(std::string path) {
    if (path == picture_ && !needsLoad_ && texture_.id != 0) return;
    picture_ = std::move(path);
    texture_ = {};
    needsLoad_ = !picture_.empty();
}

inline void Image::setTexture(TextureInfo texture) {
    picture_.clear();
    texture_ = texture;
    needsLoad_ = false;
}

}  // namespace koikoi::engine
