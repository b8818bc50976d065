/*
 * Builds and drives two rows of exclusive choices: an on/off pair and a row of up to four. A
 * static build() makes the node tree, then an object wraps its root and finds the toggles by child
 * name, so both steps must use the same names. The toggles of a row share a group, which switches
 * the old choice off when a new one comes on. In the longer row the wrapper also colours the
 * captions, black when chosen and white otherwise, and start() must run before choices reach
 * `action`.
 */
#include "screens/TogglePanel.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include "screens/Motion.h"
#include "screens/ScreenPictures.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

namespace {
constexpr float kFadeSeconds = 0.2f;
// Plates of both widgets take this height while the CheckBox root takes kHeight, so the two values
// must stay equal.
constexpr float kChoiceHeight = 96;

// One choice: a dark plate that takes the touch, a highlight shown while it
// is on, and its caption.
engine::Toggle& addChoice(engine::Node& parent, const char* name, float x, float width,
                          const Look& highlight, const char* caption, float fontSize,
                          const std::shared_ptr<engine::ToggleGroup>& group) {
    // Anchor and pivot both sit at the left edge's middle, so x runs from the parent's left edge
    // to the plate's.
    engine::Image& plate = addPicture(
        parent, name, at({0, 0.5f}, {x, 0}, {width, kChoiceHeight}, {0, 0.5f}), looks::kToggleBack);
    engine::Image& mark = addPicture(plate.node(), "checkmark", stretch(), highlight);
    // The highlight covers the whole plate, so it must let the touch through to the plate, which
    // carries the toggle.
    mark.raycastTarget = false;
    engine::Label& label = addText(plate.node(), "label", stretch(), caption, fontSize, kWhite);
    label.weight = engine::FontWeight::Bold;
    engine::Toggle& toggle = plate.node().addToggle();
    toggle.setCheckmark(&mark.node());
    toggle.setGroup(group);
    return toggle;
}

// Every picture and text below a node.
template <typename Fn>
void forEachGraphic(engine::Node& node, const Fn& fn) {
    // Each call sets exactly one of fn's two arguments, so a callback may take the label whenever
    // the image is null.
    if (node.image()) fn(node.image(), nullptr);
    if (node.label()) fn(nullptr, node.label());
    for (const auto& child : node.children()) forEachGraphic(*child, fn);
}

void setAlpha(engine::Node& root, float alpha) {
    forEachGraphic(root, [alpha](engine::Image* image, engine::Label* label) {
        // Transparent, keeping each part's own tint.
        engine::Color& color = image ? image->color : label->color;
        color.a = alpha;
    });
}
}  // namespace

std::unique_ptr<engine::Node> TogglePanel::build() {
    auto root = std::make_unique<engine::Node>("TogglePanel");
    engine::RectTransform& rect = root->addRect();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});  // placed from the top of a page
    rect.pivot = {1, 0.5f};
    rect.sizeDelta = {300, kChoiceHeight};
    auto group = std::make_shared<engine::ToggleGroup>();
    addChoice(*root, "toggleOn", 0, 146, looks::kToggleOn, "ON", 44, group)
        .setIsOnWithoutNotify(true);
    addChoice(*root, "toggleOff", 154, 146, looks::kToggleOn, "OFF", 44, group);
    return root;
}

TogglePanel::TogglePanel(engine::Engine& engine, engine::Node& root)
    : engine_(engine), root_(root) {
    toggleOn_ = root.find("toggleOn")->toggle();
    toggleOff_ = root.find("toggleOff")->toggle();
}

void TogglePanel::setListener(std::function<void(bool)> handler) {
    // Listening to "on" alone is enough, since it changes in both directions.
    toggleOn_->addListener(std::move(handler));
}

void TogglePanel::switchOn() {
    toggleOn_->setIsOn(true);
}
void TogglePanel::switchOff() {
    // Turning "off" on makes the group switch "on" off, which gives the listener its false.
    toggleOff_->setIsOn(true);
}
bool TogglePanel::isOn() const {
    return toggleOn_->isOn();
}

void TogglePanel::enable() {
    root_.setActive(true);
    for (engine::Toggle* toggle : {toggleOn_, toggleOff_}) {
        toggle->node().setActive(true);
        toggle->node().find("label")->setActive(true);
    }
}

void TogglePanel::hide() {
    // Only the alpha changes: the nodes stay active and the choice is kept.
    setAlpha(root_, 0);
}
void TogglePanel::fadeIn() {
    fadeTo(1);
}
void TogglePanel::fadeOut() {
    fadeTo(0);
}

void TogglePanel::fadeTo(float alpha) {
    forEachGraphic(root_, [this, alpha](engine::Image* image, engine::Label* label) {
        if (image)
            motion::fade(engine_, *image, alpha, kFadeSeconds);
        else
            motion::fade(engine_, *label, alpha, kFadeSeconds);
    });
}

namespace {
const char* const kChoiceNames[CheckBox::kMaxChoices] = {"toggle1", "toggle2", "toggle3",
                                                         "toggle4"};
}  // namespace

std::unique_ptr<engine::Node> CheckBox::build(int choices) {
    // A count of 0 becomes 1 and 7 becomes 4, which keeps the index into kChoiceNames in range.
    choices = std::clamp(choices, 1, kMaxChoices);
    auto root = std::make_unique<engine::Node>("CheckBox");
    engine::RectTransform& rect = root->addRect();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});  // placed from the top of a page
    rect.pivot = {1, 0.5f};
    rect.sizeDelta = {choices * 184.0f - 8, kHeight};
    auto group = std::make_shared<engine::ToggleGroup>();
    for (int i = 0; i < choices; ++i)
        // Four choices share the row with longer names ("Normal", "Master").
        addChoice(*root, kChoiceNames[i], i * 184.0f, 176, looks::kChoiceOn, "", choices > 3 ? 34 : 40,
                  group);
    return root;
}

CheckBox::CheckBox(engine::Node& root) : root_(root) {
    for (std::size_t i = 0; i < kMaxChoices; ++i) {
        engine::Node* choice = root.find(kChoiceNames[i]);
        // The first missing name ends the row; entries from count_ on stay null.
        if (!choice) break;
        toggles_[i] = choice->toggle();
        labels_[i] = choice->find("label")->label();
        count_ = static_cast<int>(i) + 1;
    }
}

void CheckBox::setTexts(std::initializer_list<std::string> texts) {
    std::size_t i = 0;
    for (const std::string& text : texts) {
        if (i >= static_cast<std::size_t>(count_)) break;
        labels_[i++]->setText(text);
    }
}

void CheckBox::setCheck(int pos) {
    if (pos < 0 || pos >= count_) return;
    // No listener runs here, so onToggle() cannot recolour the captions and the loop below does
    // it.
    toggles_[static_cast<std::size_t>(pos)]->setIsOnWithoutNotify(true);
    for (int i = 0; i < count_; ++i)
        labels_[static_cast<std::size_t>(i)]->color = i == pos ? kBlack : kWhite;
}

void CheckBox::start() {
    // A second round of listeners would report each choice twice.
    if (started_) return;
    started_ = true;
    // The listeners keep this object's address, so it must stay in place while the toggles can
    // still change.
    for (int i = 0; i < count_; ++i)
        toggles_[static_cast<std::size_t>(i)]->addListener(
            [this, i](bool check) { onToggle(i, check); });
}

void CheckBox::onToggle(int pos, bool check) {
    // The choice going off also arrives here, but only the one coming on is reported. `action` is
    // read at that moment, so it may be set after start().
    if (check && action) action(pos);
    labels_[static_cast<std::size_t>(pos)]->color = check ? kBlack : kWhite;
}

int CheckBox::checked() const {
    for (int i = 0; i < count_; ++i)
        if (toggles_[static_cast<std::size_t>(i)]->isOn()) return i;
    return -1;
}

}  // namespace koikoi::screens
