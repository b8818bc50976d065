/*
 * Thin wrappers that hand fades, scales and delayed calls to the engine's tweens and scheduler.
 * Each tween is started with the node of the thing it changes, while delayed calls are filed under
 * an owner pointer and a name. fadeMask builds on the picture fade and its completion callback.
 */
#include "screens/Motion.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace koikoi::screens::motion {

void fade(engine::Engine& engine, engine::Image& image, float alpha, float seconds, Done done) {
    engine::Tween tween = engine.tweens().fade(image.node(), &image.color, alpha, seconds);
    if (done) tween.onComplete(std::move(done));
}

void fade(engine::Engine& engine, engine::Label& label, float alpha, float seconds) {
    engine.tweens().fade(label.node(), &label.color, alpha, seconds);
}

void fade(engine::Engine& engine, engine::CanvasGroup& group, float alpha, float seconds) {
    engine.tweens().to(group.node(), &group.alpha, alpha, seconds);
}

void scaleTo(engine::Engine& engine, engine::Node& node, float scale, float seconds) {
    engine.tweens().scale(node, scale, seconds);
}

void fadeMask(engine::Engine& engine, engine::Image& mask, float alpha,
              std::function<bool()> dialogUp) {
    engine::Node& node = mask.node();
    // Switched on even for a fade to clear, since the picture has to be active while it fades.
    node.setActive(true);
    fade(engine, mask, alpha, 0.2f, [&node, alpha, dialogUp = std::move(dialogUp)] {
        // Tests the requested target, not the animated value, so a fade to any other alpha leaves
        // the node on. An empty dialogUp counts as no dialog.
        if (alpha == 0 && !(dialogUp && dialogUp())) node.setActive(false);
    });
}

// If fn captures the owner, the owner must cancel by the same name before it dies, as ModalPanel's
// destructor does.
void after(engine::Engine& engine, const void* owner, const char* name, float seconds, Done fn) {
    engine.scheduler().invoke(owner, name, seconds, std::move(fn));
}

void cancel(engine::Engine& engine, const void* owner, const char* name) {
    engine.scheduler().cancel(owner, name);
}

}  // namespace koikoi::screens::motion
