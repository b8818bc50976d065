/*
 * Runs named clips, either directly or through a trigger that maps to a clip name. Tweens a clip
 * starts while it is being called are tagged with the animator, which lets stop() end them
 * together before the next clip begins.
 */
#include "engine/Animator.h"

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Tween.h"

namespace koikoi::engine {

void Animator::addClip(std::string name, Clip clip) {
    clips_[std::move(name)] = std::move(clip);
}

void Animator::addTrigger(std::string trigger, std::string clip) {
    triggers_[std::move(trigger)] = std::move(clip);
}

bool Animator::hasClip(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

void Animator::logOnce(std::string_view what, std::string_view name) {
    std::string key = std::string(what) + ":" + std::string(name);
    // emplace succeeds only for a new key, so a missing name is reported once as a clip and once
    // as a trigger.
    if (reported_.emplace(std::move(key), true).second)
        base::logWarning("animator of '", owner_.name(), "': no ", what, " '", name, "'");
}

bool Animator::play(std::string_view name) {
    if (!enabled_) return false;
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        logOnce("clip", name);
        return false;
    }
    stop();
    // Set after stop(), which clears current_, and taken from the map key because name may be a
    // view of current_ itself.
    current_ = it->first;
    Tweens::TagScope scope(tweens_, this);
    // Copy: the clip may add or replace clips while it runs.
    Clip clip = it->second;
    clip(owner_, tweens_);
    return true;
}

bool Animator::setTrigger(std::string_view trigger) {
    if (!enabled_) return false;
    auto it = triggers_.find(trigger);
    if (it == triggers_.end()) {
        logOnce("trigger", trigger);
        return false;
    }
    const std::string clip = it->second;
    return play(clip);
}

void Animator::stop() {
    tweens_.killTagged(this);
    current_.clear();
}

void Animator::setEnabled(bool enabled) {
    // Enabling again does not restart the stopped clip.
    if (!enabled && enabled_) stop();
    enabled_ = enabled;
}

}  // namespace koikoi::engine
