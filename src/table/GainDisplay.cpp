/*
 * Shows both players' yaku plates beside their captured cards, each slot holding a plate, a label
 * and a light that are created once and reused. animateGain refreshes the progress states and
 * hands them to showGains, which has planPlates compare them with the plates now visible and then
 * lets applyPlan carry the plan out. applyPlan updates the counts, fits the widths, flows the
 * plates into lines, lights and fades in the glowing slots and picks the pictures. layOutGains
 * takes the same path but sets everything at once. The layout must be set before any plate is
 * placed.
 */
#include "table/GainDisplay.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "rules/Progress.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/TableArt.h"

namespace koikoi::table {
namespace {

using rules::CardState;

// World units between two plates on a line.
constexpr float kPlateGap = 0.08f;
// The share of a plate's width its label may fill before the plate widens.
constexpr float kPlateTextRoom = 0.82f;
// World units kept between a plate and the screen's side edges.
constexpr float kPlateEdgeMargin = 0.05f;

// Indexed by slot, in the same order as the rules' gain states and the plan's slots; reordering
// one without the others would mislabel the plates.
const char* const kSlotNames[kYakuCount] = {
    "三光",   "四光", "雨四光", "五光", "月見酒", "花見酒",
    "猪鹿蝶", "赤短", "青短",   "タネ", "タン",   "カス",
};

const char* platePictureName(int picture) {
    switch (picture) {
        case kPlateOneShort:
            return "plate/oneShort";
        case kPlateComplete:
            return "plate/complete";
        default:
            return "plate/progress";
    }
}

}  // namespace

GainDisplay::GainDisplay(engine::Engine& engine, TableView& view, const storage::Prefs& prefs)
    : engine_(engine), view_(view), prefs_(prefs) {}

GainDisplay::~GainDisplay() = default;

// An out-of-range slot gives an empty string, which shownName passes on.
std::string GainDisplay::slotName(int slot) {
    if (slot < 0 || slot >= kYakuCount) return {};
    return kSlotNames[slot];
}

void GainDisplay::fitPlateToLabel(Entry& e) {
    // A name longer than the plate (English mostly) widens the plate to it.
    if (!e.back || !e.text || !e.back->sprite() || !layout_) return;
    const engine::Label& l = *e.text->label();
    engine::FontRequest font;
    // Measured with the label's own weight, size and outline, so the width matches what is drawn.
    font.weight = l.weight;
    font.pixelSize = static_cast<int>(l.fontSize);
    font.outline = l.outline;
    const float textPixels =
        static_cast<float>(engine_.renderer().measureText(l.text(), font).width);
    // The layout's width is divided by 100 to get world units, so this is screen pixels per world
    // unit.
    const float pixelsPerUnit =
        static_cast<float>(layout_->screenWidth) / (layout_->getScreenWidth() / 100.0f);
    const float scale = layout_->plateScale();
    const float roomPixels = e.back->sprite()->size.x * scale * pixelsPerUnit * kPlateTextRoom;
    // Only x is stretched, and always from the plain plate scale, so repeated calls don't add up.
    // A plate 100 pixels wide has room for 82; a label of 123 gives 123 / 82 = 1.5, and the plate
    // becomes 150 wide. A shorter label leaves the factor at 1.
    e.back->localScale = Vec3{scale * (roomPixels > 0 ? std::max(1.0f, textPixels / roomPixels) : 1.0f),
                              scale, 1};
}

std::string GainDisplay::shownName(int slot) const {
    std::string name = plateName ? plateName(slot) : std::string();
    return name.empty() ? slotName(slot) : name;
}

// Gives nullptr until ensureEntry has created the slot's text, so callers that use the result
// directly must create the entry first.
engine::Label* GainDisplay::label(int player, int slot) const {
    const Entry& e = entry(player, slot);
    return e.text ? e.text->label() : nullptr;
}

bool GainDisplay::plateVisible(int player, int slot) const {
    const Entry& e = entry(player, slot);
    return e.back && e.back->active();
}

engine::Node& GainDisplay::createGainBack() {
    engine::Node& n = engine_.resources().instantiate("Prefabs/gainBack", view_.gainParent());
    n.setActive(false);
    return n;
}

engine::Node& GainDisplay::createGainText(int index) {
    engine::Node& n = engine_.resources().instantiate("Prefabs/TextGain", view_.gainCanvas());
    if (engine::Label* l = n.label()) {
        // With no layout yet, the size follows the screen width, at 35 pixels for a width of 1242.
        l->fontSize = layout_ ? static_cast<float>(layout_->plateFontSize())
                              : static_cast<float>(engine_.screenWidth() * 35 / 1242);
        if (index >= 0 && index < kYakuCount) l->setText(shownName(index));
    }
    n.setActive(false);
    return n;
}

// Unlike the plate and the text, the light is not switched off here, and hideAll leaves it alone;
// it is set off through its animator's trigger.
engine::Node& GainDisplay::createLight() {
    return engine_.resources().instantiate("Prefabs/light_07", view_.gainParent());
}

// Fills in just the parts still missing, so calling it again for a slot costs nothing and keeps
// the nodes.
void GainDisplay::ensureEntry(int player, int index) {
    Entry& e = entry(player, index);
    if (!e.back) e.back = &createGainBack();
    if (!e.text) e.text = &createGainText(index);
    if (!e.light) e.light = &createLight();
}

void GainDisplay::setGainPoint(int player, int index, Vec3 point) { placePlate(player, index, point, false); }

void GainDisplay::placePlate(int player, int index, Vec3 point, bool now) {
    ensureEntry(player, index);
    Entry& e = entry(player, index);
    fitPlateToLabel(e);
    // A plate on a pile at the screen's edge (the lights) stays whole on screen.
    if (layout_ && e.back->sprite()) {
        // The screen is centred on x = 0, so both edges lie at the same distance. With edge 5 and
        // half 1, a plate asked for at 4.6 moves to 4. A plate wider than the screen skips this,
        // because std::clamp needs its lower bound not to exceed the upper.
        const float half = e.back->sprite()->size.x * e.back->localScale.x / 2;
        const float edge = -layout_->leftEdge() - kPlateEdgeMargin;
        if (edge > half) point.x = std::clamp(point.x, -edge + half, edge - half);
    }
    // The light jumps straight to the target even when the plate glides there, and takes the
    // plate's widened scale, so the fit above has to come first.
    e.light->localPosition = point;
    e.light->localScale = e.back->localScale;
    // The text lives on the canvas, not in the world, so it needs its own converted position to
    // stay over the plate.
    const Vec2 c = layout_->canvasPoint(point);
    if (now) {
        e.back->localPosition = point;
        e.text->localPosition = Vec3{c.x, c.y, 0};
        return;
    }
    engine_.tweens().move(*e.back, point, 0.1f);
    engine_.tweens().moveLocal(*e.text, Vec3{c.x, c.y, 0}, 0.1f);
}

void GainDisplay::fadeIn(int player, int slot, engine::Color labelColor) {
    Entry& e = entry(player, slot);
    if (!e.back || !e.text) return;
    e.back->setActive(true);
    engine::Sprite& plateSprite = *e.back->sprite();
    // Both start fully transparent; after a wait of 0.2 s the alpha rises over another 0.2 s. Only
    // the label carries the white or grey, the plate's sprite stays white.
    plateSprite.color = engine::Color{1, 1, 1, 0};
    e.text->setActive(true);
    engine::Label& text = *e.text->label();
    text.color = labelColor;
    auto& t = engine_.tweens();
    t.fade(*e.back, 1.0f, 0.2f).delay(0.2f);
    t.fade(*e.text, &text.color, 1.0f, 0.2f).delay(0.2f);
}

void GainDisplay::showGain(int player, int gain) {
    // A plate already standing is left alone, so it doesn't blink out and fade in again.
    if (plateVisible(player, gain)) return;
    fadeIn(player, gain, engine::Color{1, 1, 1, 0});
}

// Has no visibility check, unlike showGain: a plate already standing with a white label must still
// be able to turn grey.
void GainDisplay::showGainGray(int player, int gain) {
    fadeIn(player, gain, engine::Color{0.5f, 0.5f, 0.5f, 0});
}

void GainDisplay::hideAll() {
    for (auto& side : entries_) {
        for (Entry& e : side) {
            if (e.back) e.back->setActive(false);
            if (e.text) e.text->setActive(false);
        }
    }
}

float GainDisplay::groupLeft(int player, int group) const {
    const size_t p = static_cast<size_t>(player);
    const TableLayout& l = *layout_;
    const Vec3 first = group == 0   ? l.ptLight[p][0]
                       : group == 1 ? l.ptPoint[p][0]
                       : group == 2 ? l.ptStrip[p][0]
                                    : l.ptSkin[p][0];
    // The layout point is the card's middle; a first card at x = -3 with a width of 1.5 puts the
    // group's left edge at -3.75.
    return first.x - l.cardWidth / 2;
}

void GainDisplay::setPicture(int player, int slot, int picture) {
    Entry& e = entry(player, slot);
    // An unchanged picture is not set again, and a negative one leaves the plate as it is.
    if (!e.back || picture < 0 || picture == e.picture) return;
    e.picture = picture;
    setSpritePicture(engine_, *e.back->sprite(), platePictureName(picture));
}

void GainDisplay::applyPlan(int player, const rules::Player& who, const rules::GainStates& states,
                            const PlatePlan& plan, bool now) {
    const std::vector<int> order = plateOrder(plan);
    // Entries come first, since the label and plate size are read below.
    for (int slot : order) ensureEntry(player, slot);
    // The count plates always show the current count.
    const std::pair<int, size_t> counts[] = {{rules::kPoint, who.point.size()},
                                             {rules::kStrip, who.strip.size()},
                                             {rules::kSkin, who.skin.size()}};
    for (const auto& [slot, count] : counts) {
        if (!plan.slots[static_cast<size_t>(slot)].placed) continue;
        // The text is set before the widths are measured, as a longer count can widen the plate.
        label(player, slot)->setText(shownName(slot) + " " + std::to_string(count));
    }
    // The plates flow along lines beyond the cards' edge, each from its
    // group's first card on, so no plate lies over a captured card.
    std::vector<PlateBox> boxes;
    for (int slot : order) {
        Entry& e = entry(player, slot);
        fitPlateToLabel(e);
        boxes.push_back({groupLeft(player, plateGroupOf(slot)),
                         e.back->sprite()->size.x * e.back->localScale.x, isCountPlate(slot)});
    }
    const float edge = -layout_->leftEdge() - kPlateEdgeMargin;
    const std::vector<PlateSpot> spots = flowPlates(boxes, -edge, edge, kPlateGap);
    // boxes, spots and order share one index. A spot gives the left edge but a plate is placed by
    // its middle: left -4 and width 1.2 give x = -3.4.
    for (size_t i = 0; i < order.size(); ++i) {
        placePlate(player, order[i],
                   Vec3{spots[i].left + boxes[i].width / 2,
                        layout_->plateLineY(player, spots[i].line), 0},
                   now);
    }
    for (int slot = 0; slot < kYakuCount; ++slot) {
        const PlateStep& step = plan.slots[static_cast<size_t>(slot)];
        // A slot that doesn't glow gets neither light nor fade here; it has only been moved, and
        // its picture is still updated below.
        if (!step.glow) continue;
        if (engine::Node* g = glow(player, slot); g && g->animator())
            g->animator()->setTrigger("isShow");
        if (step.show == PlateShow::White) showGain(player, slot);
        if (step.show == PlateShow::Grey) showGainGray(player, slot);
    }
    for (int slot = 0; slot < kYakuCount; ++slot) {
        setPicture(player, slot, table::platePicture(states[static_cast<size_t>(slot)]));
    }
}

void GainDisplay::layOutGains(const std::array<rules::Player, 2>& players,
                              const std::array<rules::GainStates, 2>& gainStates, bool jianJiu) {
    hideAll();
    for (int p = 0; p < 2; ++p) {
        const rules::GainStates& states = gainStates[static_cast<size_t>(p)];
        PlatePlan plan = planPlates(states, {}, jianJiu);
        // With the glow cleared, applyPlan places the plates but starts no light and no fade; the
        // loop below then shows them fully opaque at once.
        for (PlateStep& step : plan.slots) step.glow = false;
        applyPlan(p, players[static_cast<size_t>(p)], states, plan, true);
        for (int slot = 0; slot < kYakuCount; ++slot) {
            Entry& e = entry(p, slot);
            if (!plan.slots[static_cast<size_t>(slot)].placed || !e.back || !e.text) continue;
            const bool lost = states[static_cast<size_t>(slot)] == rules::CardState::Uncompleting ||
                              states[static_cast<size_t>(slot)] == rules::CardState::Completeless;
            e.back->setActive(true);
            e.back->sprite()->color = engine::Color{1, 1, 1, 1};
            e.text->setActive(true);
            e.text->label()->color = lost ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
        }
    }
}

bool GainDisplay::animateGain(std::array<rules::Player, 2>& players,
                              std::array<rules::GainStates, 2>& gainStates) {
    // Read once, so the progress check and the plate plan work by the same setting.
    const bool jianJiu = storage::readBoolSetting(prefs_, storage::kJianJiuEnabel, true);
    for (int p = 0; p < 2; ++p)
        rules::checkProgress(players[static_cast<size_t>(p)], jianJiu, gainStates[static_cast<size_t>(p)]);
    return showGains(players, gainStates, jianJiu);
}

// Makes the same plan as showGains without applying it. The answer depends on which plates are
// visible now, so ask before showGains changes that.
bool GainDisplay::wouldGlow(const std::array<rules::GainStates, 2>& gainStates, bool jianJiu) const {
    for (int p = 0; p < 2; ++p) {
        std::array<bool, kYakuCount> visible{};
        for (int slot = 0; slot < kYakuCount; ++slot)
            visible[static_cast<size_t>(slot)] = plateVisible(p, slot);
        if (planPlates(gainStates[static_cast<size_t>(p)], visible, jianJiu).anyGlow) return true;
    }
    return false;
}

bool GainDisplay::showGains(const std::array<rules::Player, 2>& players,
                            const std::array<rules::GainStates, 2>& gainStates, bool jianJiu) {
    bool any = false;
    for (int p = 0; p < 2; ++p) {
        const rules::GainStates& states = gainStates[static_cast<size_t>(p)];
        std::array<bool, kYakuCount> visible{};
        for (int slot = 0; slot < kYakuCount; ++slot)
            visible[static_cast<size_t>(slot)] = plateVisible(p, slot);
        const PlatePlan plan = planPlates(states, visible, jianJiu);
        applyPlan(p, players[static_cast<size_t>(p)], states, plan);
        // The plan is applied before this test, so the second player's plates are updated even
        // when the first player's already glowed.
        any = any || plan.anyGlow;
    }
    return any;
}

}  // namespace koikoi::table
