/*
 * Runs the queue in a plain loop while shows ask for no wait, and otherwise returns and re-enters
 * through a delayed call.
 */
#include "play/Presenter.h"

#include "play/MainScene.h"

namespace koikoi::play {

Presenter::Presenter(MainScene& scene, EventShows& shows) : scene_(scene), shows_(shows) {}

Presenter::~Presenter() { stop(); }

void Presenter::stop() { scene_.engine().scheduler().cancelAll(this); }

void Presenter::run() {
    // Drops a pending delayed call, so two loops never run side by side.
    stop();
    next();
}

void Presenter::next() {
    for (;;) {
        const QueuedEvent* peeked = scene_.events().peek();
        if (!peeked) {
            shows_.idle();
            return;
        }
        if (!shows_.shows(*peeked)) {
            shows_.handOver(*peeked);
            return;
        }
        // Held by value; peeked is not used after the pop.
        const QueuedEvent event = *scene_.events().pop();
        scene_.present(event);
        const double wait = shows_.show(event);
        if (wait > 0) {
            scene_.engine().scheduler().invoke(this, "next", wait, [this] { next(); });
            return;
        }
    }
}

}  // namespace koikoi::play
