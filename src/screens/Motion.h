#pragma once
// The few motions the screens and dialogs use, over the engine's tweens and
// scheduler: fades of pictures, texts and groups, a uniform scale, and
// delayed calls by name. All run in game time, so a paused game (time scale
// 0) holds them until it resumes. Starting a fade or scale stops the earlier
// one on the same target, so a close that interrupts an open wins.
#include <functional>

namespace koikoi::engine {
class Engine;
class Node;
class Image;
class Label;
class CanvasGroup;
}  // namespace koikoi::engine

namespace koikoi::screens::motion {

using Done = std::function<void()>;

void fade(engine::Engine& engine, engine::Image& image, float alpha, float seconds, Done done = {});
void fade(engine::Engine& engine, engine::Label& label, float alpha, float seconds);
void fade(engine::Engine& engine, engine::CanvasGroup& group, float alpha, float seconds);
void scaleTo(engine::Engine& engine, engine::Node& node, float scale, float seconds);

// Fades the dimming picture behind a dialog. While it shows it takes every
// touch meant for what lies behind; once faded clear it is switched off,
// unless dialogUp() says a dialog opened again meanwhile.
void fadeMask(engine::Engine& engine, engine::Image& mask, float alpha,
              std::function<bool()> dialogUp);

// Calls fn after `seconds` of game time; a later call with the same owner
// and name does not replace it (cancel first when it should).
void after(engine::Engine& engine, const void* owner, const char* name, float seconds, Done fn);
void cancel(engine::Engine& engine, const void* owner, const char* name);

}  // namespace koikoi::screens::motion
