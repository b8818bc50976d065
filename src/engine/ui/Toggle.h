#pragma once
// An on/off switch. A tap flips it; handlers hear every change of value in the
// order they were added. Toggles sharing a ToggleGroup are exclusive: turning
// one on turns the others off, and (unless the group allows it) the one that
// is on cannot be turned off except by turning another on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"

namespace koikoi::engine {

class Toggle;

class ToggleGroup {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;

    bool allowSwitchOff = false;

    const std::vector<Toggle*>& members() const { return members_; }
    // The first member that is on, or nullptr.
    Toggle* activeToggle() const;

private:
    friend class Toggle;
    std::vector<Toggle*> members_;
};

class Toggle : public Selectable {
public:
    using Handler = std::function<void(bool)>;

    explicit Toggle(Node& node) : Selectable(node) {}
    ~Toggle();

    bool isOn() const { return isOn_; }
    // Changes the value, applying the group's rule, and tells the handlers
    // (of this toggle and of the ones the group turns off) about every change.
    void setIsOn(bool on);
    // Changes the value without telling the handlers (the group rule still holds).
    void setIsOnWithoutNotify(bool on);
    // What a tap does.
    void flip() { setIsOn(!isOn_); }

    void addListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void removeAllListeners() { handlers_.clear(); }

    // Joins a group (leaving the previous one). If the group already has a
    // toggle on and this one is on too, this one is turned off silently.
    void setGroup(std::shared_ptr<ToggleGroup> group);
    const std::shared_ptr<ToggleGroup>& group() const { return group_; }

    // Shown while on, hidden while off (its node is switched on and off).
    Node* checkmark() const { return checkmark_; }
    void setCheckmark(Node* node) {
        checkmark_ = node;
        showCheckmark();
    }

private:
    void apply(bool on, bool notify);
    void notify();
    void showCheckmark();

    bool isOn_ = false;
    Node* checkmark_ = nullptr;
    std::vector<Handler> handlers_;
    std::shared_ptr<ToggleGroup> group_;
};

}  // namespace koikoi::engine
