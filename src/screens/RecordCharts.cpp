/*
 * Draws two bar charts in one block hung from the top of a page, placed in canvas units measured
 * down from its top edge. The constructor builds what stays put (headings, zero line, legend, the
 * no-matches text) and an empty layer beside it. refresh() empties that layer and fills it again
 * from the store, so it can be called whenever the counters may have changed. The heights, matches
 * and counts it worked out stay in members for the getters until the next refresh.
 */
#include "screens/RecordCharts.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Node.h"
#include "rules/Yaku.h"
#include "screens/LocalizationManager.h"
#include "screens/UiBuild.h"
#include "storage/Keys.h"

namespace koikoi::screens {

namespace {

using engine::Vec2;

constexpr float kWidth = 1100;
constexpr float kHeadingHeight = 80;
// The matches' chart: a zero line with room for the tallest bar either side.
constexpr float kMatchesTop = kHeadingHeight + 20;
constexpr float kHalfBand = 190;
constexpr float kZeroY = kMatchesTop + kHalfBand + 30;
// With a history of 20 matches a step is 1100 / 20 = 55 units and the bar takes 38.5 of them, so a
// full history just fills the width.
constexpr float kBarStep = kWidth / storage::kMatchHistoryLength;
constexpr float kBarWidth = kBarStep * 0.7f;
constexpr float kLegendY = kZeroY + kHalfBand + 70;
// The yaku chart: one row per yaku below its heading.
constexpr float kYakuHeadingY = kLegendY + 90;
constexpr float kYakuTop = kYakuHeadingY + kHeadingHeight + 10;
constexpr float kYakuRow = 60;
constexpr float kYakuNameWidth = 420;
// The 110 units left free at the right are for the count written after the bar: 1100 - 420 - 110
// leaves 570 for the longest one.
constexpr float kYakuBarRoom = kWidth - kYakuNameWidth - 110;

constexpr std::array<engine::Color, 4> kLevelColors = {{
    {0.45f, 0.78f, 0.45f, 1},  // Easy
    {0.42f, 0.64f, 0.95f, 1},  // Normal
    {0.97f, 0.66f, 0.30f, 1},  // Hard
    {0.93f, 0.36f, 0.36f, 1},  // Master
}};
// Must keep the order of kLevelColors: the legend pairs the two by index, and a match's level
// picks its colour by the same number.
constexpr std::array<const char*, 4> kLevelKeys = {"Easy", "Normal", "Hard", "Master"};
constexpr engine::Color kLine{1, 1, 1, 0.35f};
constexpr engine::Color kYakuBar{0.93f, 0.80f, 0.48f, 0.85f};

// A place whose y is measured down from the charts' top edge.
Place fromTop(float x, float y, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    // The anchor is the parent's top centre, so x = 0 is the middle and the charts' left edge lies
    // at -kWidth / 2.
    return at({0.5f, 1}, {x, -y}, size, pivot);
}

engine::Image& bar(engine::Node& parent, const Place& place, engine::Color color) {
    engine::Image& image = addPicture(parent, "bar", place, {looks::kWhitePicture, color});
    image.raycastTarget = false;
    return image;
}

engine::Label& heading(engine::Node& parent, const std::string& text, float y) {
    engine::Label& label = addText(parent, "heading", fromTop(0, y, {kWidth, kHeadingHeight}, {0.5f, 1}),
                                   text, 50, kGold, engine::TextAlign::MiddleLeft);
    label.weight = engine::FontWeight::Bold;
    return label;
}

std::string signedText(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

}  // namespace

RecordCharts::RecordCharts(engine::Node& page, const LocalizationManager& text) : text_(text) {
    root_ = &addRectNode(page, "recordCharts", at({0.5f, 1}, {0, 0}, {kWidth, kHeight}, {0.5f, 1}));
    heading(*root_, text.GetValue("ChartMatches"), 0);
    bar(*root_, fromTop(0, kZeroY, {kWidth, 3}), kLine);
    noMatches_ = &addText(*root_, "noMatches", fromTop(0, kZeroY - 50, {kWidth, 80}),
                          text.GetValue("ChartNoMatches"), 40, {1, 1, 1, 0.7f});
    // The legend: a swatch and the strength's name for each.
    const float step = kWidth / 4;
    for (int level = 0; level < 4; ++level) {
        const float x = -kWidth / 2 + step * (static_cast<float>(level) + 0.5f);
        bar(*root_, fromTop(x - 90, kLegendY, {36, 36}), kLevelColors[static_cast<size_t>(level)]);
        addText(*root_, "legend", fromTop(x - 60, kLegendY, {210, 60}, {0, 0.5f}),
                text.GetValue(kLevelKeys[static_cast<size_t>(level)]), 40, kWhite, engine::TextAlign::MiddleLeft);
    }
    heading(*root_, text.GetValue("ChartYaku"), kYakuHeadingY);
    // A separate layer lets clear() remove the drawn bars without touching the frame. Stretched
    // over root_, it gives fromTop() the same origin there.
    bars_ = &addRectNode(*root_, "chartBars", stretch());
}

void RecordCharts::clear() {
    while (!bars_->children().empty()) bars_->removeChild(*bars_->children().back());
    matchBars_.clear();
}

void RecordCharts::refresh(const storage::Prefs& prefs) {
    clear();
    matches_ = storage::readMatchHistory(prefs);
    noMatches_->node().setActive(matches_.empty());
    // Starting at 1 keeps the division below valid when the matches on record all have a
    // difference of 0.
    int largest = 1;
    for (const storage::MatchRecord& m : matches_) largest = std::max(largest, std::abs(m.difference));
    // The newest match at the right end, the older ones to its left.
    const float firstX = kWidth / 2 - kBarStep * (static_cast<float>(matches_.size()) - 0.5f);
    // With 3 matches and a step of 55 the centres lie at 412.5, 467.5 and 522.5, the last one half
    // a step short of the right edge at 550.
    for (size_t i = 0; i < matches_.size(); ++i) {
        const storage::MatchRecord& m = matches_[i];
        const float x = firstX + kBarStep * static_cast<float>(i);
        // Heights are relative to the largest difference: if that is 20, a difference of 5 gives
        // 190 * 5 / 20 = 47.5 units. The floor of 4 keeps very small ones visible.
        const float height = std::max(4.0f, kHalfBand * static_cast<float>(std::abs(m.difference)) / static_cast<float>(largest));
        const bool up = m.difference > 0;
        bar(*bars_, fromTop(x, kZeroY + (up ? -height / 2 : height / 2), {kBarWidth, height}),
            kLevelColors[static_cast<size_t>(m.level)]);
        matchBars_.push_back(up ? height : -height);
        const float labelY = up ? kZeroY - height - 24 : kZeroY + height + 24;
        addText(*bars_, "value", fromTop(x, labelY, {kBarStep + 10, 40}), signedText(m.difference), 30, kWhite);
    }

    int most = 1;
    for (int yaku = 0; yaku < rules::kYakuCount; ++yaku) {
        yakuCounts_[static_cast<size_t>(yaku)] = prefs.getInt(storage::yakuStatisticsKey(yaku), 0);
        most = std::max(most, yakuCounts_[static_cast<size_t>(yaku)]);
    }
    // Counts are stored by yaku number but drawn in the rules page's order, so the row must not be
    // used as the index into yakuCounts_.
    for (size_t row = 0; row < rules::kRulesPageOrder.size(); ++row) {
        const int yaku = rules::kRulesPageOrder[row];
        const int count = yakuCounts_[static_cast<size_t>(yaku)];
        const float y = kYakuTop + kYakuRow * (static_cast<float>(row) + 0.5f);
        engine::Label& name = addText(*bars_, "yaku", fromTop(-kWidth / 2, y, {kYakuNameWidth, kYakuRow}, {0, 0.5f}),
                                      text_.GetValue(rules::yakuFact(yaku).captionKey), 40, kWhite,
                                      engine::TextAlign::MiddleLeft);
        name.wrap = false;
        const float length = kYakuBarRoom * static_cast<float>(count) / static_cast<float>(most);
        const float left = -kWidth / 2 + kYakuNameWidth;
        // A count of 0 gets no bar, only its number, 12 units right of where the bar would start.
        if (count > 0) bar(*bars_, fromTop(left, y, {length, kYakuRow * 0.6f}, {0, 0.5f}), kYakuBar);
        addText(*bars_, "count", fromTop(left + length + 12, y, {100, kYakuRow}, {0, 0.5f}), std::to_string(count), 38,
                kWhite, engine::TextAlign::MiddleLeft);
    }
}

}  // namespace koikoi::screens
