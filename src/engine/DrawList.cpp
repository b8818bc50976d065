#include "engine/DrawList.h"

#include <algorithm>

namespace koikoi::engine {

void DrawList::submit(Renderer& renderer) {
    // std::sort works in place (stable_sort would allocate); seq breaks ties.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    for (const DrawItem& item : items_) renderer.draw(item.quad);
}

}  // namespace koikoi::engine
