/*
 * Turns a Place into a child node with a rectangle and puts pictures, texts and buttons on such
 * nodes. addRectNode() is the base of addPicture() and addText(), and addButton() combines those
 * two. The child name "caption" ties addButton() to buttonCaption().
 */
#include "screens/UiBuild.h"

#include "engine/Node.h"
#include "engine/ui/UiSystem.h"

#include "art/Pictures.h"

namespace koikoi::screens {

using engine::Vec2;

Place at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    // Equal anchors span nothing, so size is the node's whole size.
    return Place{anchor, anchor, pivot, position, size};
}

// Offsets {10, 20} and {-30, -40} give the size {-40, -60}, that much less than the parent, and
// the position {-10, -10}. The midpoint is right only for the centred pivot.
Place stretch(Vec2 offsetMin, Vec2 offsetMax) {
    Place place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};
    // Anchored position and size from the edge offsets of a centred pivot.
    place.size = {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    place.position = {(offsetMin.x + offsetMax.x) / 2, (offsetMin.y + offsetMax.y) / 2};
    return place;
}

engine::Node& addRectNode(engine::Node& parent, std::string name, const Place& place) {
    engine::Node& node = parent.createChild(std::move(name));
    engine::RectTransform& rect = node.addRect();
    rect.setAnchors(place.anchorMin, place.anchorMax);
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.setAnchoredPosition(place.position);
    return node;
}

engine::Image& addPicture(engine::Node& parent, std::string name, const Place& place,
                          const Look& look) {
    engine::Image& image = addRectNode(parent, std::move(name), place).addImage();
    image.setPicture(art::file(look.picture));
    image.color = look.color;
    // Framed pictures stretch by nine slices, keeping their corners.
    if (const art::Picture* picture = art::find(look.picture); picture && picture->slice > 0) {
        const auto b = static_cast<float>(picture->slice);
        image.border = {b, b, b, b};
    }
    return image;
}

engine::Label& addText(engine::Node& parent, std::string name, const Place& place,
                       std::string_view text, float fontSize, engine::Color color,
                       engine::TextAlign align) {
    engine::Label& label = addRectNode(parent, std::move(name), place).addLabel();
    label.setText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    return label;
}

engine::Button& addButton(engine::Node& parent, std::string name, const Place& place,
                          const Look& look, std::string_view caption, float fontSize,
                          engine::Color captionColor) {
    engine::Image& image = addPicture(parent, std::move(name), place, look);
    engine::Node& node = image.node();
    node.addGroup();
    // Without a caption no child is made, and buttonCaption() then returns nullptr.
    if (!caption.empty()) {
        engine::Label& label = addText(node, "caption", stretch(), caption, fontSize, captionColor);
        label.weight = engine::FontWeight::Bold;
    }
    return node.addButton();
}

engine::Label* buttonCaption(engine::Button& button) {
    engine::Node* caption = button.node().find("caption");
    return caption ? caption->label() : nullptr;
}

// Each step keeps 93% of the font size. If width follows font size, 110 units shrink to 102.3 and
// then 95.1 to fit a room of 100. After twelve steps, at about 42%, the loop ends even if the text
// is still too wide.
void shrinkToFit(engine::UiSystem& ui, engine::Label& label, float room) {
    const engine::TextFit fit = label.fit;
    label.fit = engine::TextFit::Both;  // measured on one line
    for (int step = 0; step < 12 && ui.preferredSize(label).x > room; ++step) label.fontSize *= 0.93f;
    // The label's own fit returns, as the other mode served only for measuring.
    label.fit = fit;
}

}  // namespace koikoi::screens
