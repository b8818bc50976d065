/*
 * Turns a platform charge reading into one of five battery pictures, and keeps a node last among
 * its siblings. percentFor yields the percent that levelFor grades into the 0 to 4 setLevel
 * accepts.
 */
#include "screens/SmallWidgets.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace koikoi::screens {

Battery::Battery(engine::Node& node) : image_(node.image()) {}

void Battery::setLevel(int level) {
    level_ = std::clamp(level, 0, 4);
    if (image_) image_->setPicture(spriteLevel[static_cast<std::size_t>(level_)]);
}

int Battery::levelFor(int percent) {
    if (percent > 79) return 4;
    if (percent > 59) return 3;
    if (percent > 39) return 2;
    if (percent > 19) return 1;
    return 0;
}

// A reading of −1 becomes −100 and so 50, which levelFor grades as 2.
int Battery::percentFor(float platformLevel) {
    const int percent = static_cast<int>(platformLevel * 100);
    return percent == -100 ? 50 : percent;
}

BringToFront::BringToFront(engine::Engine& engine, engine::Node& node)
    : engine_(engine), node_(node) {
    // lastFrame_ starts at −2, so even frame 0 counts as a gap and the first run moves the node.
    engine.addFrameHandler(node, [this] {
        const long long frame = engine_.clock().frameCount();
        // The handler runs only while the node is enabled: a gap means it
        // was switched off in between.
        if (frame != lastFrame_ + 1) onEnable();
        lastFrame_ = frame;
    });
}

void BringToFront::onEnable() {
    engine::Node* parent = node_.parent();
    if (!parent || parent->children().empty() || parent->children().back().get() == &node_) return;
    // Taken out and handed back to the same parent; the siblings keep their order.
    parent->addChild(parent->removeChild(node_));
}

}  // namespace koikoi::screens
