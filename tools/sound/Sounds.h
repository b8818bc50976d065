#pragma once
// Every sound the game plays, by the name it is loaded with ("sound/" + name).
#include <functional>
#include <string_view>
#include <vector>

#include "Dsp.h"

namespace koikoi::sound {

struct Recipe {
    std::string_view name;
    std::function<Buffer()> make;
};

// Loudness targets in LUFS: the loops' integrated loudness, and the loudest
// 100 ms of the small cues heard many times a deal (btn, send, match,
// mismatch) and of the round's events (score, koikoi, win, lose).
inline constexpr double kMusicLufs = -21;
inline constexpr double kCueLufs = -18;
inline constexpr double kEventLufs = -14;

// The eight short effects.
std::vector<Recipe> effectRecipes();
// The two music loops, "bgm_first" (title) and "bgm_game" (table).
std::vector<Recipe> musicRecipes();

// Japanese pentatonic scales as semitone steps above their root.
inline constexpr int kYoScale[5] = {0, 2, 5, 7, 9};      // bright, folk-like
inline constexpr int kMiyakoScale[5] = {0, 1, 5, 7, 8};  // the darker "in" scale
// MIDI note of a scale degree (any integer; 5 degrees make an octave).
int scaleNote(const int (&scale)[5], int root, int degree);

}  // namespace koikoi::sound
