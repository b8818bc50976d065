#pragma once
// Running the progress checks after a capture step, and reading their result.
#include <array>

#include "rules/Player.h"

namespace koikoi::rules {

// Runs the checks of one player in the table's order (five, four, rain four
// and three lights, boar-deer-butterfly, seed, the two sake-cup pairs only
// while that rule is on, red and blue ribbons, ribbon, plain) and stores each
// result under its yaku index. With the rule off the two pair entries and
// their memory are left as they are.
void checkProgress(Player& player, bool jianJiuEnabled, GainStates& states);
// Player 0 then player 1, as after every capture step.
void checkProgress(std::array<Player, 2>& players, bool jianJiuEnabled,
                   std::array<GainStates, 2>& gainStates);

// True when a yaku was completed or improved at this step: the player is asked
// koi-koi or stop. The sake-cup pairs count only while the rule is on.
bool hasCompleting(const GainStates& states, bool jianJiuEnabled);

// How a captured-pile counter shows a state.
enum class ProgressLook { Empty, InProgress, OneShort, Complete };
ProgressLook progressLook(CardState state);

}  // namespace koikoi::rules
