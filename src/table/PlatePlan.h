#pragma once
// What one update of a player's yaku plates does, worked out from the
// progress states alone: which plates are placed on which line of their
// group, which fade in (white or with a grey label), which glow, and which
// plate picture each one shows. The table applies the plan to its sprites;
// keeping the decisions here lets them be checked without any pictures.
#include <array>
#include <vector>

#include "rules/Player.h"

namespace koikoi::table {

using rules::CardState;
using rules::kYakuCount;

enum class PlateShow { Nothing, White, Grey };

// Entries of the plate pictures: in progress or lost, one card short, complete.
inline constexpr int kPlateInProgress = 3;
inline constexpr int kPlateOneShort = 4;
inline constexpr int kPlateComplete = 5;

struct PlateStep {
    bool placed = false;  // gets a line in its group (and is created if new)
    int line = 0;         // 0 at the group's base point
    bool glow = false;
    PlateShow show = PlateShow::Nothing;
};

struct PlatePlan {
    std::array<PlateStep, kYakuCount> slots{};
    bool anyGlow = false;
};

// The groups of plates, each in its stacking order: lights, animals,
// ribbons, plain cards. The number is the group's captured pile (0 light,
// 1 point, 2 strip, 3 skin).
int plateGroupOf(int slot);
// The plates that count a pile's cards (animals, ribbons, plain cards).
bool isCountPlate(int slot);

// `visible` tells which plates are showing before the update; with
// `jianJiuEnabled` false the two sake slots are left out entirely.
PlatePlan planPlates(const rules::GainStates& states, const std::array<bool, kYakuCount>& visible,
                     bool jianJiuEnabled);

// The plate picture for a state, or -1 to keep the picture as it is (None).
int platePicture(CardState state);

// The order a side's placed plates are laid out in: group by group (lights,
// animals, ribbons, plain cards), each group's count plate first and then
// its yaku plates in their lines' order.
std::vector<int> plateOrder(const PlatePlan& plan);

// One plate to lay along the lines: the left edge it wants (its group's
// first card) and its width. A pinned plate (a count plate) would rather
// take a further line than be pushed past its pile by the plates before it.
struct PlateBox {
    float wantLeft = 0;
    float width = 0;
    bool pinned = false;
};
// The lines there is room for between the captured cards and the status row.
inline constexpr int kPlateLines = 2;
struct PlateSpot {
    int line = 0;
    float left = 0;
};
// Lays the plates, in order, along lines running from `left` to `right`:
// each goes to the first line where it fits, at its wanted left edge or just
// after the plate before it on that line (`gap` apart); a pinned plate first
// looks for a line among the first kPlateLines free at its wanted left edge.
// A plate too wide for any line takes a line of its own, kept inside it as
// far as it can be. Beyond the first kPlateLines lies the status row, so a
// plate that would go there takes instead the free stretch of those lines
// nearest its wanted edge; if even that leaves one out, all the plates are
// laid close together in their order from `left`.
std::vector<PlateSpot> flowPlates(const std::vector<PlateBox>& boxes, float left, float right,
                                  float gap);

}  // namespace koikoi::table
