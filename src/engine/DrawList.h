#pragma once
// What one frame draws: quads with a sort key. The world's sprites and every
// canvas add their items; the list is sorted by (layer, order, insertion) and
// handed to the Renderer. Kept between frames so a steady frame allocates nothing.
#include <vector>

#include "engine/Backend.h"

namespace koikoi::engine {

struct DrawItem {
    int layer = 0;  // sorting layer: lower layers draw first
    int order = 0;  // sorting order within the layer: higher draws on top
    int seq = 0;    // insertion index, set by add(): keeps ties in tree order
    DrawQuad quad;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

class DrawList {
  public:
    void clear() { items_.clear(); }
    void add(int layer, int order, const DrawQuad& quad) {
        items_.push_back(DrawItem{layer, order, static_cast<int>(items_.size()), quad});
    }
    // Sorts and draws everything through the renderer.
    void submit(Renderer& renderer);
    const std::vector<DrawItem>& items() const { return items_; }
    // Same items in the same order (compared as collected, before sorting).
    bool sameAs(const DrawList& other) const { return items_ == other.items_; }
    // Copies the items, reusing this list's storage.
    void assign(const DrawList& other) { items_.assign(other.items_.begin(), other.items_.end()); }

  private:
    std::vector<DrawItem> items_;
};

}  // namespace koikoi::engine
