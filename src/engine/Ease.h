#pragma once
// Easing curves: map the linear progress t in [0, 1] to the eased progress,
// with ease(0) = 0 and ease(1) = 1 exactly. OutQuad is the default of every
// tween that names none.
namespace koikoi::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,  // overshoots a little, then settles
};

constexpr Ease kDefaultEase = Ease::OutQuad;

float applyEase(Ease ease, float t);

}  // namespace koikoi::engine
