/*
 * Switches a toggle on or off, keeps its checkmark node in step and applies the exclusive rule of
 * a shared group. Both setters end in apply, which updates the state before any handler runs.
 * Toggles share ownership of their group, while the group lists them by plain pointer.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/Node.h"

namespace koikoi::engine {

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : members_)
        if (t->isOn()) return t;
    return nullptr;
}

// Leaving the group removes its plain pointer to this toggle before the object goes.
Toggle::~Toggle() { setGroup(nullptr); }

void Toggle::setGroup(std::shared_ptr<ToggleGroup> group) {
    if (group_) std::erase(group_->members_, this);
    group_ = std::move(group);
    if (!group_) return;
    // Checked before joining, so the search cannot find this toggle itself. The flag is written
    // directly because apply would refuse to switch off inside a group without allowSwitchOff.
    if (isOn_ && group_->activeToggle() != nullptr) {
        isOn_ = false;
        showCheckmark();
    }
    group_->members_.push_back(this);
}

void Toggle::setIsOn(bool on) { apply(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

void Toggle::apply(bool on, bool notifyHandlers) {
    if (on == isOn_) return;
    if (!on && group_ && !group_->allowSwitchOff) return;  // only another toggle turns it off
    isOn_ = on;
    showCheckmark();
    if (on && group_) {
        // Turn the others off first, so every handler sees a consistent group
        // by the time this toggle's handlers hear that it is on.
        for (std::size_t i = 0; i < group_->members_.size(); ++i) {
            Toggle* other = group_->members_[i];
            if (other == this || !other->isOn_) continue;
            other->isOn_ = false;
            other->showCheckmark();
            if (notifyHandlers) other->notify();
        }
    }
    if (notifyHandlers) notify();
}

void Toggle::notify() {
    // Read once, so each handler in this round gets the same value even if an earlier one flips
    // the toggle.
    const bool value = isOn_;
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count && i < handlers_.size(); ++i) {
        Handler handler = handlers_[i];
        handler(value);
    }
}

void Toggle::showCheckmark() {
    if (checkmark_) checkmark_->setActive(isOn_);
}

}  // namespace koikoi::engine
