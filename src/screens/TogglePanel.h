#pragma once
// Two reusable choice widgets of the settings: TogglePanel, an on/off pair,
// and CheckBox, a three-way choice. Each keeps its toggles in one exclusive
// group, so exactly one choice is on.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/NodeFwd.h"

namespace koikoi::engine {
class Engine;
class Toggle;
class Label;
}  // namespace koikoi::engine

namespace koikoi::screens {

class TogglePanel {
  public:
    // Builds the pair (labelled "ON" and "OFF") as the node of the template
    // "Prefabs/TogglePanel": 300 × 96, pivot at its right edge's middle.
    static std::unique_ptr<engine::Node> build();
    // Wraps a pair built by build().
    TogglePanel(engine::Engine& engine, engine::Node& root);

    // handler(true) when "on" becomes selected, handler(false) when "off" does.
    void setListener(std::function<void(bool)> handler);
    void switchOn();
    void switchOff();
    bool isOn() const;
    // Every picture and text under the panel: enabled / white and transparent
    // / faded to 1 or 0 over 0.2 s.
    void enable();
    void hide();
    void fadeIn();
    void fadeOut();

    engine::Node& root() const { return root_; }
    engine::Toggle& toggleOn() const { return *toggleOn_; }
    engine::Toggle& toggleOff() const { return *toggleOff_; }

  private:
    void fadeTo(float alpha);
    engine::Engine& engine_;
    engine::Node& root_;
    engine::Toggle* toggleOn_ = nullptr;
    engine::Toggle* toggleOff_ = nullptr;
};

class CheckBox {
  public:
    static constexpr int kMaxChoices = 4;
    static constexpr float kHeight = 96;
    // The node of the template "Prefabs/CheckBox" (three choices, 544 × 96)
    // or "Prefabs/CheckBox4" (four, 728 × 96), pivot at its right edge's middle.
    static std::unique_ptr<engine::Node> build(int choices = 3);
    explicit CheckBox(engine::Node& root);

    void setListener(std::function<void(int)> handler) { action = std::move(handler); }
    // One text per choice, from the left; extra texts are ignored.
    void setTexts(std::initializer_list<std::string> texts);
    // Selects a position (other values do nothing) without telling the
    // listener: the stored value is only shown.
    void setCheck(int pos);
    // The start step: from now on a choice the player makes reaches the listener.
    void start();

    int choices() const { return count_; }
    int checked() const;
    engine::Node& root() const { return root_; }
    engine::Toggle& toggle(int pos) const { return *toggles_[static_cast<std::size_t>(pos)]; }
    engine::Label& label(int pos) const { return *labels_[static_cast<std::size_t>(pos)]; }

    std::function<void(int)> action;

  private:
    void onToggle(int pos, bool check);
    engine::Node& root_;
    int count_ = 0;
    std::array<engine::Toggle*, kMaxChoices> toggles_{};
    std::array<engine::Label*, kMaxChoices> labels_{};
    bool started_ = false;
};

}  // namespace koikoi::screens
