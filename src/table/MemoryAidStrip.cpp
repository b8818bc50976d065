/*
 * Builds a band with twelve pairs of labels once, then only resizes, recolours and rewrites them.
 * Construction leaves the strip hidden; layout gives the labels their sizes and places, and update
 * fills in the counts, doing nothing while the strip is off. A packed key of the match's counters
 * lets update be called often, since it recounts only when that key changes. Switching the strip
 * on or off discards the key, so the next update after that always counts afresh.
 */
#include "table/MemoryAidStrip.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "art/Pictures.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace koikoi::table {

namespace {

using engine::Vec2;

constexpr engine::Color kBand{0, 0, 0, 0.45f};
constexpr engine::Color kMonthInk{0.93f, 0.80f, 0.48f, 1};
constexpr engine::Color kCountInk{1, 1, 1, 1};
constexpr engine::Color kNoneLeft{1, 1, 1, 0.35f};
// The strip's height in screen pixels: what the band below the hand holds,
// within these bounds (a short band lets the strip reach over the outer
// cards' lower corners, which show nothing of their month).
constexpr float kMinHeightShare = 0.036f;  // of the screen's height
constexpr float kMaxHeightShare = 0.05f;
// Tilt of the outermost card of a full hand: 3.5 steps of 5 degrees, HandFan's default angle, so a
// change there must be made here too.
constexpr float kOuterCardAngle = 17.5f * 3.14159265f / 180.0f;

engine::Node& addLabelNode(engine::Node& parent, const char* name) {
    engine::Node& n = parent.createChild(name);
    n.addRect();
    engine::Label& l = n.addLabel();
    l.alignment = engine::TextAlign::MiddleCenter;
    l.wrap = false;
    return n;
}

}  // namespace

MemoryAidStrip::MemoryAidStrip(TableView& view, const std::string& monthNames) {
    root_ = &view.memoryAidCanvas().createChild("memoryAid");
    root_->addRect();
    engine::Image& band = root_->addImage();
    band.setPicture(art::file("ui/white"));
    band.color = kBand;
    // The band can overlap the outer hand cards, so it must not catch touches meant for them.
    band.raycastTarget = false;
    std::istringstream names(monthNames);
    for (size_t m = 0; m < months_.size(); ++m) {
        std::string name;
        // Once the names run out, extraction keeps failing, so each remaining month shows its
        // number: two names given leave 3 to 12 for the rest.
        if (!(names >> name)) name = std::to_string(m + 1);
        months_[m] = &addLabelNode(*root_, "month");
        months_[m]->label()->setText(name);
        months_[m]->label()->color = kMonthInk;
        countLabels_[m] = &addLabelNode(*root_, "count");
        countLabels_[m]->label()->weight = engine::FontWeight::Bold;
        countLabels_[m]->label()->color = kCountInk;
    }
    root_->setActive(false);
}

void MemoryAidStrip::layout(const TableLayout& l) {
    const float w = static_cast<float>(l.screenWidth);
    const float h = static_cast<float>(l.screenHeight);
    // The lowest point of the player's full hand (its outer cards lean out).
    const float reach = l.cardHeight * std::cos(kOuterCardAngle) + l.cardWidth * std::sin(kOuterCardAngle);
    const float handLow = l.worldToScreen(engine::Vec3{0, l.startYP0 - reach, 0}).y;
    // Screen y is taken as growing downward here. With h = 1000 the bounds are 36 and 50 pixels: a
    // hand ending at 955 leaves 41, which is used as it is, while one ending at 980 leaves 16,
    // raised to 36.
    const float height = std::clamp(h - handLow - 4, kMinHeightShare * h, kMaxHeightShare * h);
    const float cell = w / static_cast<float>(months_.size());
    root_->rect()->sizeDelta = Vec2{w, height};
    root_->localPosition = engine::Vec3{0, -h / 2 + height / 2, 0};
    const float monthFont = std::min(height * 0.32f, cell / 2.8f);
    const float countFont = std::min(height * 0.44f, cell / 2.0f);
    for (size_t m = 0; m < months_.size(); ++m) {
        // Cell centres run symmetrically about the middle: for w = 1200 a cell is 100 wide, month
        // 0 sits at -550 and month 11 at 550.
        const float x = -w / 2 + cell * (static_cast<float>(m) + 0.5f);
        months_[m]->rect()->sizeDelta = Vec2{cell, height * 0.42f};
        months_[m]->localPosition = engine::Vec3{x, height * 0.25f, 0};
        months_[m]->label()->fontSize = monthFont;
        countLabels_[m]->rect()->sizeDelta = Vec2{cell, height * 0.56f};
        countLabels_[m]->localPosition = engine::Vec3{x, -height * 0.17f, 0};
        countLabels_[m]->label()->fontSize = countFont;
    }
}

void MemoryAidStrip::setEnabled(bool on) {
    enabled_ = on;
    root_->setActive(on);
    // No real position packs to all ones, so this value forces a recount.
    seenKey_ = ~0ull;
}

void MemoryAidStrip::update(const rules::Match& shown) {
    if (!enabled_) return;
    // Every card that comes into the player's view changes one of these.
    int tableCards = 0;
    for (const auto& pile : shown.table()) tableCards += static_cast<int>(pile.size());
    // Each count gets its own byte, so changes in two of them cannot cancel out: a card played
    // from hand to table lowers one byte and raises another. This holds while every count stays
    // below 256.
    const std::uint64_t key = (static_cast<std::uint64_t>(shown.round()) << 40) |
                              (static_cast<std::uint64_t>(shown.stockCount()) << 32) |
                              (static_cast<std::uint64_t>(shown.player(0).hand.size()) << 24) |
                              (static_cast<std::uint64_t>(shown.player(1).hand.size()) << 16) |
                              (static_cast<std::uint64_t>(tableCards) << 8) |
                              static_cast<std::uint64_t>(shown.phase());
    if (key == seenKey_) return;
    seenKey_ = key;
    counts_ = rules::unseenByMonth(rules::observe(shown, 0));
    for (size_t m = 0; m < counts_.size(); ++m) {
        engine::Label& count = *countLabels_[m]->label();
        count.setText(std::to_string(counts_[m]));
        // Both colours are set on every recount, because a month dimmed at zero must light up
        // again when a new round brings its cards back.
        count.color = counts_[m] == 0 ? kNoneLeft : kCountInk;
        months_[m]->label()->color = counts_[m] == 0 ? kNoneLeft : kMonthInk;
    }
}

// The month is not range-checked, and the text is only meaningful after a first update.
std::string MemoryAidStrip::countText(int month) const {
    return countLabels_[static_cast<size_t>(month)]->label()->text();
}

}  // namespace koikoi::table
