#include "table/PlatePlan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace koikoi::table {
namespace {

using rules::kChiDuan;
using rules::kFiveLight;
using rules::kFourLight;
using rules::kHuaJianJiu;
using rules::kPoint;
using rules::kQingDuan;
using rules::kRainLight;
using rules::kSkin;
using rules::kStrip;
using rules::kThreeLight;
using rules::kYueJianJiu;
using rules::kZhuLuDie;

bool isOneShortOrComplete(CardState s) {
    return s == CardState::MissingOne || s == CardState::MissOne || s == CardState::Completing ||
           s == CardState::Completed;
}
bool isLost(CardState s) { return s == CardState::Uncompleting || s == CardState::Completeless; }
// Only these two states light a plate up; MissOne and Completed keep it in its line without a new
// glow.
bool isNews(CardState s) { return s == CardState::MissingOne || s == CardState::Completing; }

class Planner {
public:
    Planner(const rules::GainStates& states, const std::array<bool, kYakuCount>& visible)
        : states_(states), visible_(visible) {}

    CardState state(int slot) const { return states_[static_cast<std::size_t>(slot)]; }
    bool visible(int slot) const { return visible_[static_cast<std::size_t>(slot)]; }

    // Gives the slot the next line of the current group.
    void place(int slot) {
        // The line advances only for plates that are placed, so a skipped yaku leaves no gap in
        // its group.
        PlateStep& step = plan.slots[static_cast<std::size_t>(slot)];
        step.placed = true;
        step.line = line_++;
    }
    void newGroup() { line_ = 0; }
    void fire(int slot, PlateShow show) {
        PlateStep& step = plan.slots[static_cast<std::size_t>(slot)];
        step.glow = true;
        step.show = show;
        plan.anyGlow = true;
    }

    // A two- or three-card yaku: shown one card short or complete, and also
    // (grey) when it becomes unreachable, even if it never showed before.
    void placeSet(int slot) {
        if (isOneShortOrComplete(state(slot)) || isLost(state(slot))) place(slot);
    }
    void fireSet(int slot) {
        if (isNews(state(slot))) {
            // The glow is set for grey as well as white, so a yaku that has just been lost also
            // raises anyGlow.
            fire(slot, PlateShow::White);
        } else if (state(slot) == CardState::Uncompleting) {
            fire(slot, PlateShow::Grey);
        }
    }
    // A count yaku: shown from its first card, always with the count.
    void placeCount(int slot) {
        if (state(slot) != CardState::None) place(slot);
    }
    // Unlike fireSet this has no grey case: a count yaku in a lost state keeps its line but does
    // not glow.
    void fireCount(int slot) {
        const CardState s = state(slot);
        if (s == CardState::GettingOne || isNews(s)) fire(slot, PlateShow::White);
    }

    PlatePlan plan;

private:
    const rules::GainStates& states_;
    const std::array<bool, kYakuCount>& visible_;
    int line_ = 0;
};

}  // namespace

// The comparisons rely on the numeric order of the slot constants, so renumbering them can move
// plates to another group. kPoint is tested by name to join the animals, and whatever matches no
// test counts as a ribbon.
int plateGroupOf(int slot) {
    if (slot <= kFiveLight) return 0;
    if (slot <= kZhuLuDie || slot == kPoint) return 1;
    if (slot == kSkin) return 3;
    return 2;
}

bool isCountPlate(int slot) { return slot == kPoint || slot == kStrip || slot == kSkin; }

PlatePlan planPlates(const rules::GainStates& states, const std::array<bool, kYakuCount>& visible,
                     bool jianJiuEnabled) {
    Planner p(states, visible);

    // Lights come up only once one card short or complete, and turn grey only
    // if they were showing.
    const std::initializer_list<int> lights = {kFiveLight, kFourLight, kRainLight, kThreeLight};
    for (int slot : lights) {
        if (isOneShortOrComplete(p.state(slot)) || (isLost(p.state(slot)) && p.visible(slot))) {
            p.place(slot);
        }
    }
    for (int slot : lights) {
        if (isNews(p.state(slot))) {
            p.fire(slot, PlateShow::White);
        } else if (p.state(slot) == CardState::Uncompleting && p.visible(slot)) {
            p.fire(slot, PlateShow::Grey);
        }
    }

    p.newGroup();
    if (jianJiuEnabled) {
        p.placeSet(kYueJianJiu);
        p.placeSet(kHuaJianJiu);
    }
    p.placeSet(kZhuLuDie);
    p.placeCount(kPoint);
    if (jianJiuEnabled) {
        p.fireSet(kHuaJianJiu);
        p.fireSet(kYueJianJiu);
    }
    p.fireSet(kZhuLuDie);
    p.fireCount(kPoint);

    p.newGroup();
    p.placeSet(kChiDuan);
    p.placeSet(kQingDuan);
    p.placeCount(kStrip);
    p.fireSet(kChiDuan);
    p.fireSet(kQingDuan);
    p.fireCount(kStrip);

    p.newGroup();
    p.placeCount(kSkin);
    p.fireCount(kSkin);
    return p.plan;
}

// A lost yaku shares the in-progress picture; its grey look comes from PlateShow::Grey in the
// plan.
int platePicture(CardState state) {
    switch (state) {
        case CardState::GettingOne:
        case CardState::MoreThanZero:
        case CardState::Uncompleting:
        case CardState::Completeless:
            return kPlateInProgress;
        case CardState::MissingOne:
        case CardState::MissOne:
            return kPlateOneShort;
        case CardState::Completing:
        case CardState::Completed:
            return kPlateComplete;
        case CardState::None:
            break;
    }
    // None is the state that ends here, and -1 is no picture entry, so callers must test for it
    // before using the result as an index.
    return -1;
}

std::vector<int> plateOrder(const PlatePlan& plan) {
    std::vector<int> order;
    for (int group = 0; group < 4; ++group) {
        std::vector<int> members;
        for (int slot = 0; slot < kYakuCount; ++slot) {
            const PlateStep& step = plan.slots[static_cast<std::size_t>(slot)];
            if (step.placed && plateGroupOf(slot) == group) members.push_back(slot);
        }
        // A group's count plate leads it, so it lies nearest its own pile;
        // the yaku plates follow in their lines' order.
        std::sort(members.begin(), members.end(), [&plan](int a, int b) {
            if (isCountPlate(a) != isCountPlate(b)) return isCountPlate(a);
            return plan.slots[static_cast<std::size_t>(a)].line <
                   plan.slots[static_cast<std::size_t>(b)].line;
        });
        order.insert(order.end(), members.begin(), members.end());
    }
    return order;
}

namespace {

// The plates already laid on one line, as left and right edges.
using LineSpans = std::vector<std::pair<float, float>>;

// The left edge nearest `want` where a plate `width` wide fits on a line
// between `left` and `right`, `gap` clear of the plates on it; false when
// the line has no such room.
bool nearestRoom(const LineSpans& spans, float want, float width, float left, float right, float gap,
                 float& at) {
    LineSpans taken = spans;
    std::sort(taken.begin(), taken.end());
    bool found = false;
    float from = left;
    for (std::size_t i = 0; i <= taken.size(); ++i) {
        const float to = i < taken.size() ? taken[i].first - gap : right;
        if (to - from >= width) {
            const float spot = std::clamp(want, from, to - width);
            if (!found || std::fabs(spot - want) < std::fabs(at - want)) at = spot;
            found = true;
        }
        if (i < taken.size()) from = std::max(from, taken[i].second + gap);
    }
    return found;
}

std::vector<PlateSpot> flowFromWantedEdges(const std::vector<PlateBox>& boxes, float left, float right,
                                           float gap) {
    std::vector<PlateSpot> spots;
    std::vector<float> lineEnds;  // right edge of the rightmost plate on each line
    std::vector<LineSpans> lines;
    const auto lay = [&](PlateSpot spot, float width) {
        const auto k = static_cast<std::size_t>(spot.line);
        if (k == lineEnds.size()) {
            lineEnds.push_back(spot.left + width);
            lines.emplace_back();
        }
        lineEnds[k] = std::max(lineEnds[k], spot.left + width);
        lines[k].emplace_back(spot.left, spot.left + width);
        spots.push_back(spot);
    };
    for (const PlateBox& box : boxes) {
        if (box.pinned && box.wantLeft >= left && box.wantLeft + box.width <= right) {
            int line = 0;
            while (line < static_cast<int>(lineEnds.size()) &&
                   lineEnds[static_cast<std::size_t>(line)] + gap > box.wantLeft)
                ++line;
            if (line < kPlateLines) {
                lay({line, box.wantLeft}, box.width);
                continue;
            }
        }
        PlateSpot spot;
        for (spot.line = 0;; ++spot.line) {
            const auto k = static_cast<std::size_t>(spot.line);
            if (k == lineEnds.size()) {
                // A fresh line: the plate fits here as well as it can anywhere.
                spot.left = std::max(left, std::min(box.wantLeft, right - box.width));
                break;
            }
            const float start = std::max(box.wantLeft, lineEnds[k] + gap);
            if (start + box.width <= right) {
                spot.left = start;
                break;
            }
        }
        // Beyond the first lines lies the status row: rather than cover it, a
        // plate takes the free stretch of those lines nearest its wanted edge,
        // even short of its group's first card.
        if (spot.line >= kPlateLines) {
            bool found = false;
            for (int line = 0; line < kPlateLines && line < static_cast<int>(lines.size()); ++line) {
                float at = 0;
                if (nearestRoom(lines[static_cast<std::size_t>(line)], box.wantLeft, box.width, left, right, gap,
                                at) &&
                    (!found || std::fabs(at - box.wantLeft) < std::fabs(spot.left - box.wantLeft))) {
                    spot = {line, at};
                    found = true;
                }
            }
        }
        lay(spot, box.width);
    }
    return spots;
}

bool beyondTheLines(const std::vector<PlateSpot>& spots) {
    return std::any_of(spots.begin(), spots.end(), [](const PlateSpot& s) { return s.line >= kPlateLines; });
}

}  // namespace

std::vector<PlateSpot> flowPlates(const std::vector<PlateBox>& boxes, float left, float right,
                                  float gap) {
    std::vector<PlateSpot> spots = flowFromWantedEdges(boxes, left, right, gap);
    if (!beyondTheLines(spots)) return spots;
    // Plates scattered from their piles can leave the lines with room only in
    // pieces too short for the last plate: they are then laid close together
    // in their order from the lines' left end.
    std::vector<PlateBox> packed = boxes;
    for (PlateBox& box : packed) box = {left, box.width, false};
    return flowFromWantedEdges(packed, left, right, gap);
}

}  // namespace koikoi::table
